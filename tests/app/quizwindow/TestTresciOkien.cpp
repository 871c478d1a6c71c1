// What each quiz window shows at every question of an attempt played with real clicks, read back
// from its controls and held against the sets as tests/fakty writes them out: a typo in a
// question, an answer or a caption prefix fails here on any machine, whatever its Qt and fonts.
#include <QtTest>

#include "Obserwator.h"
#include "tests/fakty/Komunikaty.h"
#include "tests/fakty/Zestawy.h"

class TestTresciOkien : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Trofeusz")); }

  // The right answer each time, so that the window's verdict also follows the written-out key.
  void kazdePytanieJakWZestawie_data() {
    QTest::addColumn<int>("zestaw");
    for (int n = 1; n <= LiczbaZestawow; ++n)
      QTest::newRow(std::string(FaktZestawuNr(n).przycisk).c_str()) << n;
  }
  void kazdePytanieJakWZestawie() {
    QFETCH(int, zestaw);
    const FaktZestawu& fakt = FaktZestawuNr(zestaw);
    Ttest okno(Kategorie.at(static_cast<std::size_t>(zestaw - 1)));
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    Komunikat komunikat;
    for (int nr = 1; nr <= LiczbaPytan; ++nr) {
      const FaktPytania& pytanie = FaktPytaniaNr(zestaw, nr);
      QCOMPARE(okno.windowTitle(),
               Napis(fakt.naglowek) + QString::number(nr) + QStringLiteral("/10"));
      QCOMPARE(PanelOkna(okno, "PanelPytanie")->Tekst(), Napis(pytanie.tresc));
      for (int k = 1; k <= 3; ++k) {
        QCOMPARE(PanelOdpowiedzi(okno, k)->Tekst(),
                 Napis(pytanie.odpowiedzi.at(static_cast<std::size_t>(k - 1))));
      }
      if (nr == LiczbaPytan) PrzyKomunikacie(komunikat);
      QTest::mouseClick(PanelOdpowiedzi(okno, pytanie.dobra), Qt::LeftButton);
      if (nr < LiczbaPytan) {
        QCOMPARE(PanelOkna(okno, "PanelDobrze")->Tekst(), QString::number(nr));
        QCOMPARE(PanelOkna(okno, "PanelZle")->Tekst(), QStringLiteral("0"));
      }
    }
    QVERIFY2(komunikat.byl, "no message box came up");
    QCOMPARE(komunikat.tekst, Napis(TekstBezbledny));
    // A perfect attempt closes the window once the last click has been handled.
    QTRY_VERIFY(!okno.isVisible());
  }
};

QTEST_MAIN(TestTresciOkien)
#include "TestTresciOkien.moc"
