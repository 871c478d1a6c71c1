#pragma once

// What the window tests share: reaching a window's control as a user's tool would, by its object
// name, and running a step from inside the modal loop that the test enters next.

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/fakty/Uklad.h"

// The control of that object name in okno; a missing one ends the test run with its name.
template <typename T = QWidget>
T* Kontrolka(const QObject* okno, const QString& nazwa) {
  T* kontrolka = okno->findChild<T*>(nazwa);
  if (!kontrolka) qFatal("%s has no control %s", qPrintable(okno->objectName()), qPrintable(nazwa));
  return kontrolka;
}
template <typename T = QWidget>
T* Kontrolka(const QObject& okno, const QString& nazwa) {
  return Kontrolka<T>(&okno, nazwa);
}

// A text of tests/fakty, UTF-8, as Qt holds it.
inline QString Napis(std::string_view tekst) {
  return QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
}

// Runs once the event loop next turns: from inside the modal display that the test enters next.
template <typename F>
void Potem(F&& krok) {
  QTimer::singleShot(0, qApp, std::forward<F>(krok));
}

// The controls of okno that stand elsewhere than uklad says, each with where it stands.
inline QStringList NiezgodneZUkladem(const QObject* okno, const std::vector<Miejsce>& uklad) {
  QStringList inaczej;
  for (const Miejsce& m : uklad) {
    const QRect jest = Kontrolka(okno, m.nazwa)->geometry();
    if (jest != m.prostokat) {
      inaczej << QStringLiteral("%1 at %2,%3 %4x%5")
                     .arg(m.nazwa)
                     .arg(jest.x())
                     .arg(jest.y())
                     .arg(jest.width())
                     .arg(jest.height());
    }
  }
  return inaczej;
}
