/*
 * Measures the quiz rules without a window: a silent view takes the calls, one benchmark plays
 * perfect attempts through StanTestu, and another builds and destroys a question set per pass.
 */
#include <benchmark/benchmark.h>

#include "quiz/StanTestu.h"
#include "quiz/ZestawyPytan.h"

namespace {

class WidokPusty : public WidokTestu {
 public:
  void PokazPytanie(int, const Pytanie& p) override { benchmark::DoNotOptimize(&p); }
  void PokazLiczniki(int d, int z) override { benchmark::DoNotOptimize(d + z); }
  void PokazSekundy(int s) override { benchmark::DoNotOptimize(s); }
  void ZaznaczPytanie(int nr, bool) override { benchmark::DoNotOptimize(nr); }
  void WybielPasek() override {}
  // Must report success: on false WybierzOdpowiedz returns before judging, and the attempt would
  // stay at question 1.
  bool UstawZegar(bool) override { return true; }
  void PrzywrocOdpowiedzi() override {}
  void PokazKomunikat(const std::string& t, std::function<void()> poZamknieciu) override {
    benchmark::DoNotOptimize(t.data());
    // Dismissed at once, so the tenth answer's timing includes the reset and the close request.
    poZamknieciu();
  }
  void ZamknijOkno() override {}
};

// One whole attempt: ten answers, a tick after each, the end of the attempt and the close.
void JednaProba(benchmark::State& state) {
  const ZestawPytan zestaw = ZaladujZestaw1();
  WidokPusty widok;
  StanTestu stan(zestaw, widok);
  stan.Rozpocznij();
  for (auto _ : state) {
    for (int n = 1; n <= LiczbaPytan; ++n) {
      stan.WybierzOdpowiedz(zestaw.PytanieNr(n).Dobra);
      stan.Tik();
    }
    // The tenth tick lands after that reset and leaves 1 second; this clears it before the next
    // pass.
    stan.OknoZamkniete();
  }
}
BENCHMARK(JednaProba);

void ZaladowanieZestawu(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ZaladujZestaw5());
}
BENCHMARK(ZaladowanieZestawu);

}  // namespace

BENCHMARK_MAIN();
