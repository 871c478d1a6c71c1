#include "app/mainwindow/Ttesty.h"

#include <QEvent>
#include <QMenuBar>
#include <utility>

#include "app/accessibility/Dostepnosc.h"
#include "app/forms/Komunikat.h"
#include "app/forms/PoleceniaModalne.h"
#include "app/forms/Przycisk.h"
#include "app/mainwindow/UkladGlownego.h"
#include "app/pictures/Obrazek.h"
#include "app/platforma/PaletaSystemu.h"
#include "quiz/ZestawyPytan.h"

Ttesty* testy = nullptr;

namespace {

QString NapisKategorii(int nrZestawu) {
  const std::string_view napis =
      Kategorie.at(static_cast<std::size_t>(nrZestawu - 1)).NapisPrzycisku;
  return QString::fromUtf8(napis.data(), static_cast<qsizetype>(napis.size()));
}

}  // namespace

QString NotkaOProgramie() {
  return QStringLiteral("Program wykonany w Qt ") + QStringLiteral(QT_VERSION_STR) + u' ';
}

Ttesty::Ttesty() : Formularz(UkladGlownego::Klient, UkladGlownego::ZasiegKontrolek, new QMenuBar) {
  setWindowTitle(QStringLiteral("Trofeusz"));
  // Its icon is the application's (UstawTozsamosc): built once, since building it reads every
  // size of it.
  move(UkladGlownego::PierwszaPozycja);

  MainMenu1 = findChild<QMenuBar*>();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  Autor1 = MainMenu1->addAction(QStringLiteral("&Autor"));
  Autor1->setObjectName(QStringLiteral("Autor1"));
  program2 = MainMenu1->addAction(QStringLiteral("&Program"));
  program2->setObjectName(QStringLiteral("program2"));
  // The menu bar keeps the system's menu colours, not the window's clMoneyGreen.
  ZachowajKolorySystemu(MainMenu1);
  UstawRozmiarKlienta(UkladGlownego::Klient);

  QWidget* klient = Klient();
  // Created first, so it lies below the buttons; it always covers the whole scrollable area.
  Image1 = new Obrazek(QStringLiteral(":/assets/tlo.jpg"), klient);
  Image1->setObjectName(QStringLiteral("Image1"));
  OznaczJakoOzdobny(Image1);
  Image1->setGeometry(klient->rect());
  klient->installEventFilter(this);

  // The buttons are numbered in the order they were laid out, not in the order of their sets.
  koniec = NowyPrzycisk(klient, "koniec", QStringLiteral("Koniec Programu"), UkladGlownego::koniec);
  BitBtn1 = NowyPrzycisk(klient, "BitBtn1", NapisKategorii(1), UkladGlownego::BitBtn1);
  BitBtn2 = NowyPrzycisk(klient, "BitBtn2", NapisKategorii(4), UkladGlownego::BitBtn2);
  BitBtn3 = NowyPrzycisk(klient, "BitBtn3", NapisKategorii(3), UkladGlownego::BitBtn3);
  BitBtn4 = NowyPrzycisk(klient, "BitBtn4", NapisKategorii(5), UkladGlownego::BitBtn4);
  BitBtn5 = NowyPrzycisk(klient, "BitBtn5", NapisKategorii(2), UkladGlownego::BitBtn5);
  BitBtn6 = NowyPrzycisk(klient, "BitBtn6", NapisKategorii(6), UkladGlownego::BitBtn6);

  UstawKolejnoscTabulacji({koniec, BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6});
  koniec->setFocus();

  // A menu command runs once its caller has had its answer (the menu, or a screen reader that
  // pressed it): the window it opens runs a loop of its own until it closes.
  auto* polecenia = new PoleceniaModalne(this);
  polecenia->Dodaj(Autor1, [this] { Autor1Click(); });
  polecenia->Dodaj(program2, [this] { program2Click(); });
  connect(koniec, &QPushButton::clicked, this, &Ttesty::koniecClick);
  connect(BitBtn1, &QPushButton::clicked, this, &Ttesty::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &Ttesty::BitBtn2Click);
  connect(BitBtn3, &QPushButton::clicked, this, &Ttesty::BitBtn3Click);
  connect(BitBtn4, &QPushButton::clicked, this, &Ttesty::BitBtn4Click);
  connect(BitBtn5, &QPushButton::clicked, this, &Ttesty::BitBtn5Click);
  connect(BitBtn6, &QPushButton::clicked, this, &Ttesty::BitBtn6Click);
}

void Ttesty::UstawOkna(const std::array<Formularz*, LiczbaZestawow>& quizy, Formularz* autor) {
  quizy_ = quizy;
  autor_ = autor;
}

void Ttesty::BudujOknaPrzedUzyciem(std::function<void()> zbuduj) {
  zbudujOkna_ = std::move(zbuduj);
}

void Ttesty::ZbudujOknaJesliTrzeba() {
  if (auto zbuduj = std::exchange(zbudujOkna_, nullptr)) zbuduj();
}

void Ttesty::PokazQuiz(int nrZestawu) {
  ZbudujOknaJesliTrzeba();
  quizy_.at(static_cast<std::size_t>(nrZestawu - 1))->ShowModal();
}

void Ttesty::Autor1Click() {
  ZbudujOknaJesliTrzeba();
  autor_->ShowModal();
}
void Ttesty::program2Click() { PokazWiadomosc(NotkaOProgramie(), this); }
void Ttesty::koniecClick() { close(); }
void Ttesty::BitBtn1Click() { PokazQuiz(1); }
void Ttesty::BitBtn5Click() { PokazQuiz(2); }
void Ttesty::BitBtn3Click() { PokazQuiz(3); }
void Ttesty::BitBtn2Click() { PokazQuiz(4); }
void Ttesty::BitBtn4Click() { PokazQuiz(5); }
void Ttesty::BitBtn6Click() { PokazQuiz(6); }

bool Ttesty::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (obiekt == Klient() && zdarzenie->type() == QEvent::Resize) {
    Image1->setGeometry(Klient()->rect());
  }
  return Formularz::eventFilter(obiekt, zdarzenie);
}
