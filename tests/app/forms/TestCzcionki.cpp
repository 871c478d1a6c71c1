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
};

QTEST_MAIN(TestCzcionki)
#include "TestCzcionki.moc"
