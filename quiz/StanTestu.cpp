#include "quiz/StanTestu.h"

#include <string>

void StanTestu::Rozpocznij() {
  widok_.WybielPasek();
  zegarChodzi_ = false;
  WyzerujProbe();
  // The seconds counter of a new window already shows 0.
  PokazBiezacePytanie();
}

void StanTestu::WybierzOdpowiedz(int odpowiedz) {
  if (!zegarChodzi_) {
    // The state claims a running clock only once it runs: when the system refuses it, this
    // answer is not evaluated and the next one tries again.
    if (!widok_.UstawZegar(true)) return;
    zegarChodzi_ = true;
  }

  const bool poprawna = odpowiedz == zestaw_.PytanieNr(nrPytania_).Dobra;
  widok_.ZaznaczPytanie(nrPytania_, poprawna);
  if (poprawna) ++dobrze_;
  ++nrPytania_;

  if (nrPytania_ <= LiczbaPytan) {
    PokazBiezacePytanie();
    return;
  }
  ZakonczProbe();
}

void StanTestu::Tik() {
  ++sekundy_;
  widok_.PokazSekundy(sekundy_);
}

void StanTestu::ZacznijOdPoczatku() { WrocDoStanuPoczatkowego(); }

void StanTestu::Zakoncz() {
  WrocDoStanuPoczatkowego();
  widok_.ZamknijOkno();
}

// Runs on every close, also on the one that Zakoncz or a perfect attempt asked for, so every
// opening of the window begins at question 1.
void StanTestu::OknoZamkniete() { WrocDoStanuPoczatkowego(); }

void StanTestu::PokazBiezacePytanie() {
  widok_.PokazPytanie(nrPytania_, zestaw_.PytanieNr(nrPytania_));
  widok_.PokazLiczniki(dobrze_, nrPytania_ - dobrze_ - 1);
}

// The message box stands over the finished attempt: question 10, the full strip, the final
// counters and the stopped clock. The start state is shown only once the box is dismissed; a
// perfect attempt then asks the window to close. Whether the box blocks or returns at once, the
// rest runs only on its dismissal, so the window sees the same calls in the same order.
void StanTestu::ZakonczProbe() {
  const bool bezbledna = dobrze_ == LiczbaPytan;
  widok_.PokazLiczniki(dobrze_, LiczbaPytan - dobrze_);
  ZatrzymajZegar();
  widok_.PrzywrocOdpowiedzi();
  widok_.PokazKomunikat(std::string(bezbledna ? KomunikatBezbledny : KomunikatKoniecPytan),
                        [this, bezbledna] { KomunikatZamkniety(bezbledna); });
}

void StanTestu::KomunikatZamkniety(bool bezbledna) {
  WrocDoStanuPoczatkowego();
  if (bezbledna) widok_.ZamknijOkno();
}

// What "Od Początku", "Zakończ Test", every close and the end of an attempt share. The answer
// panels keep their colours.
void StanTestu::WrocDoStanuPoczatkowego() {
  WyzerujProbe();
  widok_.PokazSekundy(0);
  if (zegarChodzi_) ZatrzymajZegar();
  PokazBiezacePytanie();
  widok_.WybielPasek();
}

void StanTestu::WyzerujProbe() {
  nrPytania_ = 1;
  dobrze_ = 0;
  sekundy_ = 0;
}

void StanTestu::ZatrzymajZegar() {
  zegarChodzi_ = false;
  widok_.UstawZegar(false);
}
