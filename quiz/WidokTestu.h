#pragma once

#include <functional>
#include <string>

#include "quiz/Pytanie.h"

// What the rules of an attempt ask of their quiz window. Every call says what the user is to see
// now; the window keeps no quiz state of its own.
class WidokTestu {
 public:
  virtual ~WidokTestu() = default;

  // The caption for question nr, the question text and the three answer texts.
  virtual void PokazPytanie(int nr, const Pytanie& pytanie) = 0;
  virtual void PokazLiczniki(int dobrze, int zle) = 0;
  virtual void PokazSekundy(int sekundy) = 0;
  // Strip cell nr (1 to 10) turns lime for a correct answer, red for a wrong one.
  virtual void ZaznaczPytanie(int nr, bool poprawna) = 0;
  virtual void WybielPasek() = 0;
  // Starts or stops the one-second clock; a started clock ticks first one full second after the
  // start. Returns whether the clock is now in the state asked for: the system may refuse to
  // start it (the window has then told the user), never to stop it.
  virtual bool UstawZegar(bool wlaczony) = 0;
  virtual void PrzywrocOdpowiedzi() = 0;
  // A modal message box. poZamknieciu runs once the user has dismissed it, and the caller does
  // nothing after this call: where the platform nests event loops (the desktop) the box blocks
  // and poZamknieciu runs before this returns; where it cannot (the browser) this returns at
  // once and poZamknieciu runs later, from the event loop. Either way the user sees the same.
  virtual void PokazKomunikat(const std::string& tekst, std::function<void()> poZamknieciu) = 0;
  // Asks the window to close once the running operation has returned.
  virtual void ZamknijOkno() = 0;
};
