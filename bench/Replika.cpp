/*
 * Builds a main window, six test windows and an author window from plain Qt widgets, with the
 * layouts, colours and question sets of the application. ReplikaProgramu creates them all once and
 * connects the main window's buttons to exec on the finished dialogs. In a test window, panel
 * clicks, button clicks and timer ticks go to a StanTestu object, which is handed the window
 * itself and can drive its texts, colours and timer through the overridden methods. That object is
 * therefore made last, when the widgets it may touch exist. Panels report through two callbacks,
 * and their colour changes pass through UstawKolor, which drops repeats.
 */
#include "bench/Replika.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "DaneAutora.h"
#include "app/authorwindow/UkladAutora.h"
#include "app/forms/Kolory.h"
#include "app/forms/Komunikat.h"
#include "app/mainwindow/UkladGlownego.h"
#include "app/platforma/CzcionkaOkna.h"
#include "app/quizwindow/UkladTestu.h"
#include "quiz/ZestawyPytan.h"

namespace {

// A plain child widget paints no background of its own, so the palette colour shows only with
// autoFillBackground on.
void UstawTlo(QWidget* w, const QColor& kolor) {
  QPalette paleta = w->palette();
  paleta.setColor(QPalette::Window, kolor);
  w->setPalette(paleta);
  w->setAutoFillBackground(true);
}

// A window's client area in a scroll area, as a sizeable window of the old forms scrolls.
QWidget* KlientWPrzewijaniu(QWidget* okno, QSize rozmiar, QSize zasieg, const QColor& kolor,
                            QMenuBar* menu = nullptr) {
  auto* uklad = new QVBoxLayout(okno);
  uklad->setContentsMargins(0, 0, 0, 0);
  if (menu) uklad->setMenuBar(menu);
  auto* przewijanie = new QScrollArea(okno);
  przewijanie->setFrameShape(QFrame::NoFrame);
  przewijanie->setFocusPolicy(Qt::NoFocus);
  // Together with the minimum size set on the client below, this lets the client grow with the
  // window but not shrink below zasieg; in a smaller window scroll bars appear instead.
  przewijanie->setWidgetResizable(true);
  auto* klient = new QWidget;
  klient->setMinimumSize(zasieg);
  UstawTlo(klient, kolor);
  przewijanie->setWidget(klient);
  uklad->addWidget(przewijanie);
  int wysokoscMenu = 0;
  // rozmiar is the client area alone, so the menu's height is added to the window: a client 400
  // high under a menu 22 high needs a window of 422. The height is asked for at the given width
  // because a narrow menu bar may wrap; a negative answer means that height does not depend on
  // width, and the size hint serves instead.
  if (menu) {
    wysokoscMenu = menu->heightForWidth(rozmiar.width());
    if (wysokoscMenu < 0) wysokoscMenu = menu->sizeHint().height();
  }
  okno->resize(rozmiar.width(), rozmiar.height() + wysokoscMenu);
  // Set on the window, the font is inherited by the labels later added to the client, unless they
  // set their own.
  okno->setFont(CzcionkaOkna());
  return klient;
}

// The parent owns the button. Its place is fixed by miejsce, in the parent's coordinates, whatever
// the length of the caption. In a dialog autoDefault makes Enter press the button that has the
// focus.
QPushButton* StockowyPrzycisk(QWidget* rodzic, const char* nazwa, const QString& napis,
                              QRect miejsce) {
  auto* p = new QPushButton(napis, rodzic);
  p->setObjectName(QLatin1String(nazwa));
  p->setGeometry(miejsce);
  p->setCursor(Qt::PointingHandCursor);
  p->setFont(CzcionkaOkna());
  p->setAutoDefault(true);
  return p;
}

QLabel* Etykieta(QWidget* rodzic, const QString& tekst, QRect miejsce) {
  auto* e = new QLabel(tekst, rodzic);
  e->setGeometry(miejsce);
  return e;
}

}  // namespace

ReplikaPanelu::ReplikaPanelu(QWidget* rodzic, const QString& nazwa, QRect miejsce,
                             const QColor& kolor, bool wewnetrznyBevel)
    : QLabel(rodzic) {
  setObjectName(nazwa);
  setAlignment(Qt::AlignCenter);
  // Without tracking, move events come only while a button is held, and PoRuchu would miss plain
  // hovering.
  setMouseTracking(true);
  if (wewnetrznyBevel) {
    // The raised outer bevel is a frame of its own around the sunken label.
    zewnetrzny_ = new QFrame(rodzic);
    zewnetrzny_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    zewnetrzny_->setLineWidth(1);
    zewnetrzny_->setGeometry(miejsce);
    // The frame takes the place given and the label moves inside it, one pixel in on each side: a
    // place of 100 by 30 leaves a label of 98 by 28 at (1, 1). setParent hides a widget, so the
    // panel has to be built before its window is shown, or it would need a show() of its own.
    setParent(zewnetrzny_);
    setGeometry(1, 1, miejsce.width() - 2, miejsce.height() - 2);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
  } else {
    setGeometry(miejsce);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
  }
  setLineWidth(1);
  UstawKolor(kolor);
}

// PoRuchu asks for the same colour on each mouse move, so a repeat returns before touching the
// palette and causes no repaint. The autoFillBackground test lets the first call through even when
// the inherited palette already has that colour. The outer frame, where there is one, follows the
// label.
void ReplikaPanelu::UstawKolor(const QColor& kolor) {
  if (autoFillBackground() && palette().color(QPalette::Window) == kolor) return;
  UstawTlo(this, kolor);
  if (zewnetrzny_) UstawTlo(zewnetrzny_, kolor);
}

void ReplikaPanelu::mousePressEvent(QMouseEvent* zdarzenie) {
  if (zdarzenie->button() == Qt::LeftButton) wcisniety_ = true;
}

// A click counts only if the left button went down on this panel and comes up inside it; releasing
// outside cancels it. The flag is cleared before the callback, so whatever the callback runs finds
// the panel already released.
void ReplikaPanelu::mouseReleaseEvent(QMouseEvent* zdarzenie) {
  if (zdarzenie->button() != Qt::LeftButton || !wcisniety_) return;
  wcisniety_ = false;
  if (rect().contains(zdarzenie->position().toPoint()) && PoKliknieciu) PoKliknieciu();
}

void ReplikaPanelu::mouseMoveEvent(QMouseEvent*) {
  if (PoRuchu) PoRuchu();
}

// Set numbers start at 1, so set 1 is Kategorie[0]; a number outside the table makes at() throw
// std::out_of_range.
ReplikaTestu::ReplikaTestu(int nrZestawu)
    : zestaw_(Kategorie.at(static_cast<std::size_t>(nrZestawu - 1)).Zaladuj()) {
  const Kategoria& kategoria = Kategorie.at(static_cast<std::size_t>(nrZestawu - 1));
  QWidget* k = KlientWPrzewijaniu(this, UkladTestu::Klient, UkladTestu::ZasiegKontrolek,
                                  Kolory::clMoneyGreen);
  move(UkladTestu::PierwszaPozycja(kategoria));
  Etykieta(k, QStringLiteral("dobrze"), UkladTestu::tekstdobrze);
  Etykieta(k, QStringLiteral("źle"), UkladTestu::tekstzle);
  Etykieta(k, QStringLiteral("czas"), UkladTestu::tekstczas);
  const QRect odpowiedzi[] = {UkladTestu::PanelOdpowiedz1, UkladTestu::PanelOdpowiedz2,
                              UkladTestu::PanelOdpowiedz3};
  for (int i = 0; i < 3; ++i) {
    auto* panel = new ReplikaPanelu(k, QStringLiteral("PanelOdpowiedz%1").arg(i + 1), odpowiedzi[i],
                                    Kolory::clSkyBlue, false);
    panel->setCursor(Qt::PointingHandCursor);
    // The callbacks look stan_ up when they run, not now, so they can be wired before it is
    // created at the end of the constructor. Answers are numbered from 1: panel 0 reports answer
    // 1.
    panel->PoKliknieciu = [this, i] { stan_->WybierzOdpowiedz(i + 1); };
    panel->PoRuchu = [panel] { panel->UstawKolor(Kolory::clCream); };
    odpowiedzi_[static_cast<std::size_t>(i)] = panel;
  }
  const QFont licznik = CzcionkaOkna(16, true);
  dobrze_ = new ReplikaPanelu(k, QStringLiteral("PanelDobrze"), UkladTestu::PanelDobrze,
                              Kolory::clLime, true);
  zle_ =
      new ReplikaPanelu(k, QStringLiteral("PanelZle"), UkladTestu::PanelZle, Kolory::clRed, true);
  dobrze_->setFont(licznik);
  zle_->setFont(licznik);
  QPushButton* odPoczatku =
      StockowyPrzycisk(k, "OdPoczatku", QStringLiteral("Od Początku"), UkladTestu::OdPoczatku);
  QPushButton* zakoncz =
      StockowyPrzycisk(k, "ZakonczTest", QStringLiteral("Zakończ Test"), UkladTestu::ZakonczTest);
  for (int n = 0; n < LiczbaPytan; ++n) {
    pasek_[static_cast<std::size_t>(n)] =
        new ReplikaPanelu(k, QStringLiteral("PanelPyt%1").arg(n + 1), UkladTestu::PanelPyt(n + 1),
                          Kolory::clWhite, true);
    pasek_[static_cast<std::size_t>(n)]->setText(QString::number(n + 1));
  }
  pytanie_ = new ReplikaPanelu(k, QStringLiteral("PanelPytanie"),
                               UkladTestu::PanelPytanie(kategoria), Kolory::clCream, true);
  sekundy_ = new ReplikaPanelu(k, QStringLiteral("PanelSekundy"), UkladTestu::PanelSekundy,
                               Kolory::clAqua, true);
  sekundy_->setText(QStringLiteral("0"));
  // Given before the window is shown, the focus is remembered and takes effect when the window
  // becomes active.
  odPoczatku->setFocus();
  zegar_ = new QTimer(this);
  zegar_->setInterval(1000);
  connect(zegar_, &QTimer::timeout, this, [this] { stan_->Tik(); });
  connect(odPoczatku, &QPushButton::clicked, this, [this] { stan_->ZacznijOdPoczatku(); });
  connect(zakoncz, &QPushButton::clicked, this, [this] { stan_->Zakoncz(); });
  // StanTestu receives this window and may call its methods from Rozpocznij on, so the panels, the
  // strip and zegar_ must all be in place by here.
  stan_ = std::make_unique<StanTestu>(zestaw_, *this);
  stan_->Rozpocznij();
}

ReplikaTestu::~ReplikaTestu() = default;

// nr counts from 1 and goes into the title after the set's heading: question 3 gives "3/" followed
// by LiczbaPytan.
void ReplikaTestu::PokazPytanie(int nr, const Pytanie& pytanie) {
  setWindowTitle(QString::fromStdString(zestaw_.Naglowek()) + QString::number(nr) + u'/' +
                 QString::number(LiczbaPytan));
  pytanie_->setText(QString::fromStdString(pytanie.Tresc));
  odpowiedzi_[0]->setText(QString::fromStdString(pytanie.Odpowiedz1));
  odpowiedzi_[1]->setText(QString::fromStdString(pytanie.Odpowiedz2));
  odpowiedzi_[2]->setText(QString::fromStdString(pytanie.Odpowiedz3));
}

void ReplikaTestu::PokazLiczniki(int dobrze, int zle) {
  dobrze_->setText(QString::number(dobrze));
  zle_->setText(QString::number(zle));
}

void ReplikaTestu::PokazSekundy(int sekundy) { sekundy_->setText(QString::number(sekundy)); }

// nr counts from 1, so question 1 colours pasek_[0]. A nr of 0 wraps to a huge index, and at()
// throws instead of writing outside the strip.
void ReplikaTestu::ZaznaczPytanie(int nr, bool poprawna) {
  pasek_.at(static_cast<std::size_t>(nr - 1))
      ->UstawKolor(poprawna ? Kolory::clLime : Kolory::clRed);
}

void ReplikaTestu::WybielPasek() {
  for (ReplikaPanelu* komorka : pasek_) komorka->UstawKolor(Kolory::clWhite);
}

// Starting a timer that already runs restarts its interval, so the next tick comes a full second
// after the call. The result is true in both cases.
bool ReplikaTestu::UstawZegar(bool wlaczony) {
  if (wlaczony) {
    zegar_->start();
  } else {
    zegar_->stop();
  }
  return true;
}

// Takes back the cream that hovering gives; panels that are still sky blue are skipped by
// UstawKolor.
void ReplikaTestu::PrzywrocOdpowiedzi() {
  for (ReplikaPanelu* panel : odpowiedzi_) panel->UstawKolor(Kolory::clSkyBlue);
}

// poZamknieciu runs in the same call, as soon as PokazWiadomosc returns. It must hold a callable,
// since an empty std::function throws when called.
void ReplikaTestu::PokazKomunikat(const std::string& tekst, std::function<void()> poZamknieciu) {
  PokazWiadomosc(QString::fromStdString(tekst));
  poZamknieciu();
}

// The zero timer puts the closing off until control is back in the event loop, so the caller
// finishes its work while the dialog is still open. With this as the receiver, the call is dropped
// if the window is destroyed first.
void ReplikaTestu::ZamknijOkno() { QTimer::singleShot(0, this, &QDialog::reject); }

// stan_ is told first, while the dialog is still open; the base handler then rejects the dialog,
// which ends its exec.
void ReplikaTestu::closeEvent(QCloseEvent* zdarzenie) {
  stan_->OknoZamkniete();
  QDialog::closeEvent(zdarzenie);
}

ReplikaGlownego::ReplikaGlownego() {
  setWindowTitle(QStringLiteral("Trofeusz"));
  // Made without a parent; setMenuBar in KlientWPrzewijaniu hands it to the window.
  auto* menu = new QMenuBar;
  autor_ = menu->addAction(QStringLiteral("&Autor"));
  menu->addAction(QStringLiteral("&Program"));
  QWidget* k = KlientWPrzewijaniu(this, UkladGlownego::Klient, UkladGlownego::ZasiegKontrolek,
                                  Kolory::clMoneyGreen, menu);
  move(UkladGlownego::PierwszaPozycja);
  // Created before the buttons, the picture lies beneath them, as later siblings are stacked on
  // top. If the image cannot be read the label stays empty and the client's green shows through.
  auto* tlo = new QLabel(k);
  QFile plik(QStringLiteral(":/assets/tlo.jpg"));
  if (plik.open(QIODevice::ReadOnly))
    tlo->setPixmap(QPixmap::fromImage(QImage::fromData(plik.readAll(), "JPEG")));
  tlo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  tlo->setGeometry(k->rect());
  // n is a set number from 1. The length is passed along because a string_view need not end in a
  // null character.
  auto napis = [](int n) {
    const std::string_view s = Kategorie.at(static_cast<std::size_t>(n - 1)).NapisPrzycisku;
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
  };
  QPushButton* koniec =
      StockowyPrzycisk(k, "koniec", QStringLiteral("Koniec Programu"), UkladGlownego::koniec);
  // The array runs in button order while the captions go by set: 1, 4, 3, 5, 2, 6. The same order
  // stands in zestawy in Otwieraj; changing one without the other would make a button open a set
  // other than the one it names.
  kategorie_ = {StockowyPrzycisk(k, "BitBtn1", napis(1), UkladGlownego::BitBtn1),
                StockowyPrzycisk(k, "BitBtn2", napis(4), UkladGlownego::BitBtn2),
                StockowyPrzycisk(k, "BitBtn3", napis(3), UkladGlownego::BitBtn3),
                StockowyPrzycisk(k, "BitBtn4", napis(5), UkladGlownego::BitBtn4),
                StockowyPrzycisk(k, "BitBtn5", napis(2), UkladGlownego::BitBtn5),
                StockowyPrzycisk(k, "BitBtn6", napis(6), UkladGlownego::BitBtn6)};
  koniec->setFocus();
  connect(koniec, &QPushButton::clicked, this, &QWidget::close);
}

// testy is indexed by set number less one. For the second button i is 1, zestawy[1] is 4, and
// testy[3] is opened, the set whose caption napis(4) gave. The dialogs are not owned here; Qt
// drops a connection when either end is destroyed.
void ReplikaGlownego::Otwieraj(const std::array<ReplikaTestu*, 6>& testy, QDialog* autor) {
  // BitBtn1 … BitBtn6 open the sets 1, 4, 3, 5, 2, 6.
  constexpr int zestawy[6] = {1, 4, 3, 5, 2, 6};
  for (int i = 0; i < 6; ++i) {
    QDialog* okno = testy.at(static_cast<std::size_t>(zestawy[i] - 1));
    connect(kategorie_.at(static_cast<std::size_t>(i)), &QPushButton::clicked, okno,
            &QDialog::exec);
  }
  // exec runs an event loop of its own. Queued, it starts only after the menu has finished
  // handling the triggered action.
  connect(autor_, &QAction::triggered, autor, &QDialog::exec, Qt::QueuedConnection);
}

ReplikaAutora::ReplikaAutora() {
  setWindowTitle(QStringLiteral("Autor programu"));
  // A zero range sets no minimum on the client; the window's size is fixed just below, so the
  // layout always has the same room.
  QWidget* k = KlientWPrzewijaniu(this, UkladAutora::Rozmiar, {0, 0}, Kolory::clCream);
  setFixedSize(UkladAutora::Rozmiar);
  move(UkladAutora::PierwszaPozycja);
  const auto dane = [](const char* tekst) { return QString::fromUtf8(tekst); };
  const std::pair<QPoint, QString> etykiety[] = {
      {UkladAutora::Label1,
       QStringLiteral("Autorem programu jest ") + dane(DaneAutora::ImieNazwisko)},
      {UkladAutora::Label2, QStringLiteral("adres: ") + dane(DaneAutora::Adres)},
      {UkladAutora::Label3, QStringLiteral("e-mail: ") + dane(DaneAutora::Email)},
      {UkladAutora::Label4, QStringLiteral(" ") + dane(DaneAutora::Strona1)},
      {UkladAutora::Label5, dane(DaneAutora::Strona2)},
      {UkladAutora::Label6, dane(DaneAutora::Strona3)}};
  for (const auto& [miejsce, napis] : etykiety) {
    // Only the position is given; adjustSize below sets the size from the text, so it must come
    // after the text format is chosen.
    QLabel* e = Etykieta(k, napis, QRect(miejsce, QSize()));
    // The default format guesses, and could take text containing tags for rich text.
    e->setTextFormat(Qt::PlainText);
    e->setAutoFillBackground(true);
    e->adjustSize();
  }
  auto* zdjecie = new QLabel(k);
  zdjecie->setGeometry(UkladAutora::Image1);
}

// testy[i] holds set i + 1, the order Otwieraj relies on. The unique_ptr members keep ownership
// and wskazniki only lends the addresses; Otwieraj comes last because it connects to dialogs that
// must already exist.
ReplikaProgramu::ReplikaProgramu() : glowne(std::make_unique<ReplikaGlownego>()) {
  std::array<ReplikaTestu*, 6> wskazniki{};
  for (int i = 0; i < 6; ++i) {
    testy.at(static_cast<std::size_t>(i)) = std::make_unique<ReplikaTestu>(i + 1);
    wskazniki.at(static_cast<std::size_t>(i)) = testy.at(static_cast<std::size_t>(i)).get();
  }
  autor = std::make_unique<ReplikaAutora>();
  glowne->Otwieraj(wskazniki, autor.get());
}
