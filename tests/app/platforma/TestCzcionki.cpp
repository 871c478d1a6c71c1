#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QtTest>

#include "app/platforma/CzcionkaOkna.h"
#include "app/quizwindow/Ttest.h"
#include "tests/app/Pomocnicze.h"
#include "tests/fakty/Barwy.h"

namespace {

// The text as a panel draws it, black on a flat cream surface: the rectangle that holds its ink,
// every pixel that is not cream, and how many of those are not black either.
struct Atrament {
  QRect obszar;
  int obce = 0;
};
Atrament Narysuj(const QFont& czcionka, const QString& tekst) {
  QImage obraz(120, 40, QImage::Format_RGB32);
  obraz.fill(Barwy::clCream.Rgb());
  QPainter malarz(&obraz);
  malarz.setFont(czcionka);
  malarz.setPen(QColor(0, 0, 0));
  malarz.drawText(obraz.rect(), Qt::AlignCenter, tekst);
  malarz.end();
  Atrament atrament;
  for (int y = 0; y < obraz.height(); ++y) {
    for (int x = 0; x < obraz.width(); ++x) {
      const QColor barwa = obraz.pixelColor(x, y);
      if (barwa == Barwy::clCream.Rgb()) continue;
      atrament.obszar |= QRect(x, y, 1, 1);
      if (barwa != QColor(0, 0, 0)) ++atrament.obce;
    }
  }
  return atrament;
}

}  // namespace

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
    // Measured in drawn ink: a bitmap face's tight box is its whole cell.
    if (wysokosc > 11) {
      QVERIFY(Narysuj(czcionka, cyfry).obszar.height() >
              Narysuj(CzcionkaOkna(), cyfry).obszar.height());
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

  // On the windows platform, under either code page: the quiz window's labels hold their texts
  // whole, "źle" too, whose ź a Western code page takes from the wider TrueType face.
  void etykietyMieszczaTekst() {
    if (QGuiApplication::platformName() != QLatin1String("windows")) {
      QSKIP("not on the windows platform");
    }
    const Ttest okno(Kategorie[0]);
    for (const char* nazwa : {"tekstdobrze", "tekstzle", "tekstczas"}) {
      const auto* etykieta = Kontrolka<QLabel>(okno, nazwa);
      const int tekst = etykieta->fontMetrics().horizontalAdvance(etykieta->text());
      QVERIFY2(tekst <= etykieta->width(), qPrintable(QStringLiteral("%1: %2 px in %3")
                                                          .arg(etykieta->text())
                                                          .arg(tekst)
                                                          .arg(etykieta->width())));
    }
  }

  // On the windows platform, under a Polish code page (1250) and a Western one: each Polish letter
  // of the windows' texts, in the window font black on a flat cream surface as the question
  // panel draws it, has ink and nothing but black ink, as the bitmap face draws: no grey from an
  // antialiased fallback face.
  void polskaLiteraWyrazna_data() {
    QTest::addColumn<QString>("litera");
    for (QChar litera : QStringView(u"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ")) {
      QTest::newRow(QString(litera).toUtf8().constData()) << QString(litera);
    }
  }
  void polskaLiteraWyrazna() {
    if (QGuiApplication::platformName() != QLatin1String("windows")) {
      QSKIP("not on the windows platform");
    }
    QFETCH(QString, litera);
    const Atrament atrament = Narysuj(CzcionkaOkna(), litera);
    QVERIFY2(!atrament.obszar.isEmpty(), "the letter has no ink");
    QVERIFY2(atrament.obce == 0,
             qPrintable(QStringLiteral("%1 pixels neither cream nor black").arg(atrament.obce)));
  }
};

QTEST_MAIN(TestCzcionki)
#include "TestCzcionki.moc"
