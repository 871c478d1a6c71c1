#pragma once

#include <QObject>
#include <QStringView>

// Whether a screen reader is using the program, for the windows that serve one otherwise (the
// answers chosen by keyboard, every change told as it comes), with news of every change. The
// program has one; start-up has it followed (SledzCzytnikEkranu), tests set it themselves.
class CzytnikEkranu : public QObject {
  Q_OBJECT

 public:
  static CzytnikEkranu& Program();

  bool Aktywny() const { return aktywny_; }
  void Ustaw(bool aktywny);

 signals:
  void Zmiana(bool aktywny);

 private:
  bool aktywny_ = false;
};

// From now on CzytnikEkranu::Program() follows whether a screen reader is there. On Linux that is
// a client of the accessibility bus listening for focus changes, as Orca does from its start to
// its end; the bus is asked only while Qt's accessibility is active, which Qt 6.4 decides once, as
// the program starts (it is once the desktop has enabled the bus, as Orca does when it first runs).
// Elsewhere it is Qt's accessibility being active: on Windows, once a UI Automation client asks.
void SledzCzytnikEkranu();

// Whether a listener to the AT-SPI events named so ("Object:StateChanged:Focused", "Object:",
// "Focus:", …) hears the keyboard focus move.
bool SlyszyFokus(QStringView zdarzenia);
