// The fuzz entry point of the JPEG decoder: any bytes go in; what comes out must keep the
// contract of DekoderJpeg.h (an RGB image within the pixel limit, or nothing). A breach traps, so
// libFuzzer and the plain driver report it like a crash. Returning at all shows that no libjpeg
// error ended the process.
#include <QByteArrayView>
#include <cstddef>
#include <cstdint>

#include "app/pictures/DekoderJpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  const auto obraz = DekodujJpeg(QByteArrayView(dane, static_cast<qsizetype>(rozmiar)));
  if (!obraz) return 0;
  if (obraz->isNull() || obraz->format() != QImage::Format_RGB888) __builtin_trap();
  if (qint64{obraz->width()} * obraz->height() > qint64{1} << 26) __builtin_trap();
  // The last row is the one a short scan would leave unwritten; reading it under the sanitizers
  // shows the buffer is really that large.
  const uchar* wiersz = obraz->constScanLine(obraz->height() - 1);
  volatile uchar ostatni = wiersz[3 * obraz->width() - 1];
  (void)ostatni;
  return 0;
}
