#include <QFile>
#include <QTest>
#include <algorithm>
#include <cstdio>  // jpeglib.h uses FILE and size_t without including their headers
#include <cstdlib>

#include <jpeglib.h>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#endif

#include "DaneAutora.h"
#include "app/pictures/DekoderJpeg.h"
#include "tests/app/pictures/Piksele.h"

namespace {

#ifdef Q_OS_LINUX
// The process's peak resident memory so far, in KiB.
long SzczytPamieciKib() {
  rusage zuzycie{};
  getrusage(RUSAGE_SELF, &zuzycie);
  return zuzycie.ru_maxrss;
}
#endif

QByteArray Wczytaj(const QString& sciezka) {
  QFile plik(sciezka);
  if (!plik.open(QIODevice::ReadOnly)) qFatal("cannot open %s", qPrintable(sciezka));
  return plik.readAll();
}

// The largest difference of one channel of one pixel; images of different sizes never match.
int NajwiekszaRoznica(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 256;
  const QImage pa = a.convertToFormat(QImage::Format_RGB888);
  const QImage pb = b.convertToFormat(QImage::Format_RGB888);
  int najwieksza = 0;
  for (int y = 0; y < pa.height(); ++y) {
    const uchar* wa = pa.constScanLine(y);
    const uchar* wb = pb.constScanLine(y);
    for (int i = 0; i < pa.width() * 3; ++i)
      najwieksza = std::max(najwieksza, std::abs(wa[i] - wb[i]));
  }
  return najwieksza;
}

// The picture with its frame header (SOF0 or SOF2) claiming szerokosc x wysokosc pixels.
QByteArray ZRozmiaremWNaglowku(QByteArray jpeg, int szerokosc, int wysokosc) {
  qsizetype sof = jpeg.indexOf("\xff\xc0");
  if (sof < 0) sof = jpeg.indexOf("\xff\xc2");
  if (sof < 0) qFatal("no frame header");
  // FF Cn, two length bytes, the precision, then height and width, big-endian.
  jpeg[sof + 5] = char(wysokosc >> 8);
  jpeg[sof + 6] = char(wysokosc & 0xff);
  jpeg[sof + 7] = char(szerokosc >> 8);
  jpeg[sof + 8] = char(szerokosc & 0xff);
  return jpeg;
}

// The picture decoded by libjpeg itself, at full size with the given inverse DCT, as RGB bytes row
// by row: what the program's decoder is held against. Only for pictures that decode cleanly.
QByteArray DekodujMetoda(const QByteArray& jpeg, J_DCT_METHOD metoda) {
  jpeg_decompress_struct info{};
  jpeg_error_mgr bledy{};
  info.err = jpeg_std_error(&bledy);
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.constData()),
               static_cast<unsigned long>(jpeg.size()));
  jpeg_read_header(&info, TRUE);
  info.dct_method = metoda;
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  const qsizetype wiersz = static_cast<qsizetype>(info.output_width) * info.output_components;
  QByteArray piksele(wiersz * info.output_height, '\0');
  while (info.output_scanline < info.output_height) {
    JSAMPROW poczatek = reinterpret_cast<JSAMPROW>(
        piksele.data() + wiersz * static_cast<qsizetype>(info.output_scanline));
    jpeg_read_scanlines(&info, &poczatek, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return piksele;
}

}  // namespace

class DekoderJpegTest : public QObject {
  Q_OBJECT

 private slots:
  // libjpeg-turbo's SIMD and plain floating-point paths may differ by a few levels.
  void dobryObrazZgadzaSieZWzorcem() {
    const auto obraz = DekodujJpeg(Wczytaj(":/dane/dobry.jpg"));
    QVERIFY(obraz.has_value());
    QImage wzorzec;
    QVERIFY(wzorzec.load(":/dane/dobry.ppm"));
    QCOMPARE(obraz->size(), QSize(21, 13));
    QCOMPARE_LE(NajwiekszaRoznica(*obraz, wzorzec), 3);
  }

  void zepsutyObrazNicNieDaje_data() {
    QTest::addColumn<QString>("plik");
    QTest::newRow("zerowa wysokość w nagłówku") << ":/dane/zerowa-wysokosc.jpg";
    QTest::newRow("błędny kod Huffmana w danych") << ":/dane/zle-dane.jpg";
    QTest::newRow("ucięty w połowie danych") << ":/dane/uciety.jpg";
    QTest::newRow("obraz PNG") << ":/dane/nie-jpeg.png";
    QTest::newRow("pusty plik") << ":/dane/pusty.jpg";
  }

  // Reaching the comparison at all shows that libjpeg's error did not end the process.
  void zepsutyObrazNicNieDaje() {
    QFETCH(QString, plik);
    QVERIFY(!DekodujJpeg(Wczytaj(plik)).has_value());
  }

  // A decode after a failed one starts clean: nothing of the jump or the warnings stays behind.
  void poBledzieDobryObrazWciazSieDekoduje() {
    QVERIFY(!DekodujJpeg(Wczytaj(":/dane/uciety.jpg")).has_value());
    QVERIFY(!DekodujJpeg(Wczytaj(":/dane/zerowa-wysokosc.jpg")).has_value());
    QVERIFY(DekodujJpeg(Wczytaj(":/dane/dobry.jpg")).has_value());
  }

  // A couple of kilobytes whose header claims 8192 x 8192 pixels, the most the decoder takes:
  // libjpeg runs out of data and warns at once, and the decoder gives up there instead of
  // decoding the whole grey picture (most of a second and half a gigabyte when it did not).
  void olbrzymZKilkuBajtowOdrzuconyOdRazu_data() {
    QTest::addColumn<QString>("plik");
    QTest::newRow("baseline") << ":/dane/dobry.jpg";
    QTest::newRow("progresywny") << ":/dane/autor-progresywny.jpg";
  }
  void olbrzymZKilkuBajtowOdrzuconyOdRazu() {
    QFETCH(QString, plik);
    const QByteArray olbrzym = ZRozmiaremWNaglowku(Wczytaj(plik), 8192, 8192);
#ifdef Q_OS_LINUX
    // The work is counted in memory, which neither load nor valgrind changes: decoding the
    // picture to its end touches all 256 MiB of it, giving up at the warning a few rows at most.
    const long przed = SzczytPamieciKib();
    QVERIFY(!DekodujJpeg(olbrzym).has_value());
    QCOMPARE_LT(SzczytPamieciKib() - przed, 64 * 1024);
#else
    QVERIFY(!DekodujJpeg(olbrzym).has_value());
#endif
  }

  // The pixels are those of libjpeg's floating-point IDCT, not of either integer one, whatever
  // the library's version and the processor: all three decode here with the same library.
  void tloZOdwrotnejDctZmiennoprzecinkowej() {
    const QByteArray jpeg = Wczytaj(":/assets/tlo.jpg");
    const auto tlo = DekodujJpeg(jpeg);
    QVERIFY(tlo.has_value());
    const QByteArray nasze = Odcisk(PikseleRgb(*tlo));
    const QByteArray islow = Odcisk(DekodujMetoda(jpeg, JDCT_ISLOW));
    const QByteArray ifast = Odcisk(DekodujMetoda(jpeg, JDCT_IFAST));
    QVERIFY2(islow != ifast,
             "both integer IDCTs give the same pixels: this picture cannot tell the methods apart");
    QCOMPARE(nasze, Odcisk(DekodujMetoda(jpeg, JDCT_FLOAT)));
    QVERIFY2(nasze != islow, "decoded with the accurate integer IDCT (JDCT_ISLOW)");
    QVERIFY2(nasze != ifast, "decoded with the fast integer IDCT (JDCT_IFAST)");
  }

  void obrazkiProgramuMajaSwojeRozmiary_data() {
    QTest::addColumn<QString>("zasob");
    QTest::addColumn<QSize>("rozmiar");
    QTest::newRow("tło okna głównego") << ":/assets/tlo.jpg" << QSize(453, 371);
    QTest::newRow("zdjęcie autora") << DaneAutora::Zdjecie << QSize(110, 130);
  }

  void obrazkiProgramuMajaSwojeRozmiary() {
    QFETCH(QString, zasob);
    QFETCH(QSize, rozmiar);
    const auto obraz = DekodujJpeg(Wczytaj(zasob));
    QVERIFY(obraz.has_value());
    QCOMPARE(obraz->size(), rozmiar);
  }
};

QTEST_GUILESS_MAIN(DekoderJpegTest)
#include "DekoderJpegTest.moc"
