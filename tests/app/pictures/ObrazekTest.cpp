#include <QFile>
#include <QTest>

#include "app/forms/Kolory.h"
#include "app/pictures/DekoderJpeg.h"
#include "app/pictures/Obrazek.h"

namespace {

QImage Zdekodowany(const QString& zasob) {
  QFile plik(zasob);
  if (!plik.open(QIODevice::ReadOnly)) qFatal("cannot open %s", qPrintable(zasob));
  return DekodujJpeg(plik.readAll()).value().convertToFormat(QImage::Format_RGB32);
}

// The main window's arrangement: a clMoneyGreen parent and the picture control filling it.
struct Okno {
  explicit Okno(const QString& zasob, QSize rozmiar) : obrazek(zasob, &rodzic) {
    QPalette paleta = rodzic.palette();
    paleta.setColor(QPalette::Window, Kolory::clMoneyGreen);
    rodzic.setPalette(paleta);
    rodzic.setAutoFillBackground(true);
    rodzic.resize(rozmiar);
    obrazek.resize(rozmiar);
  }

  QImage Zrzut() { return rodzic.grab().toImage().convertToFormat(QImage::Format_RGB32); }

  QWidget rodzic;
  Obrazek obrazek;
};

// The first pixel of the grab that is neither the picture's own, drawn from the top-left corner,
// nor clMoneyGreen beyond it; empty when there is none.
QString PierwszaRoznica(const QImage& zrzut, const QImage& obraz) {
  for (int y = 0; y < zrzut.height(); ++y)
    for (int x = 0; x < zrzut.width(); ++x) {
      const QRgb oczekiwany =
          obraz.rect().contains(x, y) ? obraz.pixel(x, y) : Kolory::clMoneyGreen.rgb();
      if (zrzut.pixel(x, y) != oczekiwany)
        return QString("(%1, %2): %3 instead of %4")
            .arg(x)
            .arg(y)
            .arg(zrzut.pixel(x, y), 8, 16)
            .arg(oczekiwany, 8, 16);
    }
  return {};
}

}  // namespace

class ObrazekTest : public QObject {
  Q_OBJECT

 private slots:
  void obrazDekodujeSieDopieroPrzyRysowaniu() {
    Okno okno(":/assets/tlo.jpg", {454, 360});
    QVERIFY(!okno.obrazek.CzyProbowanoDekodowac());
    okno.Zrzut();
    QVERIFY(okno.obrazek.CzyProbowanoDekodowac());
    QVERIFY(okno.obrazek.CzyZdekodowany());
  }

  // At 454 x 360 the 453 x 371 background leaves a green column at x = 453 and loses its bottom
  // eleven rows; larger, green fills everything right of and below the picture.
  void obrazLezyWLewymGornymRoguBezSkalowania_data() {
    QTest::addColumn<QSize>("rozmiar");
    QTest::newRow("rozmiar z układu okna") << QSize(454, 360);
    QTest::newRow("okno zmaksymalizowane") << QSize(600, 450);
    QTest::newRow("okno węższe od obrazu") << QSize(300, 200);
  }

  void obrazLezyWLewymGornymRoguBezSkalowania() {
    QFETCH(QSize, rozmiar);
    Okno okno(":/assets/tlo.jpg", rozmiar);
    const QImage zrzut = okno.Zrzut();
    QCOMPARE(zrzut.size(), rozmiar);
    QCOMPARE(PierwszaRoznica(zrzut, Zdekodowany(":/assets/tlo.jpg")), QString());
  }

  void bezObrazuWidacTylkoKolorOkna_data() {
    QTest::addColumn<QString>("zasob");
    QTest::newRow("uszkodzony JPEG") << ":/dane/zle-dane.jpg";
    QTest::newRow("brak zasobu") << ":/dane/nie-ma-takiego.jpg";
  }

  void bezObrazuWidacTylkoKolorOkna() {
    QFETCH(QString, zasob);
    Okno okno(zasob, {120, 80});
    QCOMPARE(PierwszaRoznica(okno.Zrzut(), QImage()), QString());
    QVERIFY(okno.obrazek.CzyProbowanoDekodowac());
    QVERIFY(!okno.obrazek.CzyZdekodowany());
  }
};

QTEST_MAIN(ObrazekTest)
#include "ObrazekTest.moc"
