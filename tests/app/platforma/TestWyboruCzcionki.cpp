#include <QtTest>

#include "app/platforma/WyborCzcionki.h"

// The window font chosen for every platform, scale and set of installed faces, in one process:
// the choice asks the system nothing, so each row says what the system would have answered.
class TestWyboruCzcionki : public QObject {
  Q_OBJECT

  static constexpr int Zwezenie = 87;  // what the stretch measure would give

 private slots:
  void wybor_data() {
    QTest::addColumn<bool>("windows");
    QTest::addColumn<qreal>("skala");
    QTest::addColumn<int>("wysokosc");
    QTest::addColumn<bool>("pogrubiona");
    QTest::addColumn<bool>("jestMsSansSerif");
    QTest::addColumn<bool>("gdiDajeWysokosc");
    QTest::addColumn<QStringList>("rodziny");
    QTest::addColumn<bool>("bezszeryfowy");
    QTest::addColumn<int>("rozciagniecie");  // 0: not set
    QTest::addColumn<bool>("pelneHintowanie");

    const QStringList ms{"MS Sans Serif"}, sans{"Sans Serif"},
        truetype{"Microsoft Sans Serif", "Tahoma"};
    // Linux, and any platform but Qt's windows one.
    QTest::newRow("with fonts-wine's clone: 11 px regular in the clone")
        << false << 1.0 << 11 << false << true << false << ms << false << 0 << false;
    QTest::newRow("with the clone: the bold counters in the system sans")
        << false << 1.0 << 16 << true << true << false << sans << true << 0 << false;
    QTest::newRow("with the clone: 16 px regular in the system sans")
        << false << 1.0 << 16 << false << true << false << sans << true << 0 << false;
    QTest::newRow("with the clone: 11 px bold in the system sans")
        << false << 1.0 << 11 << true << true << false << sans << true << 0 << false;
    QTest::newRow("without the clone: 11 px regular in the system sans")
        << false << 1.0 << 11 << false << false << false << sans << true << 0 << false;
    QTest::newRow("scaled 1.5 with the clone: the system sans condensed")
        << false << 1.5 << 11 << false << true << false << sans << true << Zwezenie << false;
    QTest::newRow("scaled 2 with the clone: the counters unstretched")
        << false << 2.0 << 16 << true << true << false << sans << true << 100 << false;
    QTest::newRow("scaled 1.25 without the clone: unstretched")
        << false << 1.25 << 11 << false << false << false << sans << true << 100 << false;
    // Qt's windows platform.
    QTest::newRow("windows, GDI gives the strike: 11 px regular")
        << true << 1.0 << 11 << false << false << true << ms << false << 0 << false;
    QTest::newRow("windows, GDI gives the strike: the bold counters")
        << true << 1.0 << 16 << true << false << true << ms << false << 0 << false;
    QTest::newRow("windows, GDI gives a strike too big: the TrueType face")
        << true << 1.0 << 11 << false << false << false << truetype << true << 0 << true;
    QTest::newRow("windows, a strike too big for the counters: the TrueType face")
        << true << 1.0 << 16 << true << false << false << truetype << true << 0 << true;
    QTest::newRow("windows scaled 1.5: the TrueType face whatever GDI gives")
        << true << 1.5 << 11 << false << false << true << truetype << true << 0 << true;
    QTest::newRow("windows: the clone's file plays no part")
        << true << 1.0 << 11 << false << true << true << ms << false << 0 << false;
  }

  // The font asked for, as a widget given it would ask the system.
  void wybor() {
    QFETCH(bool, windows);
    QFETCH(qreal, skala);
    QFETCH(int, wysokosc);
    QFETCH(bool, pogrubiona);
    QFETCH(bool, jestMsSansSerif);
    QFETCH(bool, gdiDajeWysokosc);
    QFETCH(QStringList, rodziny);
    QFETCH(bool, bezszeryfowy);
    QFETCH(int, rozciagniecie);
    QFETCH(bool, pelneHintowanie);

    WarunkiCzcionki warunki;
    warunki.wysokoscPikseli = wysokosc;
    warunki.pogrubiona = pogrubiona;
    warunki.platformaWindows = windows;
    warunki.skala = skala;
    warunki.jestMsSansSerif = jestMsSansSerif;
    warunki.gdiDajeWysokosc = gdiDajeWysokosc;
    warunki.zwezenieZastepczej = Zwezenie;
    // The caller measures the stretch exactly where the choice uses it.
    QCOMPARE(ZastepujeKlon(warunki), rozciagniecie == Zwezenie);

    const QFont czcionka = JakoQFont(WybierzCzcionke(warunki));
    QCOMPARE(czcionka.families(), rodziny);
    QCOMPARE(czcionka.pixelSize(), wysokosc);
    QCOMPARE(czcionka.bold(), pogrubiona);
    QCOMPARE(czcionka.styleHint(), bezszeryfowy ? QFont::SansSerif : QFont::AnyStyle);
    // An unset stretch is the window's: every font on a scaled screen sets its own.
    QCOMPARE(bool(czcionka.resolveMask() & QFont::StretchResolved), rozciagniecie != 0);
    if (rozciagniecie != 0) QCOMPARE(czcionka.stretch(), rozciagniecie);
    QCOMPARE(czcionka.hintingPreference(),
             pelneHintowanie ? QFont::PreferFullHinting : QFont::PreferDefaultHinting);
  }
};

QTEST_APPLESS_MAIN(TestWyboruCzcionki)
#include "TestWyboruCzcionki.moc"
