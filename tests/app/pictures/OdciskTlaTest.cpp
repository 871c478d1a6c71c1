// The background as the program's decoder decodes it, pinned by the SHA-256 of its pixels (RGB,
// row by row from the top): another inverse DCT, colour conversion or upsampling fails here. The
// floating-point IDCT's last bits depend on the library's version and on the processor's
// floating-point arithmetic, so the digest holds where it was taken: libjpeg-turbo 2.1.5 on x86-64,
// where its SIMD code (SSE2) and its plain C code (JSIMD_FORCENONE=1) give the same pixels.
// Elsewhere the test exits with 77, which ctest shows as skipped; DekoderJpegTest checks the IDCT's
// method on any machine.
#include <QFile>
#include <cstdio>  // jpeglib.h uses FILE and size_t without including their headers

#include <jpeglib.h>

#include "app/pictures/DekoderJpeg.h"
#include "tests/app/pictures/Piksele.h"

namespace {

constexpr int WersjaWzorca = 2001005;  // libjpeg-turbo 2.1.5
constexpr char OdciskWzorca[] = "ad07039f9547cd55e59433e4f4eac46d7ef2bd5a14d9ded1b13a77c0115a9b11";

#if defined(Q_PROCESSOR_X86_64)
constexpr bool NaX86_64 = true;
#else
constexpr bool NaX86_64 = false;
#endif

// 2001005 as "2.1.5".
QByteArray Wersja(int numer) {
  return QByteArray::number(numer / 1000000) + '.' + QByteArray::number(numer / 1000 % 1000) + '.' +
         QByteArray::number(numer % 1000);
}

}  // namespace

int main() {
  if (LIBJPEG_TURBO_VERSION_NUMBER != WersjaWzorca || !NaX86_64) {
    std::printf("SKIP: the digest holds for libjpeg-turbo %s on x86-64; this build has %s on %s\n",
                Wersja(WersjaWzorca).constData(), Wersja(LIBJPEG_TURBO_VERSION_NUMBER).constData(),
                NaX86_64 ? "x86-64" : "another processor");
    return 77;
  }
  QFile plik(QStringLiteral(":/assets/tlo.jpg"));
  if (!plik.open(QIODevice::ReadOnly)) {
    std::printf("FAIL: no background picture in the resources\n");
    return 1;
  }
  const std::optional<QImage> tlo = DekodujJpeg(plik.readAll());
  if (!tlo) {
    std::printf("FAIL: the background does not decode\n");
    return 1;
  }
  const QByteArray odcisk = Odcisk(PikseleRgb(*tlo));
  if (odcisk != OdciskWzorca) {
    std::printf("FAIL: the background's pixels have SHA-256 %s, not %s\n", odcisk.constData(),
                OdciskWzorca);
    return 1;
  }
  std::printf("PASS: the background's pixels have SHA-256 %s\n", OdciskWzorca);
  return 0;
}
