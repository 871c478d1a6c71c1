#include <QtTest>

#include "Obserwator.h"

namespace {

// Presses and releases as the window system hands them to Qt: at the window, with the system's
// timestamps and positions in device pixels, so that Qt's own double-click synthesis and its
// rounding from device pixels to the layout run as they do under X11 (QTest's clicks step their
// timestamps past the double-click interval and give whole layout pixels).
class Mysz {
 public:
  explicit Mysz(QWindow* okno) : okno_(okno) {}

  // A left click at device pixel p of the window, odstepMs after the previous one began.
  void Klik(QPointF p, int odstepMs) {
    czas_ += odstepMs;
    const QPointF lokalne = p / okno_->devicePixelRatio();
    const QPointF globalne = okno_->mapToGlobal(lokalne);
    qt_handleMouseEvent(okno_, lokalne, globalne, {}, Qt::NoButton, QEvent::MouseMove, {}, czas_);
    qt_handleMouseEvent(okno_, lokalne, globalne, Qt::LeftButton, Qt::LeftButton,
                        QEvent::MouseButtonPress, {}, czas_);
    qt_handleMouseEvent(okno_, lokalne, globalne, {}, Qt::LeftButton, QEvent::MouseButtonRelease,
                        {}, czas_ + 20);
  }

 private:
  QWindow* okno_;
  // Far past any press of another test, so that none pairs with one of these.
  static inline int czas_ = 10'000'000;
};

// Window coordinates of panel k's left, top, right and bottom edge as laid out.
QRect PanelWOknie(const Ttest& okno, int k) {
  const Panel* panel = PanelOdpowiedzi(okno, k);
  return QRect(panel->mapTo(&okno, QPoint(0, 0)), panel->size());
}

// The surface around the answer panels.
bool NaPowierzchni(QRgb piksel) { return piksel == Barwy::clMoneyGreen.Rgb().rgb(); }

// The last device pixel drawn as the panel from its centre, in direction (dx, dy), on the window's
// own picture of itself.
QPoint KrawedzRysunku(const QImage& obraz, QPoint srodek, int dx, int dy) {
  QPoint p = srodek;
  while (obraz.valid(p + QPoint(dx, dy)) && !NaPowierzchni(obraz.pixel(p + QPoint(dx, dy))))
    p += QPoint(dx, dy);
  return p;
}

}  // namespace

// Clicks on the answer panels as the window system delivers them.
class TestKlikowSystemu : public QObject {
  Q_OBJECT

  const ZestawPytan boks = ZaladujZestaw1();

  // The screen after one answer k to question 1 of the boxing set, whose right answer is 1.
  Ekran PoOdpowiedzi(int k) const {
    return k == 1 ? EkranPytania(boks, 2, "LWWWWWWWWW", "1", "0", "0", true)
                  : EkranPytania(boks, 2, "RWWWWWWWWW", "0", "1", "0", true);
  }

 private slots:
  void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Trofeusz")); }

  // Two presses within Qt's double-click distance and interval make a double-click even when
  // they land on different controls; a press on a panel is its own click whatever came before it
  // elsewhere, and only a second press on the same panel counts as nothing.
  void szybkiDrugiKlik_data() {
    QTest::addColumn<QPoint>("pierwszy");  // from panel 2's top left corner, in layout pixels
    QTest::addColumn<QPoint>("drugi");
    QTest::addColumn<int>("odstepMs");
    QTest::newRow("4 px above panel 2, then on it 100 ms later")
        << QPoint(116, -4) << QPoint(116, 0) << 100;
    QTest::newRow("4 px left of panel 2, then on it 100 ms later")
        << QPoint(-4, 12) << QPoint(0, 12) << 100;
    QTest::newRow("4 px below panel 2, then on it 100 ms later")
        << QPoint(116, 28) << QPoint(116, 24) << 100;
    QTest::newRow("6 px above panel 2, then on it 100 ms later")
        << QPoint(116, -6) << QPoint(116, 0) << 100;
    QTest::newRow("4 px above panel 2, then on it 500 ms later")
        << QPoint(116, -4) << QPoint(116, 0) << 500;
    QTest::newRow("on panel 2, then 4 px below it 100 ms later")
        << QPoint(116, 22) << QPoint(116, 28) << 100;
    QTest::newRow("a double-click on panel 2") << QPoint(116, 12) << QPoint(116, 12) << 100;
  }
  void szybkiDrugiKlik() {
    QFETCH(QPoint, pierwszy);
    QFETCH(QPoint, drugi);
    QFETCH(int, odstepMs);
    Ttest okno(Kategorie[0]);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    const QPointF panel = PanelWOknie(okno, 2).topLeft() * okno.devicePixelRatio();
    const qreal skala = okno.devicePixelRatio();
    Mysz mysz(okno.windowHandle());
    mysz.Klik(panel + pierwszy * skala, 1000);
    mysz.Klik(panel + drugi * skala, odstepMs);
    QCOMPARE(BezKoloru(Zobacz(okno)), BezKoloru(PoOdpowiedzi(2)));
  }

  // On a scaled screen a panel's edges fall on the device pixels nearest to them: every device
  // pixel drawn as the panel answers a click, and the surface's pixel beyond it does not.
  void krawedzRysunkuOdpowiada_data() {
    QTest::addColumn<int>("panel");
    QTest::addColumn<QPoint>("kierunek");
    for (int k = 1; k <= 3; ++k) {
      const QByteArray p = "panel " + QByteArray::number(k);
      QTest::newRow(p + ", right edge") << k << QPoint(1, 0);
      QTest::newRow(p + ", bottom edge") << k << QPoint(0, 1);
      QTest::newRow(p + ", left edge") << k << QPoint(-1, 0);
      QTest::newRow(p + ", top edge") << k << QPoint(0, -1);
    }
  }
  void krawedzRysunkuOdpowiada() {
    QFETCH(int, panel);
    QFETCH(QPoint, kierunek);
    Ttest okno(Kategorie[0]);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    const qreal skala = okno.devicePixelRatio();
    const QImage obraz = okno.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect uklad = PanelWOknie(okno, panel);
    const QPoint srodek = (QPointF(uklad.center()) * skala).toPoint();
    QVERIFY2(!NaPowierzchni(obraz.pixel(srodek)), "the panel is not drawn at its centre");
    const QPoint krawedz = KrawedzRysunku(obraz, srodek, kierunek.x(), kierunek.y());

    Mysz mysz(okno.windowHandle());
    mysz.Klik(krawedz + kierunek, 1000);
    QVERIFY2(BezKoloru(Zobacz(okno)) == BezKoloru(EkranStartowy(boks)),
             qPrintable(QStringLiteral("the surface at device pixel %1,%2 answered")
                            .arg(krawedz.x() + kierunek.x())
                            .arg(krawedz.y() + kierunek.y())));
    mysz.Klik(krawedz, 1000);
    QVERIFY2(BezKoloru(Zobacz(okno)) == BezKoloru(PoOdpowiedzi(panel)),
             qPrintable(QStringLiteral("device pixel %1,%2, drawn as panel %3 (%4 at scale %5), "
                                       "did not answer")
                            .arg(krawedz.x())
                            .arg(krawedz.y())
                            .arg(panel)
                            .arg(QStringLiteral("%1,%2 %3x%4")
                                     .arg(uklad.x())
                                     .arg(uklad.y())
                                     .arg(uklad.width())
                                     .arg(uklad.height()))
                            .arg(skala)));
  }

 private:
  // The hover colour aside: the mouse passes over the panels on its way.
  static Ekran BezKoloru(Ekran e) {
    e.koloryOdpowiedzi.clear();
    return e;
  }
};

QTEST_MAIN(TestKlikowSystemu)
#include "TestKlikowSystemu.moc"
