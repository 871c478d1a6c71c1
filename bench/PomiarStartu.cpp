// Start-up to first paint and peak memory of two programs, run alternately A B A B:
//   bench_startup <runs> <label> <ours> <baseline>
// Each run is timed from just before the process is spawned to the moment it reports its first
// completed paint (PierwszeMalowanie.cpp); its peak RSS is what the kernel reports when it ends.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/Pomiar.h"

extern char** environ;

namespace {

struct Uruchomienie {
  double doMalowaniaNs;
  double szczytRssKib;
};

[[noreturn]] void Przerwij(const std::string& co) {
  std::fprintf(stderr, "bench_startup: %s\n", co.c_str());
  std::exit(1);
}

Uruchomienie Uruchom(const char* program) {
  int rura[2];
  if (pipe(rura) != 0) Przerwij("pipe failed");
  posix_spawn_file_actions_t akcje;
  posix_spawn_file_actions_init(&akcje);
  posix_spawn_file_actions_adddup2(&akcje, rura[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&akcje, rura[0]);
  posix_spawn_file_actions_addclose(&akcje, rura[1]);
  posix_spawn_file_actions_addopen(&akcje, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(program), nullptr};

  pid_t pid = 0;
  const std::int64_t start = TerazNs();
  const int blad = posix_spawn(&pid, program, &akcje, nullptr, argv, environ);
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
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || wyjscie.empty()) {
    Przerwij(std::string(program) + " did not end cleanly after its first paint");
  }
  const long long malowanie = std::atoll(wyjscie.c_str());
  return {static_cast<double>(malowanie - start), static_cast<double>(zuzycie.ru_maxrss)};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) Przerwij("usage: bench_startup <runs> <label> <ours> <baseline>");
  const int proby = std::atoi(argv[1]);
  const std::string etykieta = argv[2];
  const char* nasz = argv[3];
  const char* bazowy = argv[4];

  // Warm the page cache and the font cache for both.
  for (int i = 0; i < 3; ++i) {
    Uruchom(nasz);
    Uruchom(bazowy);
  }
  std::vector<double> czasA, czasB, rssA, rssB;
  for (int i = 0; i < proby; ++i) {
    const Uruchomienie a = Uruchom(nasz);
    const Uruchomienie b = Uruchom(bazowy);
    czasA.push_back(a.doMalowaniaNs);
    czasB.push_back(b.doMalowaniaNs);
    rssA.push_back(a.szczytRssKib);
    rssB.push_back(b.szczytRssKib);
  }
  const double ta = Mediana(czasA), tb = Mediana(czasB);
  const double ra = Mediana(rssA), rb = Mediana(rssB);
  const std::string n = ", " + std::to_string(proby) + " runs each";
  WypiszWiersz("start-up to first paint (" + etykieta + n + ")", CzasCzytelny(ta), CzasCzytelny(tb),
               MedianaStosunkow(czasA, czasB), 1.05);
  WypiszWiersz("peak RSS (" + etykieta + n + ")", PamiecCzytelna(ra), PamiecCzytelna(rb),
               MedianaStosunkow(rssA, rssB), 1.05);
}
