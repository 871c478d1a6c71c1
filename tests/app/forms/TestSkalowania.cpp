/*
 * Checks drawing on a scaled screen in two ways: by counting pixels in a picture of a panel, and
 * by measuring quiz texts against the widths of their controls. initTestCase builds and shows the
 * one panel that both picture tests share; each sets its own text before grabbing it through
 * Obraz(), so neither needs the other to have run. The text-width test builds its own quiz windows
 * and compares font metrics only.
 */
#include <QFontDatabase>
#include <QLabel>
#include <QtTest>

#include "app/forms/Kolory.h"
#include "app/forms/Panel.h"
#include "app/platforma/CzcionkaOkna.h"
#include "app/quizwindow/Ttest.h"
#include "tests/app/Pomocnicze.h"

namespace {

// How many pixels from (x, y) on, stepping by (dx, dy), have the colour of the first.
int Pas(const QImage& obraz, int x, int y, int dx, int dy) {
  // The start must lie inside the image: it is read here, before the loop's bounds check.
  const QRgb kolor = obraz.pixel(x, y);
  int n = 0;
  while (obraz.valid(x, y) && obraz.pixel(x, y) == kolor) {
    ++n;
    x += dx;
    y += dy;
  }
  return n;
}

}  // namespace

// Panels on a screen scaled by QT_SCALE_FACTOR (CTest runs this once per factor): the text grows
// with the window, is cut exactly where it is cut at 96 dpi, and every bevel is a whole number of
// device pixels, equally wide on all sides.
class TestSkalowania : public QObject {
  Q_OBJECT

  QWidget okno;
  Panel* panel = nullptr;

  // grab() renders in device pixels, so coordinates in the result are not the widget's: 233x41 at
  // scale 2 gives 466x82.
  QImage Obraz() {
    const QPixmap zrzut = panel->grab();
    return zrzut.toImage().convertToFormat(QImage::Format_RGB32);
  }

 private slots:
  void initTestCase() {
    panel = new Panel(&okno);
    panel->setGeometry(0, 0, 233, 41);
    panel->UstawKolor(Kolory::clLime);
    panel->UstawWewnetrznyBevel(true);
    panel->setFont(CzcionkaOkna());
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
  }

  void tekstRosnieZOknem() {
    const qreal skala = panel->devicePixelRatioF();
    panel->UstawTekst(QStringLiteral("HHHH"));
    const QImage obraz = Obraz();
    // An empty range: with no dark pixel found, dol stays -1, which the check after the loops
    // catches.
    int gora = obraz.height(), dol = -1;
    for (int y = 0; y < obraz.height(); ++y) {
      // The middle half of the columns keeps the left and right bevels out of the search.
      for (int x = obraz.width() / 4; x < obraz.width() * 3 / 4; ++x) {
        if (qGray(obraz.pixel(x, y)) < 64) {
          gora = std::min(gora, y);
          dol = std::max(dol, y);
        }
      }
    }
    QVERIFY2(dol >= 0, "no text drawn");
    const int logiczna =
        QFontMetrics(panel->font()).tightBoundingRect(QStringLiteral("H")).height();
    // Font metrics are logical, the rows counted are device pixels. An 8-pixel H at scale 2 must
    // cover at least 12.8 rows, so letters left at 8 fail.
    QVERIFY2(dol - gora + 1 >= logiczna * skala * 0.8,
             qPrintable(QStringLiteral("letters %1 device pixels high, %2 logical at scale %3")
                            .arg(dol - gora + 1)
                            .arg(logiczna)
                            .arg(skala)));
  }

  // Every text of the six quiz windows fits its control on the scaled screen exactly when it fits
  // with "MS Sans Serif" at 96 dpi.
  void tekstyCieteJakBezSkali() {
    CzcionkaOkna();
    // Without this check Qt would quietly substitute another family, and the comparison would mean
    // nothing.
    if (!QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"))) {
      QSKIP("no \"MS Sans Serif\" clone to compare with");
    }
    QFont klon(QStringLiteral("MS Sans Serif"));
    klon.setPixelSize(11);
    const QFontMetricsF bezSkali(klon);
    QStringList rozne;
    for (const Kategoria& kategoria : Kategorie) {
      // Hides the member okno inside the loop.
      Ttest okno(kategoria);
      const ZestawPytan zestaw = kategoria.Zaladuj();
      const auto sprawdz = [&](const QWidget* kontrolka, const QString& tekst) {
        const bool miesci =
            QFontMetricsF(kontrolka->font()).horizontalAdvance(tekst) <= kontrolka->width();
        // Only disagreement counts: a text too wide in both fonts passes, one cut in just one of
        // them is recorded.
        if (miesci != (bezSkali.horizontalAdvance(tekst) <= kontrolka->width())) rozne << tekst;
      };
      for (const char* nazwa : {"tekstdobrze", "tekstzle", "tekstczas"}) {
        const auto* etykieta = Kontrolka<QLabel>(okno, nazwa);
        sprawdz(etykieta, etykieta->text());
      }
      for (int n = 1; n <= LiczbaPytan; ++n) {
        const Pytanie& p = zestaw.PytanieNr(n);
        sprawdz(Kontrolka(okno, "PanelPytanie"), QString::fromStdString(p.Tresc));
        for (const std::string* odpowiedz : {&p.Odpowiedz1, &p.Odpowiedz2, &p.Odpowiedz3}) {
          // The first panel's font and width stand for all three answers.
          sprawdz(Kontrolka(okno, "PanelOdpowiedz1"), QString::fromStdString(*odpowiedz));
        }
      }
    }
    QVERIFY2(rozne.isEmpty(), qPrintable(rozne.join(u'|')));
  }

  void bevelePelnymiPikselami() {
    panel->UstawTekst(QString());
    const QImage obraz = Obraz();
    const int w = obraz.width(), h = obraz.height();
    const int zewnetrzne[] = {Pas(obraz, 0, h / 2, 1, 0), Pas(obraz, w - 1, h / 2, -1, 0),
                              Pas(obraz, w / 2, 0, 0, 1), Pas(obraz, w / 2, h - 1, 0, -1)};
    // Starts just past each outer band: with a band of 2 in a 466-pixel width, at x = 2 and x =
    // 463. The two bands must differ in colour, or Pas would count them as one.
    const int wewnetrzne[] = {
        Pas(obraz, zewnetrzne[0], h / 2, 1, 0), Pas(obraz, w - 1 - zewnetrzne[1], h / 2, -1, 0),
        Pas(obraz, w / 2, zewnetrzne[2], 0, 1), Pas(obraz, w / 2, h - 1 - zewnetrzne[3], 0, -1)};
    const QString opis =
        QStringLiteral("outer %1 %2 %3 %4, inner %5 %6 %7 %8 (left right top bottom)")
            .arg(zewnetrzne[0])
            .arg(zewnetrzne[1])
            .arg(zewnetrzne[2])
            .arg(zewnetrzne[3])
            .arg(wewnetrzne[0])
            .arg(wewnetrzne[1])
            .arg(wewnetrzne[2])
            .arg(wewnetrzne[3]);
    for (int i = 0; i < 4; ++i) {
      QVERIFY2(zewnetrzne[i] == zewnetrzne[0] && wewnetrzne[i] == zewnetrzne[0], qPrintable(opis));
    }
    // The loop has shown all eight widths equal, so one stands for all; scale 1.25 allows 1 or 2.
    QVERIFY2(zewnetrzne[0] >= 1 && zewnetrzne[0] <= qCeil(panel->devicePixelRatioF()),
             qPrintable(opis));
  }
};

// Creates the QApplication before the test object, whose QWidget member needs it.
QTEST_MAIN(TestSkalowania)
#include "TestSkalowania.moc"
