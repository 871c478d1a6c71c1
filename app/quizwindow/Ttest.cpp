#include "app/quizwindow/Ttest.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "app/accessibility/CzytnikEkranu.h"
#include "app/forms/KolorTekstu.h"
#include "app/forms/Kolory.h"
#include "app/forms/Komunikat.h"
#include "app/forms/Panel.h"
#include "app/forms/Przycisk.h"
#include "app/platforma/CzcionkaOkna.h"
#include "app/platforma/OgloszenieCzytnika.h"
#include "app/platforma/ZegarSystemu.h"
#include "app/quizwindow/UkladTestu.h"

Ttest* test = nullptr;
Ttest* test2 = nullptr;
Ttest* test3 = nullptr;
Ttest* test4 = nullptr;
Ttest* test5 = nullptr;
Ttest* test6 = nullptr;

namespace {

// A label is as wide as its text, as it was laid out in the bitmap face. A face that writes it
// wider (a Western code page's ź comes from the TrueType face, a pixel wider) widens the label
// to the right rather than cut its last letter.
QLabel* Etykieta(QWidget* rodzic, const char* nazwa, const QString& tekst, QRect miejsce) {
  auto* etykieta = new QLabel(tekst, rodzic);
  etykieta->setObjectName(QLatin1String(nazwa));
  miejsce.setWidth(std::max(miejsce.width(), etykieta->fontMetrics().horizontalAdvance(tekst)));
  etykieta->setGeometry(miejsce);
  CzytelnaNaPowierzchni(etykieta, Kolory::clMoneyGreen);
  return etykieta;
}

Panel* NowyPanel(QWidget* rodzic, const QString& nazwa, QRect miejsce, const QColor& kolor,
                 bool wewnetrznyBevel) {
  auto* panel = new Panel(rodzic);
  panel->setObjectName(nazwa);
  panel->setGeometry(miejsce);
  panel->UstawKolor(kolor);
  panel->UstawWewnetrznyBevel(wewnetrznyBevel);
  return panel;
}

Panel* PanelOdpowiedzi(QWidget* rodzic, const char* nazwa, QRect miejsce) {
  Panel* panel = NowyPanel(rodzic, QLatin1String(nazwa), miejsce, Kolory::clSkyBlue, false);
  panel->UstawKursorReki();
  panel->UstawKlikalny(true);
  return panel;
}

Panel* PanelLicznika(QWidget* rodzic, const char* nazwa, QRect miejsce, const QColor& kolor) {
  Panel* panel = NowyPanel(rodzic, QLatin1String(nazwa), miejsce, kolor, true);
  panel->setFont(CzcionkaOkna(16, true));
  return panel;
}

// What a screen reader says of strip cell nr, which shows its state only by its colour. Qt
// announces every name it is given, so an unchanged one is not given again.
void OpiszKomorke(Panel* komorka, int nr, const QString& stan) {
  const QString opis = QStringLiteral("Pytanie %1: %2").arg(nr).arg(stan);
  if (komorka->accessibleName() != opis) komorka->setAccessibleName(opis);
}

}  // namespace

Ttest::Ttest(const Kategoria& kategoria)
    : Formularz(UkladTestu::Klient, UkladTestu::ZasiegKontrolek),
      zestaw_(kategoria.Zaladuj()),
      stan_(zestaw_, *this) {
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  move(UkladTestu::PierwszaPozycja(kategoria));

  QWidget* k = Klient();
  tekstdobrze = Etykieta(k, "tekstdobrze", QStringLiteral("dobrze"), UkladTestu::tekstdobrze);
  tekstzle = Etykieta(k, "tekstzle", QStringLiteral("źle"), UkladTestu::tekstzle);
  tekstczas = Etykieta(k, "tekstczas", QStringLiteral("czas"), UkladTestu::tekstczas);

  // Created in the window's tab order, which the arrow keys follow.
  PanelOdpowiedz1 = PanelOdpowiedzi(k, "PanelOdpowiedz1", UkladTestu::PanelOdpowiedz1);
  PanelOdpowiedz2 = PanelOdpowiedzi(k, "PanelOdpowiedz2", UkladTestu::PanelOdpowiedz2);
  PanelOdpowiedz3 = PanelOdpowiedzi(k, "PanelOdpowiedz3", UkladTestu::PanelOdpowiedz3);
  PanelDobrze = PanelLicznika(k, "PanelDobrze", UkladTestu::PanelDobrze, Kolory::clLime);
  PanelZle = PanelLicznika(k, "PanelZle", UkladTestu::PanelZle, Kolory::clRed);
  OdPoczatku = NowyPrzycisk(k, "OdPoczatku", QStringLiteral("Od Początku"), UkladTestu::OdPoczatku);
  ZakonczTest =
      NowyPrzycisk(k, "ZakonczTest", QStringLiteral("Zakończ Test"), UkladTestu::ZakonczTest);
  for (int n = 1; n <= LiczbaPytan; ++n) {
    pasek_[n - 1] = NowyPanel(k, QStringLiteral("PanelPyt%1").arg(n), UkladTestu::PanelPyt(n),
                              Kolory::clWhite, true);
    pasek_[n - 1]->UstawTekst(QString::number(n));
  }
  PanelPytanie = NowyPanel(k, QStringLiteral("PanelPytanie"), UkladTestu::PanelPytanie(kategoria),
                           Kolory::clCream, true);
  PanelSekundy =
      NowyPanel(k, QStringLiteral("PanelSekundy"), UkladTestu::PanelSekundy, Kolory::clAqua, true);
  PanelSekundy->UstawTekst(QStringLiteral("0"));
  // A screen reader names each counter by its label and its value: "dobrze 3".
  tekstdobrze->setBuddy(PanelDobrze);
  tekstzle->setBuddy(PanelZle);
  tekstczas->setBuddy(PanelSekundy);

  QList<QWidget*> kolejnosc{PanelOdpowiedz1, PanelOdpowiedz2, PanelOdpowiedz3, PanelDobrze,
                            PanelZle,        OdPoczatku,      ZakonczTest};
  for (Panel* komorka : pasek_) kolejnosc << komorka;
  kolejnosc << PanelPytanie << PanelSekundy;
  UstawKolejnoscTabulacji(kolejnosc);
  OdPoczatku->setFocus();

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);
  Timer1->setTimerType(Qt::PreciseTimer);

  connect(PanelOdpowiedz1, &Panel::Klik, this, &Ttest::PanelOdpowiedz1Click);
  connect(PanelOdpowiedz2, &Panel::Klik, this, &Ttest::PanelOdpowiedz2Click);
  connect(PanelOdpowiedz3, &Panel::Klik, this, &Ttest::PanelOdpowiedz3Click);
  connect(OdPoczatku, &QPushButton::clicked, this, &Ttest::OdPoczatkuClick);
  connect(ZakonczTest, &QPushButton::clicked, this, &Ttest::ZakonczTestClick);
  connect(Timer1, &QTimer::timeout, this, &Ttest::Timer1Timer);
  connect(this, &Formularz::Zamykany, this, &Ttest::FormClose);
  connect(PanelOdpowiedz1, &Panel::RuchMyszy, this, &Ttest::PanelOdpowiedz1MouseMove);
  connect(PanelOdpowiedz2, &Panel::RuchMyszy, this, &Ttest::PanelOdpowiedz2MouseMove);
  connect(PanelOdpowiedz3, &Panel::RuchMyszy, this, &Ttest::PanelOdpowiedz3MouseMove);
  connect(Klient(), &Powierzchnia::RuchMyszy, this, &Ttest::FormMouseMove);

  FormCreate();
  connect(&CzytnikEkranu::Program(), &CzytnikEkranu::Zmiana, this, &Ttest::DlaCzytnika);
  DlaCzytnika(CzytnikEkranu::Program().Aktywny());
}

void Ttest::DlaCzytnika(bool aktywny) {
  for (Panel* odpowiedz : {PanelOdpowiedz1, PanelOdpowiedz2, PanelOdpowiedz3}) {
    odpowiedz->UstawWyborKlawiszem(aktywny);
  }
  if (aktywny && !ogloszenie_) ogloszenie_ = new OgloszenieCzytnika(Klient());
  komentarz_.Porzuc();
}

bool Ttest::CzytnikSlucha() const { return ogloszenie_ && CzytnikEkranu::Program().Aktywny(); }

// Told once the running event is over, so that a whole answer is told at once; a window that is
// not active yet waits until it is, so that the reader has said its caption first.
void Ttest::ZaplanujKomentarz() {
  if (!CzytnikSlucha() || komentarzZaplanowany_) return;
  komentarzZaplanowany_ = true;
  QTimer::singleShot(0, this, [this] {
    komentarzZaplanowany_ = false;
    if (isActiveWindow()) PowiedzKomentarz();
  });
}

void Ttest::PowiedzKomentarz() {
  if (!CzytnikSlucha() || komentarz_.Pusty()) return;
  ogloszenie_->Oglos(komentarz_.Zabierz());
  if (nowaProba_) {
    nowaProba_ = false;
    PanelOdpowiedz1->setFocus();
  }
}

// Each opening begins an attempt at question 1: the focus on its first answer, the question told.
void Ttest::showEvent(QShowEvent* zdarzenie) {
  Formularz::showEvent(zdarzenie);
  komentarz_.Porzuc();
  if (!CzytnikSlucha()) return;
  komentarz_.Pytanie(PanelPytanie->Tekst(), {PanelOdpowiedz1->Tekst(), PanelOdpowiedz2->Tekst(),
                                             PanelOdpowiedz3->Tekst()});
  PanelOdpowiedz1->setFocus();
}

void Ttest::hideEvent(QHideEvent* zdarzenie) {
  Formularz::hideEvent(zdarzenie);
  komentarz_.Porzuc();
  nowaProba_ = false;
}

void Ttest::changeEvent(QEvent* zdarzenie) {
  Formularz::changeEvent(zdarzenie);
  if (zdarzenie->type() == QEvent::ActivationChange && isActiveWindow()) PowiedzKomentarz();
}

void Ttest::FormCreate() {
  stan_.Rozpocznij();
  Timer1->stop();
}

void Ttest::PanelOdpowiedz1Click() { Odpowiedz(1); }
void Ttest::PanelOdpowiedz2Click() { Odpowiedz(2); }
void Ttest::PanelOdpowiedz3Click() { Odpowiedz(3); }

// An answer's pixels reach the screen before its caption: on X11 a new caption goes to the server
// at once and makes the window manager redraw the title bar, which the server would draw before
// the question. So the caption waits while the rules answer, the repaint they asked for is done,
// and then the caption is set, all before the click returns.
void Ttest::Odpowiedz(int odpowiedz) {
  odpowiada_ = true;
  stan_.WybierzOdpowiedz(odpowiedz);
  odpowiada_ = false;
  if (naglowek_.isNull()) return;
  // Sent, not taken from the queue: sendPostedEvents would put whatever the repaint posts behind
  // the next texts' layouts, queued at low priority.
  QEvent odswiez(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(this, &odswiez);
  setWindowTitle(std::exchange(naglowek_, QString()));
}
void Ttest::OdPoczatkuClick() { stan_.ZacznijOdPoczatku(); }
void Ttest::ZakonczTestClick() { stan_.Zakoncz(); }
void Ttest::Timer1Timer() { stan_.Tik(); }
void Ttest::FormClose() { stan_.OknoZamkniete(); }

void Ttest::PanelOdpowiedz1MouseMove() { PanelOdpowiedz1->UstawKolor(Kolory::clCream); }
void Ttest::PanelOdpowiedz2MouseMove() { PanelOdpowiedz2->UstawKolor(Kolory::clCream); }
void Ttest::PanelOdpowiedz3MouseMove() { PanelOdpowiedz3->UstawKolor(Kolory::clCream); }
void Ttest::FormMouseMove() { PrzywrocOdpowiedzi(); }

void Ttest::PokazPytanie(int nr, const Pytanie& pytanie) {
  komentarz_.Pytanie(
      QString::fromStdString(pytanie.Tresc),
      {QString::fromStdString(pytanie.Odpowiedz1), QString::fromStdString(pytanie.Odpowiedz2),
       QString::fromStdString(pytanie.Odpowiedz3)});
  ZaplanujKomentarz();
  const QString naglowek = QString::fromStdString(zestaw_.Naglowek()) + QString::number(nr) + u'/' +
                           QString::number(LiczbaPytan);
  if (odpowiada_) {
    naglowek_ = naglowek;
  } else {
    setWindowTitle(naglowek);
  }
  PanelPytanie->UstawTekst(QString::fromStdString(pytanie.Tresc));
  PanelOdpowiedz1->UstawTekst(QString::fromStdString(pytanie.Odpowiedz1));
  PanelOdpowiedz2->UstawTekst(QString::fromStdString(pytanie.Odpowiedz2));
  PanelOdpowiedz3->UstawTekst(QString::fromStdString(pytanie.Odpowiedz3));
  // The question that comes next (after the tenth, the first again) is laid out while this one
  // is read, so that an answer only draws.
  const Pytanie& nastepne = zestaw_.PytanieNr(nr % LiczbaPytan + 1);
  PanelPytanie->PrzygotujTekst(QString::fromStdString(nastepne.Tresc));
  PanelOdpowiedz1->PrzygotujTekst(QString::fromStdString(nastepne.Odpowiedz1));
  PanelOdpowiedz2->PrzygotujTekst(QString::fromStdString(nastepne.Odpowiedz2));
  PanelOdpowiedz3->PrzygotujTekst(QString::fromStdString(nastepne.Odpowiedz3));
}

void Ttest::PokazLiczniki(int dobrze, int zle) {
  komentarz_.Liczniki(dobrze, zle);
  ZaplanujKomentarz();
  PanelDobrze->UstawTekst(QString::number(dobrze));
  PanelZle->UstawTekst(QString::number(zle));
  // Either counts up with the next answer.
  PanelDobrze->PrzygotujTekst(QString::number(dobrze + 1));
  PanelZle->PrzygotujTekst(QString::number(zle + 1));
}

void Ttest::PokazSekundy(int sekundy) { PanelSekundy->UstawTekst(QString::number(sekundy)); }

void Ttest::ZaznaczPytanie(int nr, bool poprawna) {
  Panel* komorka = pasek_.at(static_cast<std::size_t>(nr - 1));
  komorka->UstawKolor(poprawna ? Kolory::clLime : Kolory::clRed);
  OpiszKomorke(komorka, nr, poprawna ? QStringLiteral("dobrze") : QStringLiteral("źle"));
  komentarz_.Werdykt(poprawna);
  ZaplanujKomentarz();
}

void Ttest::WybielPasek() {
  for (int n = 1; n <= LiczbaPytan; ++n) {
    Panel* komorka = pasek_[static_cast<std::size_t>(n - 1)];
    komorka->UstawKolor(Kolory::clWhite);
    OpiszKomorke(komorka, n, QStringLiteral("bez odpowiedzi"));
  }
}

bool Ttest::UstawZegar(bool wlaczony) {
  if (!wlaczony) {
    Timer1->stop();
    return true;
  }
  if (UruchomZegar(Timer1)) return true;
  PokazWiadomosc(QStringLiteral("Not enough timers available"));
  return false;
}

void Ttest::PrzywrocOdpowiedzi() {
  PanelOdpowiedz1->UstawKolor(Kolory::clSkyBlue);
  PanelOdpowiedz2->UstawKolor(Kolory::clSkyBlue);
  PanelOdpowiedz3->UstawKolor(Kolory::clSkyBlue);
}

// The last answer is told before the box comes up, which the reader reads itself.
void Ttest::PokazKomunikat(const std::string& tekst, std::function<void()> poZamknieciu) {
  PowiedzKomentarz();
  PokazWiadomosc(QString::fromStdString(tekst), this,
                 [this, poZamknieciu = std::move(poZamknieciu)] {
                   nowaProba_ = CzytnikSlucha();
                   poZamknieciu();
                 });
}

// The rules finish the running operation first; only then does the window close and run
// OknoZamkniete. Of the attempt that starts meanwhile nothing is told.
void Ttest::ZamknijOkno() {
  komentarz_.Porzuc();
  QTimer::singleShot(0, this, &Ttest::close);
}
