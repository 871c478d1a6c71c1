#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "quiz/WidokTestu.h"

// A view that keeps what a user would see on the quiz window, and the calls that put it there.
class WidokNagrywajacy : public WidokTestu {
 public:
  enum class Komorka { Biala, Zielona, Czerwona };

  struct Ekran {
    int nrPytania = 0;  // number in the caption
    std::string tresc;
    std::array<std::string, 3> odpowiedzi;
    int dobrze = -1, zle = -1;
    int sekundy = 0;  // a new window shows 0
    std::array<Komorka, 10> pasek{};
    bool odpowiedziWSpoczynku = true;
    bool zegar = false;
  };

  Ekran ekran;
  std::vector<std::string> wywolania;
  std::vector<std::string> komunikaty;
  std::vector<Ekran> ekranPodKomunikatem;  // the screen while each message box was up
  int zamkniecia = 0;
  bool zegarOdmawia = false;  // the system refuses to start a clock
  bool odkladaKomunikat = false;
  std::function<void()> otwartyKomunikat;  // what the box still up runs once dismissed

  void PokazPytanie(int nr, const Pytanie& p) override {
    zapisz("PokazPytanie " + std::to_string(nr));
    ekran.nrPytania = nr;
    ekran.tresc = p.Tresc;
    ekran.odpowiedzi = {p.Odpowiedz1, p.Odpowiedz2, p.Odpowiedz3};
  }
  void PokazLiczniki(int dobrze, int zle) override {
    zapisz("PokazLiczniki " + std::to_string(dobrze) + " " + std::to_string(zle));
    ekran.dobrze = dobrze;
    ekran.zle = zle;
  }
  void PokazSekundy(int s) override {
    zapisz("PokazSekundy " + std::to_string(s));
    ekran.sekundy = s;
  }
  void ZaznaczPytanie(int nr, bool poprawna) override {
    zapisz("ZaznaczPytanie " + std::to_string(nr) + (poprawna ? " dobrze" : " zle"));
    ekran.pasek.at(static_cast<std::size_t>(nr - 1)) =
        poprawna ? Komorka::Zielona : Komorka::Czerwona;
  }
  void WybielPasek() override {
    zapisz("WybielPasek");
    ekran.pasek.fill(Komorka::Biala);
  }
  bool UstawZegar(bool wlaczony) override {
    zapisz(std::string("UstawZegar ") + (wlaczony ? "tak" : "nie"));
    if (wlaczony && zegarOdmawia) return false;
    ekran.zegar = wlaczony;
    return true;
  }
  void PrzywrocOdpowiedzi() override {
    zapisz("PrzywrocOdpowiedzi");
    ekran.odpowiedziWSpoczynku = true;
  }
  // The box blocks, as on the desktop; with odkladaKomunikat it returns at once, as in the
  // browser, and ZamknijKomunikat dismisses it later.
  void PokazKomunikat(const std::string& tekst, std::function<void()> poZamknieciu) override {
    zapisz("PokazKomunikat");
    komunikaty.push_back(tekst);
    ekranPodKomunikatem.push_back(ekran);
    if (odkladaKomunikat) {
      otwartyKomunikat = std::move(poZamknieciu);
    } else {
      poZamknieciu();
    }
  }
  void ZamknijKomunikat() { std::exchange(otwartyKomunikat, nullptr)(); }
  void ZamknijOkno() override {
    zapisz("ZamknijOkno");
    ++zamkniecia;
  }

  void WyczyscWywolania() { wywolania.clear(); }

 private:
  void zapisz(std::string w) { wywolania.push_back(std::move(w)); }
};
