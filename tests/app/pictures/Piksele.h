#pragma once

// Decoded pixels in a form that is the same on every machine, and their fingerprint.

#include <QByteArray>
#include <QCryptographicHash>
#include <QImage>

// The pixels of obraz as RGB bytes, row by row from the top, whatever the image's format or the
// machine's byte order.
inline QByteArray PikseleRgb(const QImage& obraz) {
  const QImage rgb = obraz.convertToFormat(QImage::Format_RGB888);
  QByteArray piksele;
  piksele.reserve(qsizetype{rgb.width()} * rgb.height() * 3);
  for (int y = 0; y < rgb.height(); ++y) {
    piksele.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), qsizetype{rgb.width()} * 3);
  }
  return piksele;
}

// SHA-256 of bajty, in hexadecimal.
inline QByteArray Odcisk(const QByteArray& bajty) {
  return QCryptographicHash::hash(bajty, QCryptographicHash::Sha256).toHex();
}
