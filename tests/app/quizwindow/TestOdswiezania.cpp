// An answer repaints only the pixels that change; what is then on the screen must be exactly what
// a repaint of the whole window draws. The screen is read back as it is (on the offscreen
// platform, the window's backing store) after every step of attempts in all six windows:
// answers on each panel with the mouse over it or not, a restart from the middle, the clock's
// ticks. An update region that misses a changed pixel leaves the old one there and fails.
#include <QBackingStore>
#include <QtTest>

#include "app/forms/Panel.h"
#include "app/quizwindow/Ttest.h"
#include "tests/app/Pomocnicze.h"

namespace {

// What is on the screen: on the offscreen platform the window's backing store is the screen's
// picture of the window, device pixel for device pixel.
QImage Ekran(QWidget* okno) {
  QPaintDevice* urzadzenie = okno->backingStore()->paintDevice();
  if (!urzadzenie || urzadzenie->devType() != QInternal::Image) return {};
  const QImage& obraz = *static_cast<QImage*>(urzadzenie);
  return obraz.copy(QRect(QPoint(0, 0), okno->size() * okno->devicePixelRatio()))
      .convertToFormat(QImage::Format_RGB32);
}

QImage CaloscOdNowa(QWidget* okno) {
  return okno->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The pending repaint and whatever the window queued behind it (the next texts laid out ahead).
void Odswiez() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// Sent to the control itself: on a scaled offscreen screen the window reaches past the screen's
// edge, where the platform's own mouse events would not arrive.
void Mysz(QWidget* w, QEvent::Type rodzaj, QPoint gdzie) {
  const Qt::MouseButton przycisk = rodzaj == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent zdarzenie(rodzaj, gdzie, w->mapToGlobal(gdzie), przycisk,
                        rodzaj == QEvent::MouseButtonPress ? przycisk : Qt::NoButton,
                        Qt::NoModifier);
  QApplication::sendEvent(w, &zdarzenie);
}

// Where the two pictures first differ, for the failure message.
QString PierwszaRoznica(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) {
    return QStringLiteral("on screen %1x%2, drawn afresh %3x%4")
        .arg(a.width())
        .arg(a.height())
        .arg(b.width())
        .arg(b.height());
  }
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) {
        return QStringLiteral("first at device pixel (%1, %2): on screen #%3, drawn afresh #%4")
            .arg(x)
            .arg(y)
            .arg(a.pixel(x, y), 6, 16)
            .arg(b.pixel(x, y), 6, 16);
      }
    }
  }
  return {};
}

}  // namespace

class TestOdswiezania : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Trofeusz")); }

  void ekranPoOdpowiedziJakCalyOdNowa_data() {
    QTest::addColumn<int>("zestaw");
    for (int n = 1; n <= LiczbaZestawow; ++n) QTest::addRow("set %d", n) << n;
  }

  void ekranPoOdpowiedziJakCalyOdNowa() {
    QFETCH(int, zestaw);
    Ttest okno(Kategorie[static_cast<std::size_t>(zestaw - 1)]);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    Odswiez();
    if (Ekran(&okno).isNull())
      QSKIP("the window's backing store is not a picture on this platform");
    const auto sprawdz = [&](const QString& krok) {
      Odswiez();
      const QImage ekran = Ekran(&okno), odNowa = CaloscOdNowa(&okno);
      QVERIFY2(ekran == odNowa,
               qPrintable(krok + QStringLiteral(": ") + PierwszaRoznica(ekran, odNowa)));
    };
    sprawdz(QStringLiteral("shown"));

    // Nine answers, a restart from the middle of the attempt, and seven more: panels 1, 2, 3 in
    // turn, every other one with the mouse brought over the panel first.
    for (int i = 0; i < 16; ++i) {
      if (i == 9) {
        QTest::mouseClick(Kontrolka(okno, QStringLiteral("OdPoczatku")), Qt::LeftButton);
        sprawdz(QStringLiteral("after the restart"));
      }
      auto* panel = Kontrolka<Panel>(okno, QStringLiteral("PanelOdpowiedz%1").arg(i % 3 + 1));
      const QPoint srodek = panel->rect().center();
      if (i % 2 == 1) {
        Mysz(panel, QEvent::MouseMove, srodek);
        sprawdz(QStringLiteral("mouse over panel %1").arg(i % 3 + 1));
      }
      Mysz(panel, QEvent::MouseButtonPress, srodek);
      Mysz(panel, QEvent::MouseButtonRelease, srodek);
      sprawdz(QStringLiteral("answer %1 on panel %2").arg(i + 1).arg(i % 3 + 1));
      if (i % 4 == 0) {
        // A second of the clock, as its timer would give it.
        okno.Timer1Timer();
        sprawdz(QStringLiteral("a tick after answer %1").arg(i + 1));
      }
      Mysz(okno.Klient(), QEvent::MouseMove, {20, 380});
    }
  }
};

QTEST_MAIN(TestOdswiezania)
#include "TestOdswiezania.moc"
