#include <QScreen>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/authorwindow/Tmorvi.h"
#include "app/mainwindow/Ttesty.h"
#include "app/quizwindow/Ttest.h"
#include "tests/app/Pomocnicze.h"

// Every window of the program on a 1024 x 768 screen at 150 % (ekran-1024x768-150.json): 683 x
// 512 pixels of layout, where the quiz windows and the main window, laid out for 96 dpi, do not
// fit where they were placed.
class TestMiejscaNaEkranie : public QObject {
  Q_OBJECT

  using Okno = std::function<std::unique_ptr<Formularz>()>;

 private slots:
  void initTestCase() {
    const QScreen* ekran = QGuiApplication::primaryScreen();
    QCOMPARE(ekran->devicePixelRatio(), 1.5);
    QVERIFY(qAbs(ekran->geometry().width() - 1024 / 1.5) < 1);
    QCOMPARE(ekran->geometry().height(), 512);
  }

  // Each window shows whole on the screen's free area, at the size it was laid out; where its
  // frame fits at its laid-out place it stands there, and where it does not, it has moved no
  // further than it ran past the area, and a pixel for the rounding to device pixels.
  void pierwszePokazanie_data() {
    QTest::addColumn<Okno>("okno");
    QTest::addColumn<QPoint>("miejsce");
    QTest::newRow("testy, the main window")
        << Okno([] { return std::make_unique<Ttesty>(); }) << QPoint(191, 112);
    const QPoint miejsca[] = {{127, 106}, {126, 105}, {127, 105},
                              {119, 104}, {125, 102}, {108, 102}};
    for (int zestaw = 1; zestaw <= LiczbaZestawow; ++zestaw) {
      QTest::addRow("test%d, a quiz window: past the right and the bottom", zestaw)
          << Okno([zestaw] {
               return std::make_unique<Ttest>(Kategorie.at(static_cast<std::size_t>(zestaw - 1)));
             })
          << miejsca[zestaw - 1];
    }
    QTest::newRow("morvi, the author window: fits")
        << Okno([] { return std::make_unique<Tmorvi>(); }) << QPoint(221, 132);
  }
  void pierwszePokazanie() {
    QFETCH(Okno, okno);
    QFETCH(QPoint, miejsce);
    const std::unique_ptr<Formularz> o = okno();
    const QSize rozmiar = o->size();
    QRect ramka;
    Potem([&] {
      ramka = o->frameGeometry();
      o->close();
    });
    o->ShowModal();
    QCOMPARE(o->size(), rozmiar);
    const QRect wolne = o->screen()->availableGeometry();
    QVERIFY2(wolne.contains(ramka), qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                                                   .arg(ramka.width())
                                                   .arg(ramka.height())
                                                   .arg(ramka.x())
                                                   .arg(ramka.y())));
    const QRect zaprojektowana(miejsce, ramka.size());
    const int zaPrawa = std::max(0, zaprojektowana.right() - wolne.right());
    const int zaDolna = std::max(0, zaprojektowana.bottom() - wolne.bottom());
    if (zaPrawa == 0 && zaDolna == 0) {
      QCOMPARE(ramka.topLeft(), miejsce);
    } else {
      const QPoint przesuniecie = miejsce - ramka.topLeft();
      QVERIFY(przesuniecie.x() >= 0 && przesuniecie.x() <= zaPrawa + (zaPrawa > 0 ? 1 : 0));
      QVERIFY(przesuniecie.y() >= 0 && przesuniecie.y() <= zaDolna + (zaDolna > 0 ? 1 : 0));
    }
  }

  // Only the first showing is moved: a window that the user put half off the screen opens again
  // where it was left.
  void przesunieteZostaje() {
    Ttest okno(Kategorie[0]);
    Potem([&] {
      okno.move(500, 300);
      okno.close();
    });
    okno.ShowModal();
    QPoint drugie;
    Potem([&] {
      drugie = okno.pos();
      okno.close();
    });
    okno.ShowModal();
    QCOMPARE(drugie, QPoint(500, 300));
  }
};

QTEST_MAIN(TestMiejscaNaEkranie)
#include "TestMiejscaNaEkranie.moc"
