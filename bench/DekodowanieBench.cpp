// Our decoder (libjpeg, float inverse DCT) against QImage::fromData through Qt's own JPEG plugin,
// on the same bytes, alternately A B A B:
//   bench_decode [runs]
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <cstdio>
#include <cstdlib>

#include "app/pictures/DekoderJpeg.h"
#include "bench/Pomiar.h"

int main(int argc, char** argv) {
  QCoreApplication aplikacja(argc, argv);
  const int proby = argc > 1 ? std::atoi(argv[1]) : 400;
  if (!QImageReader::supportedImageFormats().contains("jpeg")) {
    std::fprintf(stderr, "bench_decode: Qt's JPEG image-format plugin is not installed\n");
    return 1;
  }
  QFile plik(QStringLiteral(":/assets/tlo.jpg"));
  if (!plik.open(QIODevice::ReadOnly)) return 1;
  const QByteArray dane = plik.readAll();

  // Also loads the plugin, outside the timed runs.
  const auto nasz = DekodujJpeg(dane);
  const QImage qt = QImage::fromData(dane, "JPEG");
  if (!nasz || qt.isNull() || nasz->size() != qt.size()) {
    std::fprintf(stderr, "bench_decode: the two decoders disagree on the picture\n");
    return 1;
  }
  std::vector<double> naszeCzasy, qtCzasy;
  for (int i = -10; i < proby; ++i) {
    double ta = 0, tb = 0;
    bool dobrze = true;
    const auto nasze = [&] {
      const std::int64_t t = TerazNs();
      dobrze = DekodujJpeg(dane).has_value() && dobrze;
      ta = static_cast<double>(TerazNs() - t);
    };
    const auto qtowe = [&] {
      const std::int64_t t = TerazNs();
      dobrze = !QImage::fromData(dane, "JPEG").isNull() && dobrze;
      tb = static_cast<double>(TerazNs() - t);
    };
    if (NaszPierwszy(i)) {
      nasze();
      qtowe();
    } else {
      qtowe();
      nasze();
    }
    if (!dobrze) return 1;
    if (i < 0) continue;
    naszeCzasy.push_back(ta);
    qtCzasy.push_back(tb);
  }
  const double ma = Mediana(naszeCzasy), mb = Mediana(qtCzasy);
  char figura[96];
  std::snprintf(figura, sizeof figura, "background decode (%dx%d, %d runs each)", nasz->width(),
                nasz->height(), proby);
  // For the record only: both decode with libjpeg-turbo, and the float inverse DCT that the
  // program must use has no AVX2 path, so neither side can pull ahead by more than the reading.
  WypiszWiersz(figura, CzasCzytelny(ma), CzasCzytelny(mb), Stosunki(naszeCzasy, qtCzasy), 0);
  return 0;
}
