/*
 * Loads a font file and, on request, tests it by drawing: ZaladujKlon registers the file, checks
 * that it brings the wanted family, and has ZnakiBezAtramentu look for characters that leave no
 * dark pixel. A file that fails a check after registering is unregistered again. Each failure puts
 * its reason in powod, and id is filled in only on success.
 */
#include "app/platforma/UszkodzonyKlon.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include "app/platforma/WyborCzcionki.h"

QString ZnakiBezAtramentu(const QFont& czcionka) {
  QFont sama = czcionka;
  // With merging on, Qt would borrow a missing glyph from another font, and its ink would hide the
  // gap.
  sama.setStyleStrategy(QFont::NoFontMerging);
  // A font of 12 pixels gets a square of 48, room around the centred glyph.
  const int bok = 4 * QFontInfo(sama).pixelSize();
  QImage obraz(bok, bok, QImage::Format_RGB32);
  QString bez;
  for (QChar znak : QStringView(ZnakiTekstow)) {
    if (znak == u' ') continue;
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    p.setFont(sama);
    p.setPen(Qt::black);
    p.drawText(obraz.rect(), Qt::AlignCenter, QString(znak));
    p.end();
    bool atrament = false;
    for (int y = 0; y < bok && !atrament; ++y) {
      const auto* wiersz = reinterpret_cast<const QRgb*>(obraz.constScanLine(y));
      // Only a pixel darker than mid-grey counts as ink, so a faint smudge does not.
      for (int x = 0; x < bok && !atrament; ++x) atrament = qGray(wiersz[x]) < 128;
    }
    if (!atrament) bez += znak;
  }
  return bez;
}

ZaladowanyKlon ZaladujKlon(const QString& plik, bool sprawdzAtrament) {
  ZaladowanyKlon wynik;
  const int id = QFontDatabase::addApplicationFont(plik);
  if (id < 0) {
    wynik.powod = QStringLiteral("%1 is no font that Qt can read").arg(plik);
    return wynik;
  }
  const QStringList rodziny = QFontDatabase::applicationFontFamilies(id);
  // Without the family, the name used below could resolve to a substitute font.
  if (!rodziny.contains(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive)) {
    QFontDatabase::removeApplicationFont(id);
    wynik.powod = QStringLiteral("%1 holds no \"MS Sans Serif\" face (only %2)")
                      .arg(plik, rodziny.join(QStringLiteral(", ")));
    return wynik;
  }
  if (!sprawdzAtrament) {
    wynik.id = id;
    return wynik;
  }
  QFont klon(QStringLiteral("MS Sans Serif"));
  klon.setPixelSize(WysokoscKlonu);
  const QString bez = ZnakiBezAtramentu(klon);
  if (!bez.isEmpty()) {
    QFontDatabase::removeApplicationFont(id);
    // Of 20 inkless characters the message gives the count, the first 12 and an ellipsis.
    wynik.powod = QStringLiteral(
                      "%1 draws no ink at %2 pixels for %3 of the windows' characters "
                      "(\"%4\"): the file is damaged")
                      .arg(plik)
                      .arg(WysokoscKlonu)
                      .arg(bez.size())
                      .arg(bez.size() > 12 ? bez.left(12) + QStringLiteral("…") : bez);
    return wynik;
  }
  wynik.id = id;
  return wynik;
}
