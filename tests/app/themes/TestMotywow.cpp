/*
 * Checks that text keeps enough contrast with the surface it stands on under different system
 * palettes. The first two tests work on colours alone: Kontrast against known ratios, then
 * KolorTekstuNa over a grid of text colours. The last one sets an application palette before or
 * after the windows are built, plays two questions, and passes a picture of each window to
 * CzytajNapis, which recovers surface and text colour from the pixels. The application palette is
 * shared state, so that test puts it back when it ends.
 */
#include <QLabel>
#include <QtTest>

#include "Rozgrywka.h"
#include "app/authorwindow/Tmorvi.h"
#include "app/forms/KolorTekstu.h"
#include "app/forms/Panel.h"
#include "app/quizwindow/Ttest.h"

namespace {

QPalette PaletaSystemu(QColor okno, QColor tekst, QColor przycisk, QColor baza) {
  // The constructor's order differs from this function's: tekst fills both WindowText and Text,
  // the button colour also gives the light, dark and mid shades, and okno comes last. ButtonText
  // has no argument there and is set below.
  QPalette paleta(tekst, przycisk, przycisk.lighter(), przycisk.darker(), przycisk, tekst,
                  Qt::white, baza, okno);
  paleta.setColor(QPalette::ButtonText, tekst);
  return paleta;
}

// The surfaces of the texts, as laid out, in the quiz window of RozegrajDwaPytania.
struct TloKontrolki {
  const char* kontrolka;
  QRgb kolor;
};
constexpr QRgb clMoneyGreen = qRgb(192, 220, 192), clCream = qRgb(255, 251, 240),
               clSkyBlue = qRgb(166, 202, 240), clLime = qRgb(0, 255, 0), clRed = qRgb(255, 0, 0),
               clAqua = qRgb(0, 255, 255), clWhite = qRgb(255, 255, 255);
// Between them the rows use all seven colours, so both the ordinary text colour and the one
// expected on red are exercised.
constexpr TloKontrolki PowierzchnieTestu[] = {
    {"tekstdobrze", clMoneyGreen},  {"tekstzle", clMoneyGreen},
    {"tekstczas", clMoneyGreen},    {"PanelOdpowiedz1", clCream},
    {"PanelOdpowiedz2", clSkyBlue}, {"PanelOdpowiedz3", clSkyBlue},
    {"PanelDobrze", clLime},        {"PanelZle", clRed},
    {"PanelSekundy", clAqua},       {"PanelPytanie", clCream},
    {"PanelPyt1", clLime},          {"PanelPyt2", clRed},
    {"PanelPyt3", clWhite},         {"PanelPyt10", clWhite},
};

// What a control shows in the window's picture: its most frequent colour (the surface) and the
// colour of its text, the pixel that stands out most from the surface. A panel's bevels are left
// out.
struct Napis {
  QRgb tlo = 0;
  // Stays 0, which reads as black, when the control shows a single colour; pikseleTekstu tells
  // that case from real black text.
  QRgb tusz = 0;
  int pikseleTekstu = 0;
};
// Counts the colours inside the control's rectangle. Widget coordinates serve directly as pixel
// coordinates, so obraz must show okno from its top left corner at one pixel per unit.
Napis CzytajNapis(const QImage& obraz, const QWidget* okno, const QWidget* kontrolka) {
  QRect r(kontrolka->mapTo(okno, QPoint(0, 0)), kontrolka->size());
  // Two pixels go from each side, so a 25 by 25 panel is read as 21 by 21. Bevel lines left in
  // would count as text and might stand out more than the letters.
  if (qobject_cast<const Panel*>(kontrolka)) r.adjust(2, 2, -2, -2);
  QHash<QRgb, int> ile;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) ++ile[obraz.pixel(x, y) | 0xff000000u];
  }
  Napis napis;
  int najwiecej = 0;
  for (auto it = ile.cbegin(); it != ile.cend(); ++it) {
    if (it.value() > najwiecej) {
      najwiecej = it.value();
      napis.tlo = it.key();
    }
  }
  double najwiekszy = 1;
  for (auto it = ile.cbegin(); it != ile.cend(); ++it) {
    if (it.key() == napis.tlo) continue;
    napis.pikseleTekstu += it.value();
    // Smoothed letter edges are blends of text and surface, so the pixel with the highest contrast
    // is the closest to the pure text colour.
    const double k = Kontrast(QColor(it.key()), QColor(napis.tlo));
    if (k > najwiekszy) {
      najwiekszy = k;
      napis.tusz = it.key();
    }
  }
  return napis;
}

}  // namespace

// Every text of the program stands on a fixed surface; whatever the system's palette, it stays
// readable there. Under the default light palette the windows look exactly as they always did:
// TestJasnejPalety.cpp.
class TestMotywow : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Trofeusz")); }

  void kontrastJakWWcag_data() {
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("kontrast");
    // WCAG divides the lighter luminance plus 0.05 by the darker plus 0.05: 1.05 / 0.05 = 21. Red
    // has luminance 0.2126, so black on it gives 0.2626 / 0.05 = 5.252 and white 1.05 / 0.2626 =
    // 3.998.
    QTest::newRow("black on white") << QColor(0, 0, 0) << QColor(255, 255, 255) << 21.0;
    QTest::newRow("white on black") << QColor(255, 255, 255) << QColor(0, 0, 0) << 21.0;
    QTest::newRow("one colour") << QColor(166, 202, 240) << QColor(166, 202, 240) << 1.0;
    QTest::newRow("black on red") << QColor(0, 0, 0) << QColor(255, 0, 0) << 5.252;
    QTest::newRow("white on red") << QColor(255, 255, 255) << QColor(255, 0, 0) << 3.998;
    QTest::newRow("navy on red") << QColor(0, 0, 128) << QColor(255, 0, 0) << 4.004;
    QTest::newRow("grey on money green") << QColor(46, 52, 54) << QColor(192, 220, 192) << 8.575;
  }
  void kontrastJakWWcag() {
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, kontrast);
    QVERIFY2(qAbs(Kontrast(a, b) - kontrast) < 0.001, qPrintable(QString::number(Kontrast(a, b))));
  }

  // Every text colour a theme might choose, on every fixed surface: kept where it reads, black
  // where it does not.
  void kazdyKolorSystemuDajeCzytelnyTekst() {
    for (const QRgb powierzchnia :
         {clMoneyGreen, clCream, clSkyBlue, clLime, clRed, clAqua, clWhite}) {
      // Steps of 15 reach both 0 and 255, giving 18 values a channel and 5832 colours on each
      // surface.
      for (int r = 0; r <= 255; r += 15) {
        for (int g = 0; g <= 255; g += 15) {
          for (int b = 0; b <= 255; b += 15) {
            const QColor systemu(r, g, b), tlo(powierzchnia);
            const QColor tekst = KolorTekstuNa(tlo, systemu);
            QVERIFY(Kontrast(tekst, tlo) >= 4.5);
            // A ratio of exactly 4.5 still keeps the system's colour. White on red, at 3.998, must
            // turn black.
            QCOMPARE(tekst, Kontrast(systemu, tlo) >= 4.5 ? systemu : QColor(0, 0, 0));
          }
        }
      }
    }
  }

  void tekstCzytelnyNaKazdejPowierzchni_data() {
    QTest::addColumn<QPalette>("paleta");
    QTest::addColumn<bool>("poUtworzeniu");
    QTest::addColumn<QColor>("tekst");
    QTest::addColumn<QColor>("tekstNaCzerwonym");
    const QColor czarny(0, 0, 0), szary(46, 52, 54);
    const struct {
      const char* nazwa;
      QPalette paleta;
      QColor tekst, tekstNaCzerwonym;
    } palety[] = {
        {"dark", PaletaSystemu({35, 38, 41}, {252, 252, 252}, {49, 54, 59}, {27, 30, 32}), czarny,
         czarny},
        {"high contrast white on black", PaletaSystemu(Qt::black, Qt::white, Qt::black, Qt::black),
         czarny, czarny},
        {"high contrast yellow on black",
         PaletaSystemu(Qt::black, {255, 255, 0}, Qt::black, Qt::black), czarny, czarny},
        // Dark grey stands out from every surface but red, where it reaches only 3.2 : 1.
        {"light with dark grey text",
         PaletaSystemu({246, 245, 244}, szary, {237, 237, 237}, Qt::white), szary, czarny},
    };
    for (const auto& p : palety) {
      for (const bool poUtworzeniu : {false, true}) {
        QTest::addRow("%s, %s", p.nazwa,
                      poUtworzeniu ? "switched to with the windows open" : "before the windows")
            << p.paleta << poUtworzeniu << p.tekst << p.tekstNaCzerwonym;
      }
    }
  }
  void tekstCzytelnyNaKazdejPowierzchni() {
    QFETCH(QPalette, paleta);
    QFETCH(bool, poUtworzeniu);
    QFETCH(QColor, tekst);
    QFETCH(QColor, tekstNaCzerwonym);
    const QPalette domyslna = QApplication::palette();
    // QVERIFY and QCOMPARE return from the function on failure, so a guard restores the palette.
    // Declared before the windows, it runs after they are destroyed.
    auto przywroc = qScopeGuard([&] { QApplication::setPalette(domyslna); });
    if (!poUtworzeniu) QApplication::setPalette(paleta);

    Ttest test(Kategorie[0]);
    Tmorvi morvi;
    test.show();
    QVERIFY(QTest::qWaitForWindowExposed(&test));
    RozegrajDwaPytania(test, Kategorie[0].Zaladuj());
    // By now the questions have been played, so text on surfaces already coloured has to follow
    // the new palette too.
    if (poUtworzeniu) QApplication::setPalette(paleta);
    // The palette reaches open windows from the event loop.
    QTRY_COMPARE(test.palette().color(QPalette::WindowText), paleta.color(QPalette::WindowText));

    const auto sprawdz = [&](const QImage& obraz, QWidget* okno, QWidget* kontrolka, QRgb tlo) {
      const QByteArray nazwa = kontrolka->objectName().toLatin1();
      const Napis napis = CzytajNapis(obraz, okno, kontrolka);
      QCOMPARE(QColor(napis.tlo), QColor(tlo));
      // Without this, a control with no text would pass as black text, because tusz keeps its
      // default.
      QVERIFY2(napis.pikseleTekstu > 10, nazwa.constData());
      const QColor oczekiwany = tlo == clRed ? tekstNaCzerwonym : tekst;
      QVERIFY2(QColor(napis.tusz) == oczekiwany,
               qPrintable(nazwa + ": text " + QColor(napis.tusz).name().toLatin1()));
      QVERIFY(Kontrast(QColor(napis.tusz), QColor(tlo)) >= 4.5);
    };
    const QImage obrazTestu = Zrzut(&test);
    for (const TloKontrolki& p : PowierzchnieTestu) {
      QWidget* kontrolka = test.findChild<QWidget*>(QLatin1String(p.kontrolka));
      QVERIFY2(kontrolka, p.kontrolka);
      sprawdz(obrazTestu, &test, kontrolka, p.kolor);
      // A failed check inside the lambda returns only from the lambda, so the loop has to stop the
      // test itself.
      if (QTest::currentTestFailed()) return;
    }
    const QImage obrazAutora = Zrzut(&morvi);
    const QList<QLabel*> etykiety = morvi.findChildren<QLabel*>();
    QCOMPARE(etykiety.size(), 6);
    for (QLabel* etykieta : etykiety) {
      // A blank label has no text pixels and would fail the pixel count in sprawdz.
      if (etykieta->text().trimmed().isEmpty()) continue;
      sprawdz(obrazAutora, &morvi, etykieta, clCream);
      if (QTest::currentTestFailed()) return;
    }
  }
};

QTEST_MAIN(TestMotywow)
#include "TestMotywow.moc"
