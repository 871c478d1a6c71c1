// A seeded monkey over the program's eight windows, as start-up creates them: real QTest events
// through the window system (so a window under a modal one takes none of them), every
// end-of-attempt box dismissed at random by OK, Enter, Esc or its close box, and after every event
// a look at what a user sees — which window is modal, every quiz window's caption, texts, strip,
// counters, seconds, clock, hover colours and focus — against a small model of what the events so
// far imply. The events: answer clicks, double-clicks, presses released off the panel, "Od
// Początku", "Zakończ Test", the close box, Tab, Shift+Tab, the arrows, Enter, Space and Esc,
// seconds, mouse moves over panels, labels and the bare surface, clicks on the blocked main
// window, and in the main window its six buttons, "Autor", "Program" and, last, the end.
//
// The run is one chain of events, each chosen by a step that zero-interval timers call from
// whatever event loop is innermost: an event that opens a modal window or a box blocks inside
// that window's loop, and the next steps run there. The clock never ticks by itself (its real
// ticks are filtered out); a "second" event delivers Timer1's tick, as the system delivers it
// and so through its timeout signal, only while the clock runs.
//
//   TROFEUSZ_MALPA_ZIARNO=N      replay the run of seed N (default: a new seed, printed); CTest
//                                runs a fixed list of seeds (CMakeLists.txt)
//   TROFEUSZ_MALPA_ZDARZENIA=N   drive N events (default 10000; long mode: 100000 or more)
//   TROFEUSZ_MALPA_SLAD=1        print every event as it is driven
// A failure prints the seed, the event number, the last events and both screens, and ends the
// process; rerunning with that seed replays the same events up to the same failure.
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <random>
#include <vector>

#include "../quizwindow/Obserwator.h"
#include "app/authorwindow/Tmorvi.h"
#include "app/forms/Przycisk.h"
#include "app/mainwindow/Ttesty.h"
#include "app/startup/Aplikacja.h"
#include "tests/app/Pomocnicze.h"
#include "tests/fakty/Komunikaty.h"
#include "tests/fakty/Uklad.h"

namespace {

QString Tekst(std::string_view t) { return QString::fromUtf8(t.data(), qsizetype(t.size())); }

// The quiz window's layout, from the table of laid-out rectangles (client coordinates).
const QRect PanelOdpowiedzi[3] = {MiejsceKontrolki(UkladQuizu(1), "PanelOdpowiedz1"),
                                  MiejsceKontrolki(UkladQuizu(1), "PanelOdpowiedz2"),
                                  MiejsceKontrolki(UkladQuizu(1), "PanelOdpowiedz3")};
const QRect OdPoczatkuRect = MiejsceKontrolki(UkladQuizu(1), "OdPoczatku");
const QRect ZakonczTestRect = MiejsceKontrolki(UkladQuizu(1), "ZakonczTest");
// Everything else on the surface of window wariant (0 for test … 5 for test6) that takes no part
// in hovering.
std::vector<QRect> InneKontrolki(int wariant) {
  std::vector<QRect> r;
  for (const Miejsce& m : UkladQuizu(wariant + 1))
    if (!m.nazwa.startsWith(QLatin1String("PanelOdpowiedz"))) r.push_back(m.prostokat);
  return r;
}

// The main window's buttons and the quiz window each opens.
struct PrzyciskKategorii {
  const char* nazwa;
  int okno;  // 0 for test, 1 for test2 … 5 for test6
};
constexpr PrzyciskKategorii Kategorii[LiczbaZestawow] = {
    {"BitBtn1", 0}, {"BitBtn5", 1}, {"BitBtn3", 2}, {"BitBtn2", 3}, {"BitBtn4", 4}, {"BitBtn6", 5}};

QPushButton* PrzyciskGlowny(const char* nazwa) { return Kontrolka<QPushButton>(testy, nazwa); }
QMenuBar* MainMenu1() { return Kontrolka<QMenuBar>(testy, "MainMenu1"); }
QAction* Polecenie(const char* nazwa) { return Kontrolka<QAction>(testy, nazwa); }

// What the model holds of one quiz window: the rules' state as the events imply it, and the
// hover colours of its answer panels, which outlive a close since the window is only hidden.
struct ModelOkna {
  int nr = 1;
  int dobrze = 0;
  int sekundy = 0;
  bool zegar = false;
  QString pasek = QStringLiteral("WWWWWWWWWW");
  QString najechanie = QStringLiteral("BBB");
  bool pudlo = false;  // the end-of-attempt box stands over the finished attempt
  int fokus = 5;       // the control with the focus, by its place in the tab order: "Od Początku"

  void DoStartu() {
    nr = 1;
    dobrze = 0;
    sekundy = 0;
    zegar = false;
    pasek = QStringLiteral("WWWWWWWWWW");
  }
};

enum class Modalne { Brak, Quiz, Autor, Notka, Koniec };

// The quiz window's tab order: Tab and Shift+Tab stop only at the two push buttons,
// 5 and 6; the arrow keys step through all nineteen, wrapping round.
constexpr int Kontrolek = 19, OdPoczatkuNr = 5, ZakonczTestNr = 6;
QWidget* WKolejnosci(const Ttest* o, int i) {
  static const char* const nazwy[Kontrolek] = {
      "PanelOdpowiedz1", "PanelOdpowiedz2", "PanelOdpowiedz3", "PanelDobrze", "PanelZle",
      "OdPoczatku",      "ZakonczTest",     "PanelPyt1",       "PanelPyt2",   "PanelPyt3",
      "PanelPyt4",       "PanelPyt5",       "PanelPyt6",       "PanelPyt7",   "PanelPyt8",
      "PanelPyt9",       "PanelPyt10",      "PanelPytanie",    "PanelSekundy"};
  return Kontrolka(o, QLatin1String(nazwy[i]));
}

Ekran Oczekiwany(const ModelOkna& m, const ZestawPytan& zestaw) {
  Ekran e;
  if (m.pudlo) {
    e = EkranPytania(zestaw, 10, m.pasek, QString::number(m.dobrze), QString::number(10 - m.dobrze),
                     QString::number(m.sekundy), false);
  } else {
    e = EkranPytania(zestaw, m.nr, m.pasek, QString::number(m.dobrze),
                     QString::number(m.nr - 1 - m.dobrze), QString::number(m.sekundy), m.zegar);
  }
  e.koloryOdpowiedzi = m.najechanie;
  return e;
}

// Eats every tick that the system would deliver to a quiz window's Timer1: the monkey is the
// only clock, so that its model knows every second.
class TylkoNaszeTiki : public QObject {
 public:
  using QObject::QObject;
  bool dostarczam = false;

 protected:
  bool eventFilter(QObject*, QEvent* zdarzenie) override {
    return zdarzenie->type() == QEvent::Timer && !dostarczam;
  }
};

class Malpa : public QObject {
 public:
  Malpa(quint64 ziarno, int zdarzen)
      : ziarno_(ziarno), zdarzen_(zdarzen), los_(ziarno), tiki_(new TylkoNaszeTiki(this)) {
    okna_ = {test, test2, test3, test4, test5, test6};
    for (int i = 0; i < LiczbaZestawow; ++i) {
      zestawy_.push_back(Kategorie[std::size_t(i)].Zaladuj());
      Timer1(*okna_[std::size_t(i)])->installEventFilter(tiki_);
    }
    for (QTimer& krok : kroki_) {
      connect(&krok, &QTimer::timeout, this, &Malpa::Krok);
      krok.setInterval(0);
    }
    connect(&straznik_, &QTimer::timeout, this, &Malpa::Straznik);
    straznik_.setInterval(1000);
  }

  void Start() {
    for (QTimer& krok : kroki_) krok.start();
    straznik_.start();
  }
  int Wykonane() const { return nr_; }

  // The check after the last event, once the program's event loop has ended.
  void SprawdzKoniec() {
    Sprawdz();
    if (testy->isVisible()) Porazka("the main window is still shown", {}, {});
  }

 private:
  int Los(int n) { return int(los_() % std::uint64_t(n)); }
  bool Szansa(int procent) { return Los(100) < procent; }
  QPoint PunktW(const QRect& r) {  // strictly inside, off the edges
    return {r.left() + 1 + Los(r.width() - 2), r.top() + 1 + Los(r.height() - 2)};
  }
  QPoint PunktPowierzchni(int wariant) {
    const auto inne = InneKontrolki(wariant);
    for (;;) {
      const QPoint p{Los(KlientQuizu.width()), Los(KlientQuizu.height())};
      bool wolny = true;
      for (const QRect& r : inne) wolny = wolny && !r.adjusted(-1, -1, 1, 1).contains(p);
      for (const QRect& r : PanelOdpowiedzi) wolny = wolny && !r.adjusted(-1, -1, 1, 1).contains(p);
      if (wolny) return p;
    }
  }

  // A point of a form's client area, in its window's coordinates.
  static QPoint WOknie(Formularz* okno, QPoint p) { return okno->Klient()->mapTo(okno, p); }
  static QPoint SrodekWOknie(QWidget* w, QPoint p) { return w->mapTo(w->window(), p); }

  // Every press comes a full second after the one before, so that only a real double-click is
  // taken for one: QTest's clock stands still while a modal loop runs inside its click.
  void Ruch(QWindow* okno, QPoint p) {
    ostatni_ = okno->mapToGlobal(p);
    QTest::mouseMove(okno, p, 1000);
  }
  void Klik(QWindow* okno, QPoint p) {
    Ruch(okno, p);
    QTest::mouseClick(okno, Qt::LeftButton, {}, p);
  }
  // Whether a point of a window is somewhere else than the pointer: a move that goes nowhere
  // would tell the window nothing.
  bool Gdzieindziej(QWidget* okno, QPoint wOknie) const {
    return okno->mapToGlobal(wOknie) != ostatni_;
  }
  // A point inside r of form okno's client area, away from the pointer, in window coordinates.
  QPoint Wskaz(Formularz* okno, const QRect& r) {
    QPoint p;
    do p = WOknie(okno, PunktW(r));
    while (!Gdzieindziej(okno, p));
    return p;
  }
  void Tik(Ttest* okno) {
    tiki_->dostarczam = true;
    Tyknij(*okno);
    tiki_->dostarczam = false;
  }

  ModelOkna& Biezace() { return model_[std::size_t(otwarte_)]; }

  // A move over the quiz window's surface, by where it lands.
  void PoRuchu(QPoint p) {
    for (int k = 0; k < 3; ++k)
      if (PanelOdpowiedzi[k].contains(p)) {
        Biezace().najechanie[k] = u'C';
        return;
      }
    for (const QRect& r : InneKontrolki(otwarte_))
      if (r.contains(p)) return;
    Biezace().najechanie = QStringLiteral("BBB");
  }

  void PoOdpowiedzi(int k) {
    ModelOkna& m = Biezace();
    const ZestawPytan& z = zestawy_[std::size_t(otwarte_)];
    m.zegar = true;
    const bool dobra = k == z.PytanieNr(m.nr).Dobra;
    m.pasek[m.nr - 1] = dobra ? u'L' : u'R';
    if (dobra) ++m.dobrze;
    if (m.nr < 10) {
      ++m.nr;
      return;
    }
    m.pudlo = true;
    m.zegar = false;
    m.najechanie = QStringLiteral("BBB");
    bezbledna_ = m.dobrze == 10;
    stos_.push_back(Modalne::Koniec);
    ++zakonczone_;
    if (bezbledna_) ++bezbledne_;
  }

  void PoZamknieciuQuizu() {
    Biezace().DoStartu();
    stos_.pop_back();
    otwarte_ = -1;
  }

  int OczekiwanyPoziom() const { return bazowyPoziom_ + int(stos_.size()); }

  void Krok() {
    if (bazowyPoziom_ < 0) bazowyPoziom_ = QThread::currentThread()->loopLevel();
    const int poziom = QThread::currentThread()->loopLevel();
    // Called from inside an event's own processEvents: that event is not over yet.
    if (!akcje_.empty() && poziom <= akcje_.back()) return;
    // What the last event set going is let happen before the next one, as it would at a person's
    // pace: the close that the rules ask for once the running event has returned, and the window
    // system's activation of a window just shown (left for later, it would land on the window
    // after a quick close had hidden it, and move its focus). The steps that run in here wait.
    akcje_.push_back(poziom);
    QCoreApplication::processEvents();
    akcje_.pop_back();
    // A modal loop that has been told to end is on its way out: the event that ended it is over
    // only once the loop has returned (and the rules behind a box have gone on). A loop that
    // never returns stops the run, and the watchdog reports it.
    if (poziom > OczekiwanyPoziom()) {
      petle_ = QStringLiteral("%1 event loops running, the model expects %2")
                   .arg(poziom)
                   .arg(OczekiwanyPoziom());
      return;
    }
    petle_.clear();
    Sprawdz();

    const Modalne gora = stos_.empty() ? Modalne::Brak : stos_.back();
    std::function<void()> zdarzenie;
    switch (gora) {
      case Modalne::Brak:
        zdarzenie = WOknieGlownym();
        break;
      case Modalne::Quiz:
        zdarzenie = WQuizie();
        break;
      case Modalne::Autor:
        zdarzenie = WOknieAutora();
        break;
      case Modalne::Notka:
        zdarzenie = PrzyPudle(false);
        break;
      case Modalne::Koniec:
        zdarzenie = PrzyPudle(true);
        break;
    }
    ++nr_;
    for (QChar c : opis_) slad_ = (slad_ ^ c.unicode()) * 0x100000001b3ull;  // FNV-1a
    if (wypisujSlad_) std::fprintf(stderr, "#%d %s\n", nr_, qPrintable(opis_));
    ostatnie_.push_back(QStringLiteral("#%1 %2").arg(nr_).arg(opis_));
    if (ostatnie_.size() > 12) ostatnie_.pop_front();
    akcje_.push_back(poziom);
    zdarzenie();
    akcje_.pop_back();
  }

  std::function<void()> WOknieGlownym() {
    QWindow* okno = testy->windowHandle();
    if (nr_ >= zdarzen_) {
      koniec_ = true;
      for (QTimer& krok : kroki_) krok.stop();
      if (Szansa(50)) {
        opis_ = QStringLiteral("main: Koniec Programu");
        const QPoint p = Wskaz(testy, PrzyciskGlowny("koniec")->geometry());
        return [this, okno, p] { Klik(okno, p); };
      }
      opis_ = QStringLiteral("main: close box");
      return [okno] { okno->close(); };
    }
    const int co = Los(100);
    if (co < 70) {
      const PrzyciskKategorii& b = Kategorii[Los(LiczbaZestawow)];
      QPushButton* przycisk = PrzyciskGlowny(b.nazwa);
      const QPoint p = Wskaz(testy, przycisk->geometry());
      opis_ = QStringLiteral("main: click %1").arg(QLatin1String(b.nazwa));
      otwarte_ = b.okno;
      ++otwarcia_[std::size_t(b.okno)];
      stos_.push_back(Modalne::Quiz);
      // A fresh attempt is planned perfect now and then, so that perfect attempts come up.
      bezbledny_plan_ = Szansa(30);
      return [this, okno, p] { Klik(okno, p); };
    }
    if (co < 76) {
      opis_ = QStringLiteral("main: menu Autor");
      stos_.push_back(Modalne::Autor);
      ++autor_;
      const QPoint p =
          SrodekWOknie(MainMenu1(), MainMenu1()->actionGeometry(Polecenie("Autor1")).center());
      return [this, okno, p] { Klik(okno, p); };
    }
    if (co < 82) {
      opis_ = QStringLiteral("main: menu Program");
      stos_.push_back(Modalne::Notka);
      ++notki_;
      const QPoint p =
          SrodekWOknie(MainMenu1(), MainMenu1()->actionGeometry(Polecenie("program2")).center());
      return [this, okno, p] { Klik(okno, p); };
    }
    const QPoint p = Wskaz(testy, {0, 0, 454, 360});
    opis_ = QStringLiteral("main: move to %1,%2").arg(p.x()).arg(p.y());
    return [this, okno, p] { Ruch(okno, p); };
  }

  std::function<void()> WQuizie() {
    Ttest* okno = okna_[std::size_t(otwarte_)];
    QWindow* w = okno->windowHandle();
    ModelOkna& m = Biezace();
    const QString gdzie = QStringLiteral("test%1 q%2: ").arg(otwarte_ + 1).arg(m.nr);
    // Past the last event, the window is closed so that the run can end.
    const int co = nr_ >= zdarzen_ ? 96 + Los(4) : Los(100);
    if (co < 48) {
      const int dobra = zestawy_[std::size_t(otwarte_)].PytanieNr(m.nr).Dobra;
      const int k = bezbledny_plan_ || Szansa(75) ? dobra : (dobra + Los(2)) % 3 + 1;
      const QPoint p = Wskaz(okno, PanelOdpowiedzi[k - 1]);
      // A double-click on the tenth answer would need its second click delivered under the
      // box, from inside the box's own loop; there a single click stands for it.
      const bool dwuklik = m.nr < 10 && Szansa(15);
      opis_ = gdzie + QStringLiteral("%1 answer %2 at %3,%4")
                          .arg(dwuklik ? "double-click" : "click")
                          .arg(k)
                          .arg(p.x())
                          .arg(p.y());
      PoRuchu(okno->Klient()->mapFrom(okno, p));
      PoOdpowiedzi(k);
      if (dwuklik) {
        return [this, w, p] {
          Ruch(w, p);
          QTest::mouseDClick(w, Qt::LeftButton, {}, p);
        };
      }
      return [this, w, p] { Klik(w, p); };
    }
    if (co < 53) {
      const int k = Los(3);
      const QPoint p = Wskaz(okno, PanelOdpowiedzi[k]);
      QPoint q;
      do q = Wskaz(okno, {{0, 0}, KlientQuizu});
      while (PanelOdpowiedzi[k].adjusted(-1, -1, 1, 1).contains(okno->Klient()->mapFrom(okno, q)));
      opis_ =
          gdzie +
          QStringLiteral("press on answer %1, release at %2,%3").arg(k + 1).arg(q.x()).arg(q.y());
      // The drag's moves go to the pressed panel, which stays cream.
      m.najechanie[k] = u'C';
      return [this, w, p, q] {
        Ruch(w, p);
        QTest::mousePress(w, Qt::LeftButton, {}, p);
        Ruch(w, q);
        QTest::mouseRelease(w, Qt::LeftButton, {}, q);
      };
    }
    if (co < 70) {
      opis_ = gdzie + QStringLiteral("a second");
      if (!m.zegar) return [] {};
      ++m.sekundy;
      return [this, okno] { Tik(okno); };
    }
    if (co < 82) {
      const int gdzieRuch = Los(3);
      QPoint p;
      do {
        if (gdzieRuch == 0) {
          p = PunktW(PanelOdpowiedzi[Los(3)]);
        } else if (gdzieRuch == 1) {
          p = PunktPowierzchni(otwarte_);
        } else {
          const auto inne = InneKontrolki(otwarte_);
          p = PunktW(inne[std::size_t(Los(int(inne.size())))]);
        }
      } while (!Gdzieindziej(okno, WOknie(okno, p)));
      opis_ = gdzie + QStringLiteral("move to %1,%2").arg(p.x()).arg(p.y());
      PoRuchu(p);
      const QPoint wp = WOknie(okno, p);
      return [this, w, wp] { Ruch(w, wp); };
    }
    if (co < 86) {
      constexpr Qt::Key klawisze[] = {Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Right,  Qt::Key_Down,
                                      Qt::Key_Left, Qt::Key_Up,      Qt::Key_Return, Qt::Key_Space};
      const char* const nazwy[] = {"Tab",  "Shift+Tab", "Right", "Down",
                                   "Left", "Up",        "Enter", "Space"};
      const int i = Los(8);
      opis_ = gdzie + QStringLiteral("key %1 on %2")
                          .arg(QLatin1String(nazwy[i]), WKolejnosci(okno, m.fokus)->objectName());
      switch (i) {
        case 0:
          m.fokus = m.fokus == OdPoczatkuNr ? ZakonczTestNr : OdPoczatkuNr;
          break;
        case 1:
          m.fokus = m.fokus == ZakonczTestNr ? OdPoczatkuNr : ZakonczTestNr;
          break;
        case 2:
        case 3:
          m.fokus = (m.fokus + 1) % Kontrolek;
          break;
        case 4:
        case 5:
          m.fokus = (m.fokus + Kontrolek - 1) % Kontrolek;
          break;
        default:
          // A focused push button is pressed; a focused panel takes neither key.
          if (m.fokus == OdPoczatkuNr) m.DoStartu();
          if (m.fokus == ZakonczTestNr) PoZamknieciuQuizu();
      }
      const Qt::Key klawisz = klawisze[i];
      return [w, klawisz] { QTest::keyClick(w, klawisz); };
    }
    if (co < 90) {
      opis_ = gdzie + QStringLiteral("Od Początku");
      m.DoStartu();
      m.fokus = OdPoczatkuNr;
      const QPoint p = Wskaz(okno, OdPoczatkuRect);
      return [this, w, p] { Klik(w, p); };
    }
    if (co < 93) {
      opis_ = gdzie + QStringLiteral("Esc, or a click on the main window under it");
      const bool esc = Szansa(50);
      QWindow* glowne = testy->windowHandle();
      const QPoint p = Wskaz(testy, PrzyciskGlowny("BitBtn1")->geometry());
      return [this, w, glowne, p, esc] {
        if (esc) {
          QTest::keyClick(w, Qt::Key_Escape);
        } else {
          Klik(glowne, p);
        }
      };
    }
    if (co < 96 + 2) {
      opis_ = gdzie + QStringLiteral("Zakończ Test");
      m.fokus = ZakonczTestNr;
      PoZamknieciuQuizu();
      const QPoint p = Wskaz(okno, ZakonczTestRect);
      return [this, w, p] { Klik(w, p); };
    }
    opis_ = gdzie + QStringLiteral("close box");
    PoZamknieciuQuizu();
    return [w] { w->close(); };
  }

  std::function<void()> WOknieAutora() {
    QWindow* w = morvi->windowHandle();
    const int co = nr_ >= zdarzen_ ? 0 : Los(100);
    if (co < 50) {
      opis_ = QStringLiteral("author: close box");
      stos_.pop_back();
      return [w] { w->close(); };
    }
    if (co < 80) {
      const Qt::Key klawisz = Szansa(50) ? Qt::Key_Escape : Qt::Key_Return;
      opis_ = QStringLiteral("author: key %1").arg(klawisz == Qt::Key_Escape ? "Esc" : "Enter");
      return [w, klawisz] { QTest::keyClick(w, klawisz); };
    }
    opis_ = QStringLiteral("author: click on the main window under it");
    QWindow* glowne = testy->windowHandle();
    const QPoint p = Wskaz(testy, PrzyciskGlowny("BitBtn3")->geometry());
    return [this, glowne, p] { Klik(glowne, p); };
  }

  std::function<void()> PrzyPudle(bool koniecProby) {
    const QString gdzie = koniecProby ? QStringLiteral("test%1 box: ").arg(otwarte_ + 1)
                                      : QStringLiteral("note box: ");
    const int co = nr_ >= zdarzen_ ? 0 : Los(100);
    if (koniecProby && co >= 90) {
      // The window under the box takes nothing, and its clock is stopped.
      Ttest* okno = okna_[std::size_t(otwarte_)];
      QWindow* w = okno->windowHandle();
      const QPoint p = Wskaz(okno, PanelOdpowiedzi[Los(3)]);
      opis_ = gdzie + QStringLiteral("click on an answer under the box, a second");
      return [this, w, p, okno] {
        Klik(w, p);
        if (ZegarChodzi(*okno)) Tik(okno);
      };
    }
    stos_.pop_back();
    if (koniecProby) {
      ModelOkna& m = Biezace();
      m.pudlo = false;
      m.DoStartu();
      if (bezbledna_) PoZamknieciuQuizu();
      bezbledny_plan_ = Szansa(30);
    }
    auto* pudlo = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QWindow* w = pudlo->windowHandle();
    switch (Los(4)) {
      case 0: {
        QAbstractButton* ok = pudlo->buttons().first();
        QPoint p;
        do p = SrodekWOknie(ok, PunktW(ok->rect()));
        while (!Gdzieindziej(pudlo, p));
        opis_ = gdzie + QStringLiteral("OK");
        return [this, w, p] { Klik(w, p); };
      }
      case 1:
        opis_ = gdzie + QStringLiteral("Enter");
        return [w] { QTest::keyClick(w, Qt::Key_Return); };
      case 2:
        opis_ = gdzie + QStringLiteral("Esc");
        return [w] { QTest::keyClick(w, Qt::Key_Escape); };
      default:
        opis_ = gdzie + QStringLiteral("close box");
        return [w] { w->close(); };
    }
  }

  void Sprawdz() {
    if (nr_ == 0) return;
    QWidget* modalne = QApplication::activeModalWidget();
    const Modalne gora = koniec_ || stos_.empty() ? Modalne::Brak : stos_.back();
    QWidget* oczekiwane = nullptr;
    if (gora == Modalne::Quiz) oczekiwane = okna_[std::size_t(otwarte_)];
    if (gora == Modalne::Autor) oczekiwane = morvi;
    if (gora == Modalne::Notka || gora == Modalne::Koniec) {
      auto* pudlo = qobject_cast<QMessageBox*>(modalne);
      if (!pudlo) return Porazka("no message box is up", "a message box", Nazwa(modalne));
      const QString tekst = gora == Modalne::Notka
                                ? NotkaOProgramie()
                                : Tekst(bezbledna_ ? TekstBezbledny : TekstKoniecPytan);
      if (pudlo->text() != tekst || pudlo->windowTitle() != QStringLiteral("Trofeusz"))
        return Porazka("the box says something else", tekst,
                       pudlo->windowTitle() + ": " + pudlo->text());
    } else if (modalne != oczekiwane) {
      return Porazka("another window is modal", Nazwa(oczekiwane), Nazwa(modalne));
    }
    if (testy->isVisible() == koniec_)
      return Porazka("the main window's visibility", koniec_ ? "hidden" : "shown", "");
    if (morvi->isVisible() != (gora == Modalne::Autor))
      return Porazka("the author window's visibility", "", morvi->isVisible() ? "shown" : "hidden");
    if (gora == Modalne::Autor && morvi->windowTitle() != QStringLiteral("Autor programu"))
      return Porazka("the author window's caption", "Autor programu", morvi->windowTitle());
    for (int i = 0; i < LiczbaZestawow; ++i) {
      Ttest* okno = okna_[std::size_t(i)];
      const bool otwarte = i == otwarte_;
      if (okno->isVisible() != otwarte)
        return Porazka(QStringLiteral("test%1's visibility").arg(i + 1),
                       otwarte ? "shown" : "hidden", okno->isVisible() ? "shown" : "hidden");
      const Ekran oczekiwany = Oczekiwany(model_[std::size_t(i)], zestawy_[std::size_t(i)]);
      const Ekran widoczny = Zobacz(*okno);
      if (widoczny != oczekiwany) {
        char* o = toString(oczekiwany);
        char* v = toString(widoczny);
        Porazka(QStringLiteral("test%1 shows something else").arg(i + 1), o, v);
        delete[] o;
        delete[] v;
        return;
      }
      QWidget* fokus = WKolejnosci(okno, model_[std::size_t(i)].fokus);
      if (okno->focusWidget() != fokus)
        return Porazka(QStringLiteral("test%1's focus").arg(i + 1), fokus->objectName(),
                       okno->focusWidget() ? okno->focusWidget()->objectName() : "none");
      if (Timer1(*okno)->interval() != 1000)
        return Porazka("Timer1's interval", "1000", QString::number(Timer1(*okno)->interval()));
    }
  }

  static QString Nazwa(QWidget* w) {
    if (!w) return QStringLiteral("none");
    return QLatin1String(w->metaObject()->className()) + u' ' + w->windowTitle();
  }

  void Porazka(const QString& co, const QString& oczekiwane, const QString& jest) {
    std::fprintf(stderr,
                 "\nMONKEY FAILED at event %d of seed %llu: %s\n"
                 "  expected: %s\n  actual:   %s\n  the last events:\n",
                 nr_, static_cast<unsigned long long>(ziarno_), qPrintable(co),
                 qPrintable(oczekiwane), qPrintable(jest));
    for (const QString& o : ostatnie_) std::fprintf(stderr, "    %s\n", qPrintable(o));
    std::fprintf(stderr, "  replay: TROFEUSZ_MALPA_ZIARNO=%llu TROFEUSZ_MALPA_ZDARZENIA=%d\n",
                 static_cast<unsigned long long>(ziarno_), nr_);
    std::fflush(stderr);
    // The nested loops of the windows cannot be unwound from here with any sense.
    std::_Exit(1);
  }

  void Straznik() {
    if (nr_ != doStraznika_) {
      doStraznika_ = nr_;
      ciszy_ = 0;
      return;
    }
    if (++ciszy_ >= 10)
      Porazka("no event for ten seconds: a window that should have closed is still modal",
              QString(), petle_.isEmpty() ? QStringLiteral("no step runs") : petle_);
  }

  const quint64 ziarno_;
  const int zdarzen_;
  std::mt19937_64 los_;
  TylkoNaszeTiki* tiki_;
  std::vector<Ttest*> okna_;
  std::vector<ZestawPytan> zestawy_;
  ModelOkna model_[LiczbaZestawow];
  std::vector<Modalne> stos_;  // the modal windows and boxes, innermost last
  int otwarte_ = -1;           // the quiz window shown, or -1
  bool bezbledna_ = false;     // the attempt that the box ends was perfect
  bool bezbledny_plan_ = false;
  bool koniec_ = false;
  int nr_ = 0;
  int zakonczone_ = 0;
  int bezbledne_ = 0;
  std::array<int, LiczbaZestawow> otwarcia_{};  // how often each quiz window was opened
  int autor_ = 0;
  int notki_ = 0;
  size_t slad_ = 0;
  const bool wypisujSlad_ = qEnvironmentVariableIsSet(
      "TROFEUSZ_MALPA_SLAD");  // a hash of every event's description: the same seed, the same trace
  int bazowyPoziom_ = -1;
  std::vector<int> akcje_;  // the loop level at which each running event began
  QString opis_;
  std::deque<QString> ostatnie_;
  QPoint ostatni_{-1, -1};  // where the pointer is, in global coordinates
  // Qt never runs a timer's slot again while it is still running, so a step that blocks in a modal
  // loop holds its timer; each level of nesting (main window, quiz window, box) needs another.
  std::array<QTimer, 4> kroki_;
  QTimer straznik_;
  int doStraznika_ = 0;
  QString petle_;  // why the last step waited, if it did
  int ciszy_ = 0;

 public:
  // What the run never reached: a seed of the fixed list must reach every window, both end
  // messages and the note.
  QStringList Nieodwiedzone() const {
    QStringList brak;
    for (std::size_t i = 0; i < otwarcia_.size(); ++i)
      if (otwarcia_[i] == 0) brak << QStringLiteral("test%1").arg(i + 1);
    if (autor_ == 0) brak << QStringLiteral("the author window");
    if (notki_ == 0) brak << QStringLiteral("the note");
    if (bezbledne_ == 0) brak << QStringLiteral("a perfect attempt");
    if (zakonczone_ == bezbledne_) brak << QStringLiteral("an attempt with a wrong answer");
    return brak;
  }

  QString Podsumowanie() const {
    return QStringLiteral("%1 events, %2 attempts finished (%3 perfect), trace %4")
        .arg(nr_)
        .arg(zakonczone_)
        .arg(bezbledne_)
        .arg(qulonglong(slad_), 16, 16, QLatin1Char('0'));
  }
};

// The offscreen platform's word that it cannot raise a window or pass on size hints, once for
// every window shown: thousands of lines that would bury a failure's report.
QtMessageHandler poprzedniHandler = nullptr;
void BezSzumuPlatformy(QtMsgType typ, const QMessageLogContext& kontekst, const QString& tekst) {
  if (typ == QtWarningMsg && tekst.startsWith(QLatin1String("This plugin does not support")))
    return;
  poprzedniHandler(typ, kontekst, tekst);
}

quint64 ZmiennaLiczbowa(const char* nazwa, quint64 domyslna) {
  const QByteArray v = qgetenv(nazwa);
  if (v.isEmpty()) return domyslna;
  bool ok = false;
  const quint64 n = v.toULongLong(&ok);
  if (!ok) qFatal("%s is not a number: %s", nazwa, v.constData());
  return n;
}

}  // namespace

class TestMalpy : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Trofeusz")); }

  void malpaNieZnajdujeNiczegoNaEkranie() {
    const quint64 ziarno =
        ZmiennaLiczbowa("TROFEUSZ_MALPA_ZIARNO", QRandomGenerator::system()->generate64());
    const int zdarzen = int(ZmiennaLiczbowa("TROFEUSZ_MALPA_ZDARZENIA", 10000));
    std::fprintf(stderr, "monkey: seed %llu, %d events\n", static_cast<unsigned long long>(ziarno),
                 zdarzen);
    poprzedniHandler = qInstallMessageHandler(BezSzumuPlatformy);
    OknaProgramu okna;
    testy->show();
    QVERIFY(QTest::qWaitForWindowExposed(testy));
    Malpa malpa(ziarno, zdarzen);
    malpa.Start();
    QCOMPARE(QCoreApplication::exec(), 0);
    malpa.SprawdzKoniec();
    QCOMPARE_GE(malpa.Wykonane(), zdarzen);
    if (zdarzen >= 10000) QCOMPARE(malpa.Nieodwiedzone(), QStringList());
    std::fprintf(stderr, "monkey: seed %llu: %s\n", static_cast<unsigned long long>(ziarno),
                 qPrintable(malpa.Podsumowanie()));
  }
};

QTEST_MAIN(TestMalpy)
#include "Malpa.moc"
