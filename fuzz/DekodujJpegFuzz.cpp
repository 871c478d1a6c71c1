// The fuzz entry point of the JPEG decoder. Each input is decoded twice: as it is, and as patches
// on one of the program's own pictures. What comes out must keep the contract of DekoderJpeg.h (an
// RGB image within the pixel limit, or nothing); a breach traps, so that libFuzzer and the plain
// driver report it like a crash. Returning at all shows that no libjpeg error ended the process.
//
// Why the patches: libjpeg is Debian's build, without the fuzzer's coverage instrumentation, so
// libFuzzer sees only the few branches of our decoder and cannot steer raw bytes past the
// headers. Patching valid pictures (baseline and progressive) takes every run into libjpeg's
// tables and scans with damage in them.
#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <cstddef>
#include <cstdint>

#include "app/pictures/DekoderJpeg.h"

namespace {

void Sprawdz(QByteArrayView dane) {
  const auto obraz = DekodujJpeg(dane);
  if (!obraz) return;
  if (obraz->isNull() || obraz->format() != QImage::Format_RGB32) __builtin_trap();
  if (qint64{obraz->width()} * obraz->height() > qint64{1} << 26) __builtin_trap();
  // The last row is the one a short scan would leave unwritten; reading it under the sanitizers
  // shows the buffer is really that large.
  const uchar* wiersz = obraz->constScanLine(obraz->height() - 1);
  volatile uchar ostatni = wiersz[4 * obraz->width() - 1];
  (void)ostatni;
}

QByteArray Wczytaj(const char* zasob) {
  QFile plik(QString::fromLatin1(zasob));
  if (!plik.open(QIODevice::ReadOnly)) __builtin_trap();
  return plik.readAll();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  Sprawdz(QByteArrayView(dane, static_cast<qsizetype>(rozmiar)));
  if (rozmiar == 0) return 0;

  static const QByteArray wzory[] = {Wczytaj(":/assets/tlo.jpg"), Wczytaj(":/autor/zdjecie.jpg"),
                                     Wczytaj(":/fuzz/autor-progresywny.jpg")};
  // The first byte picks the picture; every three after it set one byte: two of place, one of
  // value.
  QByteArray obraz = wzory[dane[0] % std::size(wzory)];
  for (std::size_t i = 1; i + 2 < rozmiar; i += 3) {
    const auto gdzie = static_cast<qsizetype>((dane[i] << 8 | dane[i + 1]) % obraz.size());
    obraz[gdzie] = static_cast<char>(dane[i + 2]);
  }
  Sprawdz(obraz);
  return 0;
}
