/*
 * Resolves the fonts that CzcionkaOkna returns with QFontInfo and measures them with QFontMetrics.
 * The family test and the pixel-size test for the windows platform are complementary: each skips
 * itself where the other applies. The table test between them compares other heights and weights
 * with the default font.
 */
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QtTest>

#include "app/forms/Czcionka.h"

// The font that the screen really gets, not merely the one asked for.
class TestCzcionki : public QObject {
  Q_OBJECT

 private slots:
  void oknaPiszaMsSansSerif() {
    // Either the file or the family in Qt's font database is enough to go on; the test is skipped
    // when both are absent.
    if (!QFile::exists(QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf")) &&
        !QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"))) {
      QSKIP("no \"MS Sans Serif\" here (fonts-wine is not installed)");
    }
    if (QGuiApplication::platformName() == QLatin1String("windows")) {
      QSKIP("Qt's GDI font database cannot reach its 8-point strike (naEkranieWindows)");
    }
    const QFontInfo czcionka(CzcionkaOkna());
    QCOMPARE(czcionka.family(), QStringLiteral("MS Sans Serif"));
    QVERIFY(!czcionka.bold());
  }

  void innaWysokoscIGrubosc_data() {
    QTest::addColumn<int>("wysokosc");
    QTest::addColumn<bool>("pogrubiona");
    QTest::newRow("12 points bold, the counters") << 16 << true;
    QTest::newRow("12 points regular") << 16 << false;
    QTest::newRow("8 points bold") << 11 << true;
  }
  void innaWysokoscIGrubosc() {
    QFETCH(int, wysokosc);
    QFETCH(bool, pogrubiona);
    const QFont czcionka = CzcionkaOkna(wysokosc, pogrubiona);
    const QFontInfo naEkranie(czcionka);
    QCOMPARE(naEkranie.pixelSize(), wysokosc);
    QCOMPARE(naEkranie.bold(), pogrubiona);
    const QString cyfry = QStringLiteral("0123456789");
    const QFontMetrics zwykla(CzcionkaOkna());
    const QFontMetrics ta(czcionka);
    // The default font is itself 11 pixels high, so strictly taller digits can be demanded of the
    // 16 pixel rows but not of the 11 pixel one.
    if (wysokosc > 11) {
      QVERIFY(ta.tightBoundingRect(cyfry).height() > zwykla.tightBoundingRect(cyfry).height());
    }
    // Width is what tells bold from regular at the same height: for the row of 11 bold this is the
    // sole comparison with the default font.
    if (pogrubiona) QVERIFY(ta.horizontalAdvance(cyfry) > zwykla.horizontalAdvance(cyfry));
  }

  // On the windows platform, through Qt's GDI font database: the text is drawn at the 11 pixels
  // asked for, not one strike bigger, and the bold counters in the same face.
  void naEkranieWindows() {
    if (QGuiApplication::platformName() != QLatin1String("windows")) {
      QSKIP("not on the windows platform");
    }
    const QFontInfo tekst(CzcionkaOkna());
    QCOMPARE(tekst.pixelSize(), 11);
    QVERIFY(!tekst.bold());
    const QFontInfo licznik(CzcionkaOkna(16, true));
    QCOMPARE(licznik.pixelSize(), 16);
    QVERIFY(licznik.bold());
    QCOMPARE(licznik.family(), tekst.family());
  }
};

QTEST_MAIN(TestCzcionki)
#include "TestCzcionki.moc"
