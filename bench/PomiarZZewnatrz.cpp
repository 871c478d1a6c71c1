// The program measured from outside, as a user on X11 sees it: an X client of its own on the
// display of an Xvfb that has a window manager, which starts the programs, clicks with XTest and
// watches their windows' pixels arrive through XDamage. Nothing of it runs inside the programs.
//   bench_x11 start <runs> <label> <ours> <floor> [<other>]
//     exec -> the first window mapped and fully painted (every pixel of it drawn since the map,
//     then nothing more for a while), and the peak RSS (VmHWM) at that moment; ours against the
//     floor in pairs A B, B A, and, where given, against another program for the record.
//   bench_x11 answers <answers> <ours> <floor>
//     the release of a click on an answer panel -> the last pixels of the next question on screen,
//     against the floor program's release on its button -> its label's new text on screen; and
//     the pixels pushed to the server per answer against the pixels that really change.
//   bench_x11 kwordquiz <answers> <ours> <kwordquiz>
//     the same answer against KWordQuiz's multiple choice (key 1, then Return), for the record.
// The children run on the CPUs given in TROFEUSZ_BENCH_CPUS (a list such as "8,9"), where set.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/Pomiar.h"

extern char** environ;

namespace {

[[noreturn]] void Przerwij(const std::string& co) {
  std::fprintf(stderr, "bench_x11: %s\n", co.c_str());
  std::exit(1);
}

constexpr std::int64_t Ms = 1'000'000;

// A rectangle in a window's own coordinates.
struct Prostokat {
  int x, y, w, h;
  bool Zawiera(int px, int py, int pw, int ph) const {
    return px >= x && py >= y && px + pw <= x + w && py + ph <= y + h;
  }
};

// One top-level window as the client follows it: what has been drawn into it since the tally was
// last cleared.
struct Okno {
  pid_t pid = 0;  // _NET_WM_PID, read when it is mapped; 0 for the window manager's frames
  bool zmapowane = false;
  int szer = 0, wys = 0;
  Damage uszkodzenia = 0;
  Region pokryte = nullptr;          // the union of what was drawn
  std::int64_t ostatnie = 0;         // when the last drawing into it was seen; 0: none yet
  long long wypchniete = 0;          // pixels drawn, every rectangle counted as sent
  long long prostokaty = 0;          // the rectangles they came in
  std::vector<Prostokat> pominiete;  // drawing wholly inside these is left out (a running clock)
  void Wyczysc() {
    if (pokryte) XDestroyRegion(pokryte);
    pokryte = XCreateRegion();
    ostatnie = 0;
    wypchniete = 0;
    prostokaty = 0;
  }
};

class Ekran {
 public:
  Ekran() {
    d_ = XOpenDisplay(nullptr);
    if (!d_) Przerwij("cannot open the display in DISPLAY");
    int blad = 0, a = 0, b = 0, c = 0;
    if (!XDamageQueryExtension(d_, &zdarzenieDamage_, &blad)) Przerwij("no DAMAGE extension");
    if (!XTestQueryExtension(d_, &a, &b, &c, &blad)) Przerwij("no XTEST extension");
    korzen_ = DefaultRootWindow(d_);
    atomPid_ = XInternAtom(d_, "_NET_WM_PID", False);
    XSelectInput(d_, korzen_, SubstructureNotifyMask);
    XSync(d_, False);
  }

  Display* d() const { return d_; }
  Okno* Znajdz(Window w) {
    auto it = okna_.find(w);
    return it == okna_.end() ? nullptr : &it->second;
  }

  // Handles every event that arrives until warunek holds or limitNs passes; false on the limit.
  bool Czekaj(const std::function<bool()>& warunek, std::int64_t limitNs) {
    const std::int64_t koniec = TerazNs() + limitNs;
    for (;;) {
      // An event carries the moment it was read from the socket.
      while (XPending(d_)) {
        teraz_ = TerazNs();
        Obsluz();
      }
      if (warunek()) return true;
      const std::int64_t zostalo = koniec - TerazNs();
      if (zostalo <= 0) return false;
      pollfd p{ConnectionNumber(d_), POLLIN, 0};
      poll(&p, 1, static_cast<int>(std::min<std::int64_t>(zostalo / Ms + 1, 5)));
    }
  }

  // A mapped window of process pid other than those named, or 0.
  Window OknoProcesu(pid_t pid, const std::vector<Window>& procz) {
    for (auto& [w, o] : okna_) {
      if (o.pid == pid && o.zmapowane && std::find(procz.begin(), procz.end(), w) == procz.end()) {
        return w;
      }
    }
    return 0;
  }

  // Until nothing has been drawn into w for ciszaNs.
  void CzekajNaCisze(Window w, std::int64_t ciszaNs, std::int64_t limitNs = 5000 * Ms) {
    const std::int64_t od = TerazNs();
    Czekaj(
        [&] {
          const Okno* o = Znajdz(w);
          return !o || TerazNs() - std::max(od, o->ostatnie) >= ciszaNs;
        },
        limitNs);
  }

  void Zapomnij(pid_t pid) {
    for (auto it = okna_.begin(); it != okna_.end();) {
      if (it->second.pid == pid) {
        if (it->second.pokryte) XDestroyRegion(it->second.pokryte);
        it = okna_.erase(it);
      } else {
        ++it;
      }
    }
  }

  // Window coordinates on the screen.
  void NaEkranie(Window w, int x, int y, int& ex, int& ey) {
    Window dziecko;
    XTranslateCoordinates(d_, w, korzen_, x, y, &ex, &ey, &dziecko);
  }
  void Ruch(Window w, int x, int y) {
    int ex = 0, ey = 0;
    NaEkranie(w, x, y, ex, ey);
    XTestFakeMotionEvent(d_, -1, ex, ey, CurrentTime);
    XFlush(d_);
  }
  void Przycisk(bool wcisniety) {
    XTestFakeButtonEvent(d_, 1, wcisniety, CurrentTime);
    XFlush(d_);
  }
  void Klawisz(KeySym klawisz, bool wcisniety) {
    XTestFakeKeyEvent(d_, XKeysymToKeycode(d_, klawisz), wcisniety, CurrentTime);
    XFlush(d_);
  }

  // The window's pixels as they are on the server, 32 bits each, row by row.
  std::vector<std::uint32_t> Piksele(Window w) {
    const Okno* o = Znajdz(w);
    if (!o) Przerwij("window gone");
    XImage* obraz = XGetImage(d_, w, 0, 0, static_cast<unsigned>(o->szer),
                              static_cast<unsigned>(o->wys), AllPlanes, ZPixmap);
    if (!obraz || obraz->bits_per_pixel != 32) Przerwij("cannot read the window's pixels");
    std::vector<std::uint32_t> piksele(static_cast<std::size_t>(o->szer) * o->wys);
    for (int y = 0; y < o->wys; ++y) {
      std::memcpy(&piksele[static_cast<std::size_t>(y) * o->szer],
                  obraz->data + static_cast<std::ptrdiff_t>(y) * obraz->bytes_per_line,
                  static_cast<std::size_t>(o->szer) * 4);
    }
    XDestroyImage(obraz);
    return piksele;
  }

 private:
  void Obsluz() {
    XEvent e;
    XNextEvent(d_, &e);
    if (e.type == zdarzenieDamage_ + XDamageNotify) {
      const auto& u = reinterpret_cast<const XDamageNotifyEvent&>(e);
      Okno* o = Znajdz(u.drawable);
      if (!o || !o->zmapowane || !o->pokryte) return;
      const XRectangle& r = u.area;
      for (const Prostokat& p : o->pominiete) {
        if (p.Zawiera(r.x, r.y, r.width, r.height)) return;
      }
      XRectangle kopia = r;
      XUnionRectWithRegion(&kopia, o->pokryte, o->pokryte);
      o->wypchniete += static_cast<long long>(r.width) * r.height;
      ++o->prostokaty;
      o->ostatnie = teraz_;
      return;
    }
    switch (e.type) {
      case CreateNotify:
        if (e.xcreatewindow.parent == korzen_ && !e.xcreatewindow.override_redirect) {
          Window w = e.xcreatewindow.window;
          Okno& o = okna_[w];
          o.szer = e.xcreatewindow.width;
          o.wys = e.xcreatewindow.height;
          XSelectInput(d_, w, StructureNotifyMask);
          o.uszkodzenia = XDamageCreate(d_, w, XDamageReportRawRectangles);
          // Mapped before the selection took effect: the map is not seen as an event.
          XWindowAttributes atrybuty;
          if (XGetWindowAttributes(d_, w, &atrybuty) && atrybuty.map_state == IsViewable) {
            Zmapowane(w, o);
          }
        }
        break;
      case MapNotify:
        if (Okno* o = Znajdz(e.xmap.window); o && !o->zmapowane) Zmapowane(e.xmap.window, *o);
        break;
      case UnmapNotify:
        if (Okno* o = Znajdz(e.xunmap.window)) o->zmapowane = false;
        break;
      case ConfigureNotify:
        if (Okno* o = Znajdz(e.xconfigure.window)) {
          o->szer = e.xconfigure.width;
          o->wys = e.xconfigure.height;
        }
        break;
      case DestroyNotify:
        if (Okno* o = Znajdz(e.xdestroywindow.window)) {
          if (o->pokryte) XDestroyRegion(o->pokryte);
          okna_.erase(e.xdestroywindow.window);
        }
        break;
      default:
        break;
    }
  }

  void Zmapowane(Window w, Okno& o) {
    o.zmapowane = true;
    o.Wyczysc();
    Atom typ;
    int format = 0;
    unsigned long ile = 0, reszta = 0;
    unsigned char* dane = nullptr;
    if (XGetWindowProperty(d_, w, atomPid_, 0, 1, False, XA_CARDINAL, &typ, &format, &ile, &reszta,
                           &dane) == Success &&
        dane) {
      if (format == 32 && ile == 1) o.pid = static_cast<pid_t>(*reinterpret_cast<long*>(dane));
      XFree(dane);
    }
    XWindowAttributes atrybuty;
    if (XGetWindowAttributes(d_, w, &atrybuty)) {
      o.szer = atrybuty.width;
      o.wys = atrybuty.height;
    }
  }

  Display* d_;
  Window korzen_;
  int zdarzenieDamage_ = 0;
  Atom atomPid_;
  std::int64_t teraz_ = 0;
  std::map<Window, Okno> okna_;
};

std::vector<int> ProcesoryDzieci() {
  std::vector<int> cpu;
  const char* lista = std::getenv("TROFEUSZ_BENCH_CPUS");
  if (!lista) return cpu;
  std::stringstream s(lista);
  for (std::string n; std::getline(s, n, ',');) {
    if (!n.empty()) cpu.push_back(std::atoi(n.c_str()));
  }
  return cpu;
}

// A folder of the run's own under /tmp, removed with everything in it when the run ends (also
// through Przerwij; the started programs leave by _exit and run no destructors).
std::string KatalogTymczasowy(const std::string& przedrostek) {
  struct Sprzatanie {
    std::vector<std::string> katalogi;
    ~Sprzatanie() {
      std::error_code blad;
      for (const std::string& k : katalogi) std::filesystem::remove_all(k, blad);
    }
  };
  static Sprzatanie sprzatanie;
  std::string wzor = "/tmp/" + przedrostek + ".XXXXXX";
  if (!mkdtemp(wzor.data())) Przerwij("mkdtemp failed");
  sprzatanie.katalogi.push_back(wzor);
  return wzor;
}

// A home of its own for KWordQuiz's settings and caches, made at its first start and kept for
// the run, so that its first start pays for them once and the user's own are left alone.
std::vector<std::string> DomKWordQuiz() {
  static std::string dom;
  if (dom.empty()) {
    dom = KatalogTymczasowy("bench_x11_kwordquiz");
  }
  return {"HOME=" + dom, "XDG_CONFIG_HOME=" + dom + "/config", "XDG_DATA_HOME=" + dom + "/data",
          "XDG_CACHE_HOME=" + dom + "/cache"};
}

bool ToKWordQuiz(const std::string& program) {
  return program.size() >= 9 && program.compare(program.size() - 9, 9, "kwordquiz") == 0;
}

// A program with its arguments, started with fork and exec on the children's CPUs.
pid_t Uruchom(const std::vector<std::string>& polecenie) {
  static const std::vector<int> cpu = ProcesoryDzieci();
  if (ToKWordQuiz(polecenie[0])) DomKWordQuiz();
  std::vector<char*> argv;
  for (const std::string& a : polecenie) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) Przerwij("fork failed");
  if (pid == 0) {
    if (!cpu.empty()) {
      cpu_set_t zbior;
      CPU_ZERO(&zbior);
      for (int c : cpu) CPU_SET(c, &zbior);
      sched_setaffinity(0, sizeof zbior, &zbior);
    }
    const int nic = ::open("/dev/null", O_WRONLY);
    dup2(nic, STDOUT_FILENO);
    dup2(nic, STDERR_FILENO);
    if (ToKWordQuiz(polecenie[0])) {
      for (const std::string& z : DomKWordQuiz()) putenv(const_cast<char*>(z.c_str()));
    }
    execve(argv[0], argv.data(), environ);
    _exit(127);
  }
  return pid;
}

void Zakoncz(Ekran& ekran, pid_t pid) {
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  ekran.Czekaj([] { return false; }, 30 * Ms);
  ekran.Zapomnij(pid);
}

// The CPU time that process pid has used so far, all its threads together, in ns; a figure that
// another program's load on the machine stretches far less than the wall clock.
double CzasProcesoraNs(pid_t pid) {
  clockid_t zegar;
  timespec t{};
  if (clock_getcpuclockid(pid, &zegar) != 0 || clock_gettime(zegar, &t) != 0) return 0;
  return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

// The peak of the resident set so far, from the kernel; 0 where it cannot be read.
double SzczytRssKib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string linia; std::getline(status, linia);) {
    if (linia.rfind("VmHWM:", 0) == 0) return std::atof(linia.c_str() + 6);
  }
  return 0;
}

constexpr std::int64_t CiszaStartu = 300 * Ms;
constexpr std::int64_t CiszaKroku = 50 * Ms;
constexpr std::int64_t Limit = 20'000 * Ms;

// Waits for the first window of pid to be mapped, drawn over whole, and then left alone.
Window CzekajNaOkno(Ekran& ekran, pid_t pid, std::int64_t cisza,
                    const std::vector<Window>& procz = {}) {
  Window w = 0;
  const bool jest = ekran.Czekaj(
      [&] {
        if (!w) w = ekran.OknoProcesu(pid, procz);
        const Okno* o = w ? ekran.Znajdz(w) : nullptr;
        if (!o || !o->ostatnie) return false;
        return XRectInRegion(o->pokryte, 0, 0, static_cast<unsigned>(o->szer),
                             static_cast<unsigned>(o->wys)) == RectangleIn &&
               TerazNs() - o->ostatnie >= cisza;
      },
      Limit);
  if (!jest) Przerwij("no window of process " + std::to_string(pid) + " was painted");
  return w;
}

struct Start {
  double czasNs, szczytKib, procesorNs;
};

Start Wystartuj(Ekran& ekran, const std::vector<std::string>& polecenie) {
  const std::int64_t t0 = TerazNs();
  const pid_t pid = Uruchom(polecenie);
  const Window w = CzekajNaOkno(ekran, pid, CiszaStartu);
  const Start wynik{static_cast<double>(ekran.Znajdz(w)->ostatnie - t0), SzczytRssKib(pid),
                    CzasProcesoraNs(pid)};
  Zakoncz(ekran, pid);
  return wynik;
}

int Starty(int proby, const std::string& etykieta, const std::vector<std::string>& programy) {
  Ekran ekran;
  const std::size_t ile = programy.size();
  std::vector<std::vector<double>> czas(ile), szczyt(ile), procesor(ile);
  for (int i = 0; i < 2; ++i) {
    for (const std::string& p : programy) Wystartuj(ekran, {p});
  }
  for (int i = 0; i < proby; ++i) {
    for (std::size_t k = 0; k < ile; ++k) {
      const std::size_t j = NaszPierwszy(i) ? k : ile - 1 - k;
      const Start s = Wystartuj(ekran, {programy[j]});
      czas[j].push_back(s.czasNs);
      szczyt[j].push_back(s.szczytKib);
      procesor[j].push_back(s.procesorNs);
    }
  }
  const std::string n = " (" + etykieta + ", black-box, " + std::to_string(proby) + " runs each)";
  const auto t = [](const std::vector<double>& v) { return CzasCzytelny(Mediana(v)); };
  const auto m = [](const std::vector<double>& v) { return PamiecCzytelna(Mediana(v)); };
  WypiszWiersz("start-up, exec to main window fully painted vs floor" + n, t(czas[0]), t(czas[1]),
               Stosunki(czas[0], czas[1]), 1.10);
  WypiszWiersz("peak RSS (VmHWM) at that moment vs floor" + n, m(szczyt[0]), m(szczyt[1]),
               Stosunki(szczyt[0], szczyt[1]), 1.06);
  WypiszWiersz("CPU time of the process until then vs floor" + n, t(procesor[0]), t(procesor[1]),
               Stosunki(procesor[0], procesor[1]), 0);
  if (ile > 2) {
    WypiszWiersz("start-up, exec to main window fully painted vs KWordQuiz" + n, t(czas[0]),
                 t(czas[2]), Stosunki(czas[0], czas[2]), 0);
    WypiszWiersz("peak RSS (VmHWM) at that moment vs KWordQuiz" + n, m(szczyt[0]), m(szczyt[2]),
                 Stosunki(szczyt[0], szczyt[2]), 0);
  }
  return 0;
}

// The quiz window of set 1, as the user meets it: the main window's first category button.
struct Quiz {
  pid_t pid = 0;
  Window glowne = 0, okno = 0;
  int odpowiedziWProbie = 0;
};

// The laid-out places a user clicks, in the client area of each window.
constexpr int MenuNadKlientem(int wysokoscOkna) { return wysokoscOkna - 360; }
constexpr Prostokat Sekundy{64, 272, 49, 41};  // the clock, which ticks on its own
constexpr int PustyX = 20, PustyY = 380;       // bare surface, below and left of everything
constexpr int OdpowiedzX = 176 + 233 / 2;
constexpr int OdpowiedzY[3] = {232 + 12, 280 + 12, 328 + 12};

void Kliknij(Ekran& ekran, Window w, int x, int y) {
  ekran.Ruch(w, x, y);
  ekran.Przycisk(true);
  ekran.Przycisk(false);
}

void OtworzQuiz(Ekran& ekran, Quiz& q) {
  const Okno* g = ekran.Znajdz(q.glowne);
  Kliknij(ekran, q.glowne, 24 + 177 / 2, MenuNadKlientem(g->wys) + 48 + 12);
  q.okno = CzekajNaOkno(ekran, q.pid, CiszaKroku, {q.glowne});
  ekran.Znajdz(q.okno)->pominiete = {Sekundy};
  q.odpowiedziWProbie = 0;
}

// The tenth answer ends the attempt with a box; it is given untimed, the box is answered with
// Enter, and where the attempt was perfect the window closed and is opened again.
void DokonczProbe(Ekran& ekran, Quiz& q) {
  Kliknij(ekran, q.okno, OdpowiedzX, OdpowiedzY[0]);
  const Window skrzynka = CzekajNaOkno(ekran, q.pid, CiszaKroku, {q.glowne, q.okno});
  ekran.Klawisz(XK_Return, true);
  ekran.Klawisz(XK_Return, false);
  if (!ekran.Czekaj([&] { return !ekran.Znajdz(skrzynka) || !ekran.Znajdz(skrzynka)->zmapowane; },
                    Limit)) {
    Przerwij("the end box did not close on Enter");
  }
  q.odpowiedziWProbie = 0;
  if (!ekran.Znajdz(q.okno)->zmapowane) {
    OtworzQuiz(ekran, q);
  } else {
    ekran.CzekajNaCisze(q.okno, CiszaKroku);
  }
}

struct Odpowiedz {
  double czasNs;
  double wypchniete, zmienione, prostokaty;
  double procesorNs;  // the program's, from the release until it has been idle a while
};

// One answer on the panel or button at (x, y) of w: the window is first made active with a click
// on its bare surface and the pointer brought over the target, each left to settle, so that
// neither activation nor hover falls into the measured repaint. The button goes down untimed;
// the release is the moment measured from.
Odpowiedz Odpowiedz1(Ekran& ekran, pid_t pid, Window w, int x, int y) {
  Kliknij(ekran, w, PustyX, PustyY);
  ekran.CzekajNaCisze(w, CiszaKroku);
  ekran.Ruch(w, x, y);
  ekran.CzekajNaCisze(w, CiszaKroku);
  ekran.Przycisk(true);
  ekran.CzekajNaCisze(w, CiszaKroku);
  const std::vector<std::uint32_t> przed = ekran.Piksele(w);
  Okno* o = ekran.Znajdz(w);
  o->Wyczysc();
  const double procesor0 = CzasProcesoraNs(pid);
  const std::int64_t t0 = TerazNs();
  ekran.Przycisk(false);
  const bool narysowane =
      ekran.Czekaj([&] { return o->ostatnie && TerazNs() - o->ostatnie >= CiszaKroku; }, Limit);
  if (!narysowane) Przerwij("an answer drew nothing");
  const double procesor = CzasProcesoraNs(pid) - procesor0;
  const std::vector<std::uint32_t> po = ekran.Piksele(w);
  long long zmienione = 0;
  for (std::size_t i = 0; i < przed.size() && i < po.size(); ++i) {
    const int px = static_cast<int>(i % static_cast<std::size_t>(o->szer));
    const int py = static_cast<int>(i / static_cast<std::size_t>(o->szer));
    bool pominiety = false;
    for (const Prostokat& p : o->pominiete) pominiety |= p.Zawiera(px, py, 1, 1);
    if (!pominiety && przed[i] != po[i]) ++zmienione;
  }
  return {static_cast<double>(o->ostatnie - t0), static_cast<double>(o->wypchniete),
          static_cast<double>(zmienione), static_cast<double>(o->prostokaty), procesor};
}

Quiz UruchomQuiz(Ekran& ekran, const std::string& nasz) {
  Quiz q;
  q.pid = Uruchom({nasz});
  q.glowne = CzekajNaOkno(ekran, q.pid, CiszaKroku);
  OtworzQuiz(ekran, q);
  return q;
}

Odpowiedz OdpowiedzQuizu(Ekran& ekran, Quiz& q) {
  if (q.odpowiedziWProbie == 9) DokonczProbe(ekran, q);
  const int panel = q.odpowiedziWProbie % 3;
  ++q.odpowiedziWProbie;
  return Odpowiedz1(ekran, q.pid, q.okno, OdpowiedzX, OdpowiedzY[panel]);
}

int Odpowiedzi(int proby, const std::string& nasz, const std::string& podloga) {
  Ekran ekran;
  Quiz q = UruchomQuiz(ekran, nasz);
  // The floor's window stands beside the quiz window, its button where "Od Początku" is.
  const pid_t pp = Uruchom({podloga, "800", "106"});
  const Window wp = CzekajNaOkno(ekran, pp, CiszaKroku);
  const auto podlogaOdpowiedz = [&] { return Odpowiedz1(ekran, pp, wp, 488 + 40, 256 + 12); };
  for (int i = 0; i < 4; ++i) {
    OdpowiedzQuizu(ekran, q);
    podlogaOdpowiedz();
  }
  std::vector<double> tn, tp, wypchniete, zmienione, wypchnietePodlogi, prostokaty,
      prostokatyPodlogi, cn, cp;
  for (int i = 0; i < proby; ++i) {
    Odpowiedz a{}, b{};
    if (NaszPierwszy(i)) {
      a = OdpowiedzQuizu(ekran, q);
      b = podlogaOdpowiedz();
    } else {
      b = podlogaOdpowiedz();
      a = OdpowiedzQuizu(ekran, q);
    }
    tn.push_back(a.czasNs);
    tp.push_back(b.czasNs);
    wypchniete.push_back(a.wypchniete);
    zmienione.push_back(a.zmienione);
    wypchnietePodlogi.push_back(b.wypchniete);
    prostokaty.push_back(a.prostokaty);
    prostokatyPodlogi.push_back(b.prostokaty);
    cn.push_back(a.procesorNs);
    cp.push_back(b.procesorNs);
  }
  Zakoncz(ekran, pp);
  Zakoncz(ekran, q.pid);
  const std::string n = " (X11 + openbox, black-box, " + std::to_string(proby) + " answers each)";
  const auto px = [](const std::vector<double>& v) {
    return std::to_string(static_cast<long long>(Mediana(v))) + " px";
  };
  WypiszWiersz("answer latency, XTest release to next question on screen vs floor" + n,
               CzasCzytelny(Mediana(tn)), CzasCzytelny(Mediana(tp)), Stosunki(tn, tp), 1.05);
  WypiszWiersz("CPU time of the program per answer vs floor" + n, CzasCzytelny(Mediana(cn)),
               CzasCzytelny(Mediana(cp)), Stosunki(cn, cp), 0);
  WypiszWiersz("pixels pushed per answer vs pixels that change" + n, px(wypchniete), px(zmienione),
               Stosunki(wypchniete, zmienione), 3.0);
  WypiszWiersz("pixels pushed per answer vs the floor's" + n, px(wypchniete), px(wypchnietePodlogi),
               Stosunki(wypchniete, wypchnietePodlogi), 0);
  const auto ile = [](const std::vector<double>& v) {
    return std::to_string(static_cast<long long>(Mediana(v)));
  };
  WypiszWiersz("rectangles pushed per answer vs the floor's" + n, ile(prostokaty),
               ile(prostokatyPodlogi), Stosunki(prostokaty, prostokatyPodlogi), 0);
  return 0;
}

// A vocabulary of many entries for KWordQuiz's multiple choice, so that no run reaches its end.
std::string SlownikKWordQuiz(int wpisy) {
  const std::string sciezka = KatalogTymczasowy("bench_x11") + "/pytania.kvtml";
  std::ofstream f(sciezka);
  f << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" "
       "\"http://edu.kde.org/kanagram/kvtml2.dtd\">\n<kvtml version=\"2.0\">\n<information>"
       "<generator>bench_x11</generator><title>pytania</title></information>\n<identifiers>"
       "<identifier id=\"0\"><name>Pytanie</name><locale>pl</locale></identifier>"
       "<identifier id=\"1\"><name>Odpowiedź</name><locale>pl</locale></identifier>"
       "</identifiers>\n<entries>\n";
  for (int i = 0; i < wpisy; ++i) {
    f << "<entry id=\"" << i << "\"><translation id=\"0\"><text>Pytanie numer " << i + 1
      << "</text></translation><translation id=\"1\"><text>Odpowiedź numer " << i + 1
      << "</text></translation></entry>\n";
  }
  f << "</entries>\n</kvtml>\n";
  return sciezka;
}

int KWordQuiz(int proby, const std::string& nasz, const std::string& kwordquiz) {
  Ekran ekran;
  Quiz q = UruchomQuiz(ekran, nasz);
  const std::string slownik = SlownikKWordQuiz(proby * 2 + 40);
  const pid_t pk = Uruchom({kwordquiz, "--goto", "mc", slownik});
  const Window wk = CzekajNaOkno(ekran, pk, CiszaStartu);
  // Key 1 picks the first choice, Return checks it and shows the next question: the press of
  // Return is what KWordQuiz acts on.
  const auto odpowiedzKWordQuiz = [&] {
    Kliknij(ekran, wk, 5, 5);
    ekran.CzekajNaCisze(wk, CiszaKroku);
    ekran.Klawisz(XK_1, true);
    ekran.Klawisz(XK_1, false);
    ekran.CzekajNaCisze(wk, CiszaKroku);
    Okno* o = ekran.Znajdz(wk);
    o->Wyczysc();
    const std::int64_t t0 = TerazNs();
    ekran.Klawisz(XK_Return, true);
    if (!ekran.Czekaj([&] { return o->ostatnie && TerazNs() - o->ostatnie >= CiszaKroku; },
                      Limit)) {
      Przerwij("KWordQuiz drew nothing after an answer");
    }
    const double czas = static_cast<double>(o->ostatnie - t0);
    ekran.Klawisz(XK_Return, false);
    ekran.CzekajNaCisze(wk, CiszaKroku);
    return czas;
  };
  for (int i = 0; i < 4; ++i) {
    OdpowiedzQuizu(ekran, q);
    odpowiedzKWordQuiz();
  }
  std::vector<double> tn, tk;
  for (int i = 0; i < proby; ++i) {
    if (NaszPierwszy(i)) {
      tn.push_back(OdpowiedzQuizu(ekran, q).czasNs);
      tk.push_back(odpowiedzKWordQuiz());
    } else {
      tk.push_back(odpowiedzKWordQuiz());
      tn.push_back(OdpowiedzQuizu(ekran, q).czasNs);
    }
  }
  Zakoncz(ekran, pk);
  Zakoncz(ekran, q.pid);
  std::remove(slownik.c_str());
  WypiszWiersz("answer latency vs KWordQuiz multiple choice (X11 + openbox, black-box, " +
                   std::to_string(proby) + " answers each)",
               CzasCzytelny(Mediana(tn)), CzasCzytelny(Mediana(tk)), Stosunki(tn, tk), 0);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> a(argv + 1, argv + argc);
  if (a.size() >= 5 && a[0] == "start") {
    return Starty(std::atoi(a[1].c_str()), a[2], {a.begin() + 3, a.end()});
  }
  if (a.size() == 4 && a[0] == "answers") return Odpowiedzi(std::atoi(a[1].c_str()), a[2], a[3]);
  if (a.size() == 4 && a[0] == "kwordquiz") return KWordQuiz(std::atoi(a[1].c_str()), a[2], a[3]);
  Przerwij(
      "usage: bench_x11 start <runs> <label> <ours> <floor> [<other>] | answers <answers> <ours> "
      "<floor> | kwordquiz <answers> <ours> <kwordquiz>");
}
