#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QtTest>

#include "app/platforma/CzcionkaOkna.h"

// The font that the screen really gets, not merely the one asked for.
class TestCzcionki : public QObject {
  Q_OBJECT

 private slots:
  void oknaPiszaMsSansSerif() {
    if (!QFile::exists(QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf")) &&
        !QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"))) {
      QSKIP("no \"MS Sans Serif\" here (fonts-wine is not installed)");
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
    if (wysokosc > 11) {
      QVERIFY(ta.tightBoundingRect(cyfry).height() > zwykla.tightBoundingRect(cyfry).height());
    }
    if (pogrubiona) QVERIFY(ta.horizontalAdvance(cyfry) > zwykla.horizontalAdvance(cyfry));
  }

  // On the windows platform, through Qt's GDI font database: the text is drawn at the 11 pixels
  // asked for, not one strike bigger, so the quiz window's labels, laid out for it, hold their
  // texts whole; the bold counters come in the face asked for, not a fallback.
  void naEkranieWindows_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("szerokosc");
    QTest::newRow("tekstdobrze") << QStringLiteral("dobrze") << 32;
    QTest::newRow("tekstczas") << QStringLiteral("czas") << 22;
  }
  void naEkranieWindows() {
    if (QGuiApplication::platformName() != QLatin1String("windows")) {
      QSKIP("not on the windows platform");
    }
    QFETCH(QString, tekst);
    QFETCH(int, szerokosc);
    const QFontInfo zwykla(CzcionkaOkna());
    QCOMPARE(zwykla.pixelSize(), 11);
    QVERIFY(!zwykla.bold());
    const int naEkranie = QFontMetrics(CzcionkaOkna()).horizontalAdvance(tekst);
    QVERIFY2(naEkranie <= szerokosc, qPrintable(QStringLiteral("%1 px").arg(naEkranie)));
    const QFont licznik = CzcionkaOkna(16, true);
    const QFontInfo licznikNaEkranie(licznik);
    QCOMPARE(licznikNaEkranie.pixelSize(), 16);
    QVERIFY(licznikNaEkranie.bold());
    QVERIFY2(licznik.families().contains(licznikNaEkranie.family()),
             qPrintable(licznikNaEkranie.family()));
  }
};

QTEST_MAIN(TestCzcionki)
#include "TestCzcionki.moc"
