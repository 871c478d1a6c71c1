// Start-up and memory of three programs: ours, the toolkit's floor and the same work from stock
// widgets, each pair alternately A B, B A:
//   bench_startup <runs> <label> <ours> <floor> <replica>
// A run is timed from just before the process is spawned to the moment it reports its main
// window's frame complete (PierwszeMalowanie.cpp), with its resident set read then, once idle; its
// peak RSS is what the kernel reports when it ends. Runs with TROFEUSZ_BENCH_ZAGRAJ=1 go on to
// play every quiz window once and report the resident set after that.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/Pomiar.h"

extern char** environ;

namespace {

struct Uruchomienie {
  double doKlatkiNs;
  double rssKib;     // once idle after the first complete frame
  double poGrzeKib;  // once idle after playing, where asked
  double szczytRssKib;
};

[[noreturn]] void Przerwij(const std::string& co) {
  std::fprintf(stderr, "bench_startup: %s\n", co.c_str());
  std::exit(1);
}

Uruchomienie Uruchom(const char* program, bool zagraj = false) {
  int rura[2];
  if (pipe(rura) != 0) Przerwij("pipe failed");
  posix_spawn_file_actions_t akcje;
  posix_spawn_file_actions_init(&akcje);
  posix_spawn_file_actions_adddup2(&akcje, rura[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&akcje, rura[0]);
  posix_spawn_file_actions_addclose(&akcje, rura[1]);
  posix_spawn_file_actions_addopen(&akcje, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(program), nullptr};

  std::vector<std::string> zmienne;
  for (char** z = environ; *z; ++z) zmienne.emplace_back(*z);
  if (zagraj) zmienne.emplace_back("TROFEUSZ_BENCH_ZAGRAJ=1");
  std::vector<char*> srodowisko;
  for (std::string& z : zmienne) srodowisko.push_back(z.data());
  srodowisko.push_back(nullptr);

  pid_t pid = 0;
  const std::int64_t start = TerazNs();
  const int blad = posix_spawn(&pid, program, &akcje, nullptr, argv, srodowisko.data());
  posix_spawn_file_actions_destroy(&akcje);
  close(rura[1]);
  if (blad != 0) Przerwij(std::string("cannot start ") + program);

  std::string wyjscie;
  char bufor[64];
  for (ssize_t n; (n = read(rura[0], bufor, sizeof bufor)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    wyjscie.append(bufor, static_cast<std::size_t>(n));
  }
  close(rura[0]);

  int status = 0;
  rusage zuzycie{};
  if (wait4(pid, &status, 0, &zuzycie) != pid) Przerwij("wait4 failed");
  long long klatka = 0, rss = 0, poGrze = 0;
  const int pola = std::sscanf(wyjscie.c_str(), "%lld %lld %lld", &klatka, &rss, &poGrze);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || pola != (zagraj ? 3 : 2)) {
    Przerwij(std::string(program) + " did not end cleanly after its first complete frame");
  }
  return {static_cast<double>(klatka - start), static_cast<double>(rss),
          static_cast<double>(poGrze), static_cast<double>(zuzycie.ru_maxrss)};
}

// The figures of every run of one program, in the order of the runs.
struct Serie {
  std::vector<double> czas, rss, szczyt, poGrze;
  void Dodaj(const Uruchomienie& u) {
    czas.push_back(u.doKlatkiNs);
    rss.push_back(u.rssKib);
    szczyt.push_back(u.szczytRssKib);
    poGrze.push_back(u.poGrzeKib);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) Przerwij("usage: bench_startup <runs> <label> <ours> <floor> <replica>");
  const int proby = std::atoi(argv[1]);
  const std::string etykieta = argv[2];
  const char* nasz = argv[3];
  const char* podloga = argv[4];
  const char* replika = argv[5];

  // Warm the page cache and the font cache for all three.
  for (int i = 0; i < 3; ++i) {
    for (const char* p : {nasz, podloga, replika}) Uruchom(p);
  }
  Serie a, f, r;
  for (int i = 0; i < proby; ++i) {
    if (NaszPierwszy(i)) {
      a.Dodaj(Uruchom(nasz));
      f.Dodaj(Uruchom(podloga));
      r.Dodaj(Uruchom(replika));
    } else {
      r.Dodaj(Uruchom(replika));
      f.Dodaj(Uruchom(podloga));
      a.Dodaj(Uruchom(nasz));
    }
  }
  // Playing takes longer: a tenth as many runs, at least three.
  Serie ga, gr;
  for (int i = 0; i < std::max(3, proby / 10); ++i) {
    if (NaszPierwszy(i)) {
      ga.Dodaj(Uruchom(nasz, true));
      gr.Dodaj(Uruchom(replika, true));
    } else {
      gr.Dodaj(Uruchom(replika, true));
      ga.Dodaj(Uruchom(nasz, true));
    }
  }

  const std::string n = ", " + std::to_string(proby) + " runs each)";
  const auto czas = [](const std::vector<double>& v) { return CzasCzytelny(Mediana(v)); };
  const auto pamiec = [](const std::vector<double>& v) { return PamiecCzytelna(Mediana(v)); };
  WypiszWiersz("start-up to complete frame vs floor (" + etykieta + n, czas(a.czas), czas(f.czas),
               Stosunki(a.czas, f.czas), 0);
  WypiszWiersz("start-up to complete frame vs replica (" + etykieta + n, czas(a.czas), czas(r.czas),
               Stosunki(a.czas, r.czas), 0);
  WypiszWiersz("peak RSS vs floor (" + etykieta + n, pamiec(a.szczyt), pamiec(f.szczyt),
               Stosunki(a.szczyt, f.szczyt), 0);
  WypiszWiersz("peak RSS vs replica (" + etykieta + n, pamiec(a.szczyt), pamiec(r.szczyt),
               Stosunki(a.szczyt, r.szczyt), 0);
  WypiszWiersz("RSS once idle at start-up vs floor (" + etykieta + n, pamiec(a.rss), pamiec(f.rss),
               Stosunki(a.rss, f.rss), 0);
  const std::string g = ", " + std::to_string(ga.rss.size()) + " runs)";
  WypiszWiersz("ours: RSS after all six sets vs at start-up (" + etykieta + g, pamiec(ga.poGrze),
               pamiec(ga.rss), Stosunki(ga.poGrze, ga.rss), 1.10);
  WypiszWiersz("replica: RSS after all six sets vs at start-up (" + etykieta + g, pamiec(gr.poGrze),
               pamiec(gr.rss), Stosunki(gr.poGrze, gr.rss), 0);
}
