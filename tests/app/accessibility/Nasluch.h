#pragma once

// What a screen reader would be told: every accessibility event the program sends, caught by an
// accessible bridge of the test's own (Qt hands each event to its bridges even while no screen
// reader is active, as on the offscreen platform).

#include <QAccessible>
#include <QList>
#include <QString>

struct Zdarzenie {
  QAccessible::Event typ;
  const QObject* obiekt;  // only compared: the object may be gone
  QString
      nazwa;  // the object's accessible name when the event came, for NameChanged and ObjectShow
};

namespace Nasluch {

void Wyczysc();
const QList<Zdarzenie>& Zdarzenia();
// The names announced for obiekt through NameChanged, in order.
QStringList Nazwy(const QObject* obiekt);
bool Bylo(QAccessible::Event typ, const QObject* obiekt);

}  // namespace Nasluch
