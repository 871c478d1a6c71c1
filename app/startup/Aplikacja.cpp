/*
 * Takes the program from start-up to exit: Uruchom builds the application object, then the
 * windows, shows the main one and runs the event loop. OknaProgramu first creates the main window
 * alone and hands it ZbudujOknaGlownego, which later makes the other seven and ties them to it.
 * Until that has run, the globals test to test6 and morvi are not set here.
 */
#include "app/startup/Aplikacja.h"

#include <array>
#include <exception>

#include "app/accessibility/CzytnikEkranu.h"
#include "app/accessibility/Dostepnosc.h"
#include "app/authorwindow/Tmorvi.h"
#include "app/forms/Komunikat.h"
#include "app/mainwindow/Ttesty.h"
#include "app/platforma/PelnyEkran.h"
#include "app/platforma/PoPierwszejKlatce.h"
#include "app/platforma/PowrotFokusu.h"
#include "app/platforma/Przynaleznosc.h"
#include "app/platforma/WarstwaTekstu.h"
#include "app/quizwindow/Ttest.h"
#include "app/startup/TekstyQt.h"
#include "app/startup/Tozsamosc.h"

Aplikacja::Aplikacja(int& argc, char** argv)
    : NazwaPrzedPlatforma(QStringLiteral("Trofeusz")), QApplication(argc, argv) {
  // QApplication takes ownership of the style, so nothing here deletes it.
  setStyle(new StylOkien);
  UstawTozsamosc();
  ZaladujPolskieTekstyQt();
  WlaczDostepnosc();
  SledzCzytnikEkranu();
}

bool Aplikacja::notify(QObject* odbiorca, QEvent* zdarzenie) {
  try {
    return QApplication::notify(odbiorca, zdarzenie);
  } catch (const std::exception& blad) {
    PokazWiadomosc(QString::fromUtf8(blad.what()));
  } catch (...) {
    PokazWiadomosc(QStringLiteral("Nieznany błąd"));
  }
  // After an exception the event counts as not handled.
  return false;
}

OknaProgramu::OknaProgramu() {
  testy_ = std::make_unique<Ttesty>();
  testy = testy_.get();
  testy->BudujOknaPrzedUzyciem([this] { ZbudujOknaGlownego(); });
  PoPierwszejKlatce(testy, [] { testy->ZbudujOknaJesliTrzeba(); });
  // Queued, so quit runs from the event loop after the closing code has returned.
  QObject::connect(testy, &Formularz::Zamykany, qApp, &QCoreApplication::quit,
                   Qt::QueuedConnection);
}

void OknaProgramu::ZbudujOknaGlownego() {
  // Same order as Kategorie: index 3 builds test4 from Kategorie[3].
  Ttest** globalne[LiczbaZestawow] = {&test, &test2, &test3, &test4, &test5, &test6};
  std::array<Formularz*, LiczbaZestawow> quizy{};
  for (std::size_t i = 0; i < LiczbaZestawow; ++i) {
    test_[i] = std::make_unique<Ttest>(Kategorie[i]);
    *globalne[i] = test_[i].get();
    quizy[i] = test_[i].get();
  }
  morvi_ = std::make_unique<Tmorvi>();
  morvi = morvi_.get();
  testy->UstawOkna(quizy, morvi);
  for (auto& okno : test_) {
    NalezyDo(okno.get(), testy);
    OddawajFokus(okno.get(), testy);
  }
  NalezyDo(morvi, testy);
  OddawajFokus(morvi, testy);
}

OknaProgramu::~OknaProgramu() {
  // This body runs before the members are destroyed, so no global points to a window already gone.
  morvi = nullptr;
  test = test2 = test3 = test4 = test5 = test6 = nullptr;
  testy = nullptr;
}

int Uruchom(int argc, char** argv) {
  // The program has no command line: Qt gets the program's name alone, so that none of Qt's own
  // options (-reverse, -stylesheet, -qwindowtitle, -platform …) changes a window. The platform
  // comes from QT_QPA_PLATFORM. Qt keeps both for the application object's lifetime.
  char nazwa[] = "trofeusz";
  char* argumentyQt[] = {argc > 0 && argv[0] ? argv[0] : nazwa, nullptr};
  int liczbaQt = 1;
  Aplikacja aplikacja(liczbaQt, argumentyQt);
  // Declared after aplikacja and so destroyed before it: widgets must not outlive the application
  // object.
  OknaProgramu okna;
  PokazOkno(testy);
  return aplikacja.exec();
}
