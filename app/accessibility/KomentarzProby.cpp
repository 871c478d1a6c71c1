/*
 * Joins what was gathered since the last announcement into one line of Polish sentences, skipping
 * the parts not set, and leaves the object empty for the next round.
 */
#include "app/accessibility/KomentarzProby.h"

void KomentarzProby::Pytanie(const QString& tresc, const QStringList& odpowiedzi) {
  tresc_ = tresc;
  odpowiedzi_ = odpowiedzi;
}

QString KomentarzProby::Zabierz() {
  QStringList zdania;
  if (poprawna_) zdania << (*poprawna_ ? QStringLiteral("Dobrze.") : QStringLiteral("Źle."));
  if (liczniki_) {
    zdania
        << QStringLiteral("Wynik: dobrze %1, źle %2.").arg(liczniki_->first).arg(liczniki_->second);
  }
  if (!tresc_.isEmpty()) {
    zdania << tresc_
           << QStringLiteral("Odpowiedzi: %1.").arg(odpowiedzi_.join(QStringLiteral(", ")));
  }
  Porzuc();
  return zdania.join(u' ');
}
