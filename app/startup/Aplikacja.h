#pragma once

#include <QApplication>
#include <memory>

#include "app/platforma/NazwaPrzedPlatforma.h"
#include "quiz/ZestawyPytan.h"

class Ttesty;
class Ttest;
class Tmorvi;

// The application object: its title is "Trofeusz", the caption of every message box. An
// exception that escapes an event handler is reported in a message box, and the program goes on.
class Aplikacja : private NazwaPrzedPlatforma, public QApplication {
 public:
  Aplikacja(int& argc, char** argv);
  bool notify(QObject* odbiorca, QEvent* zdarzenie) override;
};

// The program's eight windows, created once in the order testy, test, test2 … test6, morvi, each
// stored in its global variable; the main window is given the seven it opens. The first is the
// main window: closing it ends the event loop. The seven are built with it, or in the browser
// once its first frame is drawn, or when it first needs one of them, whichever comes first
// (PoPierwszejKlatce.h). They are destroyed last-created first.
class OknaProgramu {
 public:
  OknaProgramu();
  ~OknaProgramu();
  OknaProgramu(const OknaProgramu&) = delete;
  OknaProgramu& operator=(const OknaProgramu&) = delete;

 private:
  void ZbudujOknaGlownego();

  // Members are destroyed in the reverse of this order.
  std::unique_ptr<Ttesty> testy_;
  std::unique_ptr<Ttest> test_[LiczbaZestawow];
  std::unique_ptr<Tmorvi> morvi_;
};

// Start-up and the event loop: what main() does. Of the arguments only the program's name is used.
int Uruchom(int argc, char** argv);
