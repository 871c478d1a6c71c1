// Under the default light palette the windows look exactly as they did before the text colour
// came to depend on the surface: the same sha256 of every pixel. The references hold for one Qt
// and one set of fonts; on any other machine the test is skipped, and ctest says so.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QtTest>

#include "DaneAutora.h"
#include "Rozgrywka.h"
#include "app/authorwindow/Tmorvi.h"
#include "app/mainwindow/Ttesty.h"
#include "app/platforma/CzcionkaOkna.h"
#include "tests/app/NaTejMaszynie.h"

namespace {

QByteArray Skrot(const QImage& obraz) {
  QCryptographicHash skrot(QCryptographicHash::Sha256);
  skrot.addData(QByteArray::number(obraz.width()) + 'x' + QByteArray::number(obraz.height()));
  for (int y = 0; y < obraz.height(); ++y) {
    skrot.addData(
        QByteArrayView(reinterpret_cast<const char*>(obraz.constScanLine(y)), obraz.width() * 4));
  }
  return skrot.result().toHex();
}

// What the author window shows of the build-time settings, the photograph's bytes included.
QByteArray SkrotDanychAutora() {
  QCryptographicHash skrot(QCryptographicHash::Sha256);
  for (const char* tekst : {DaneAutora::ImieNazwisko, DaneAutora::Adres, DaneAutora::Email,
                            DaneAutora::Strona1, DaneAutora::Strona2, DaneAutora::Strona3}) {
    skrot.addData(QByteArrayView(tekst));
    skrot.addData("\n");
  }
  QFile zdjecie(QString::fromUtf8(DaneAutora::Zdjecie));
  if (zdjecie.open(QIODevice::ReadOnly)) skrot.addData(zdjecie.readAll());
  return skrot.result().toHex();
}
// The defaults of cmake/DaneAutora.cmake, assets/autor.jpg the photograph.
constexpr char DomyslneDaneAutora[] =
    "7b5c114299b82bc3127c291ab59917963d7f5af448f7e95c9cb806e4e3dfde18";

}  // namespace

class TestJasnejPalety : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Trofeusz")); }

  void jasnaPaletaNieZmieniaAniPiksela_data() {
    QTest::addColumn<QString>("okno");
    QTest::addColumn<QByteArray>("skrot");
    // sha256 of each window's pixels, taken under Qt 6.4.2's default palette with the metric
    // "MS Sans Serif" clone, DejaVu Sans for the counters and the default author data, before
    // the text colour came to depend on the surface.
    QTest::newRow("testy")
        << QStringLiteral("testy")
        << QByteArray("a0251612ba08189a5588717a4e39d893cccf15af53aff7c9acdbaf9e7c740bec");
    QTest::newRow("test1")
        << QStringLiteral("test1")
        << QByteArray("315e27f29b0b072c9ae41731cb80d911a4f3d3b5e3eeb10cc279f30af01ddeab");
    QTest::newRow("test2")
        << QStringLiteral("test2")
        << QByteArray("8d7f126fac6e047511ae11342fac674bbd7fd4f7987239806818ee3aaa8cde29");
    QTest::newRow("test3")
        << QStringLiteral("test3")
        << QByteArray("bae8d865ea8a17dd98456685e10579f41d1860d6d20a2a1b74c6db3a191161a6");
    QTest::newRow("test4")
        << QStringLiteral("test4")
        << QByteArray("cff980f7960760b4f0b42a7bb7e873fd4d025f5c6844887bb7a5b316b1027ac7");
    QTest::newRow("test5")
        << QStringLiteral("test5")
        << QByteArray("7d9897dc3e0b3e25188bb6dc2510bf9a722e9de8d9c8059ca5b8cb2464ed5608");
    QTest::newRow("test6")
        << QStringLiteral("test6")
        << QByteArray("7922ad298af8fa31a1fae0eed02fdf707b2fddc8bc2944e49d63ffa88efa9d0a");
    QTest::newRow("test1 in play")
        << QStringLiteral("test1 in play")
        << QByteArray("5942c0e243e5c662b9b12390317778f6e88a382c6b0eb8217231b6f0642dab4b");
    QTest::newRow("morvi")
        << QStringLiteral("morvi")
        << QByteArray("400f4156a2bff48d43966e5d8fe385a9244693561de07d36e61384a2815e3aee");
  }
  void jasnaPaletaNieZmieniaAniPiksela() {
    QFETCH(QString, okno);
    QFETCH(QByteArray, skrot);
    if (QStringLiteral(QT_VERSION_STR) != QLatin1String("6.4.2")) {
      POMIN_NA_INNEJ_MASZYNIE("the reference pixels were taken with Qt 6.4.2");
    }
    if (QFontInfo(CzcionkaOkna()).family() != QLatin1String("MS Sans Serif")) {
      POMIN_NA_INNEJ_MASZYNIE(
          "the reference pixels were taken with the metric \"MS Sans Serif\" clone");
    }
    if (QFontInfo(CzcionkaOkna(16, true)).family() != QLatin1String("DejaVu Sans")) {
      POMIN_NA_INNEJ_MASZYNIE(
          "the reference pixels were taken with DejaVu Sans as the system sans");
    }
#ifdef Q_OS_WIN
    if (okno.startsWith(QLatin1String("test")) && okno != QLatin1String("testy")) {
      POMIN_NA_INNEJ_MASZYNIE(
          "the quiz window's bold counters are antialiased, and Qt for Windows blends their "
          "edges with the FreeType it bundles, not Debian's: the references are the Linux ones");
    }
#endif
    QImage obraz;
    if (okno == QLatin1String("testy")) {
      Ttesty testy;
      obraz = Zrzut(&testy);
    } else if (okno == QLatin1String("morvi")) {
      if (SkrotDanychAutora() != DomyslneDaneAutora) {
        POMIN_NA_INNEJ_MASZYNIE(
            "the reference pixels of the author window are of the default author data");
      }
      Tmorvi morvi;
      obraz = Zrzut(&morvi);
    } else {
      const int n = okno.mid(4, 1).toInt();
      const Kategoria& kategoria = Kategorie.at(static_cast<std::size_t>(n - 1));
      Ttest test(kategoria);
      if (okno.endsWith(QLatin1String("in play"))) {
        test.show();
        QVERIFY(QTest::qWaitForWindowExposed(&test));
        RozegrajDwaPytania(test, kategoria.Zaladuj());
      }
      obraz = Zrzut(&test);
    }
    QVERIFY(!obraz.isNull());
    const QByteArray widziany = Skrot(obraz);
    if (widziany != skrot) {
      const QString plik = QDir::current().filePath(QStringLiteral("widziane-%1.png").arg(okno));
      obraz.save(plik);
      qWarning("%s: sha256 %s, saved as %s", qPrintable(okno), widziany.constData(),
               qPrintable(plik));
    }
    QCOMPARE(widziany, skrot);
  }
};

int main(int argc, char* argv[]) { return UruchomNaTejMaszynie<TestJasnejPalety>(argc, argv); }
#include "TestJasnejPalety.moc"
