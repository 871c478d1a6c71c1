// SPDX-License-Identifier: MIT
// Run by the build on the author's photograph: it must be what the author window shows, decoded
// by the program's own decoder under its own rules (a warning from libjpeg is a refusal), at
// 110 x 130 pixels. Otherwise the build stops with what is wrong.
//   sprawdz_zdjecie <photograph> <name to report>
#include <QFile>
#include <cstdio>

#include "app/pictures/DekoderJpeg.h"

namespace {

constexpr qint64 NajwiecejBajtow = 1 << 20;

int Odmowa(const char* nazwa, const QString& co) {
  std::fprintf(stderr, "DaneAutora: Zdjecie \"%s\" %s\n", nazwa, qPrintable(co));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: sprawdz_zdjecie <photograph> <name to report>\n");
    return 2;
  }
  const char* nazwa = argv[2];
  QFile plik(QString::fromLocal8Bit(argv[1]));
  if (!plik.open(QIODevice::ReadOnly)) return Odmowa(nazwa, QStringLiteral("cannot be read"));
  const QByteArray dane = plik.read(NajwiecejBajtow + 1);
  if (dane.size() > NajwiecejBajtow) {
    return Odmowa(nazwa, QStringLiteral("is more than 1 MiB (1048576 bytes)"));
  }
  QString powod;
  const std::optional<QImage> obraz = DekodujJpeg(dane, powod);
  if (!obraz) {
    return Odmowa(nazwa, QStringLiteral("is refused by the program's JPEG decoder: ") + powod);
  }
  if (obraz->width() != 110 || obraz->height() != 130) {
    return Odmowa(nazwa, QStringLiteral("decodes to %1 x %2 pixels, not 110 x 130")
                             .arg(obraz->width())
                             .arg(obraz->height()));
  }
  return 0;
}
