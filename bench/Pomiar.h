#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// What every measurement here shares: a monotonic clock, the median, and one row of the table
// that scripts/bench prints. A row goes to stdout as five tab-separated fields: figure, ours,
// baseline, ratio, target; scripts/bench lines them up.

inline std::int64_t TerazNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

inline double Mediana(std::vector<double> proby) {
  if (proby.empty()) return 0.0;
  const auto srodek = proby.begin() + static_cast<std::ptrdiff_t>(proby.size() / 2);
  std::nth_element(proby.begin(), srodek, proby.end());
  if (proby.size() % 2 == 1) return *srodek;
  return (*srodek + *std::max_element(proby.begin(), srodek)) / 2.0;
}

// Runs are taken in pairs, ours and the baseline's one right after the other, in the order
// A B, B A, A B, … so that neither side always runs first. The ratio of a figure is the median of
// the pairs' own ratios: a pair shares the machine's load of its moment, so a busy stretch of the
// machine slows both sides of it and cancels out. The spread is the least and the greatest of them.
inline std::vector<double> Stosunki(const std::vector<double>& nasze,
                                    const std::vector<double>& bazowe) {
  std::vector<double> stosunki;
  for (std::size_t i = 0; i < nasze.size() && i < bazowe.size(); ++i) {
    stosunki.push_back(nasze[i] / bazowe[i]);
  }
  return stosunki;
}

// Whether pair i runs ours first.
inline bool NaszPierwszy(int i) { return i % 2 == 0; }

// Nanoseconds as the shortest readable unit: "812 ns", "41.3 µs", "27.05 ms".
inline std::string CzasCzytelny(double ns) {
  char bufor[32];
  if (ns < 1e3) {
    std::snprintf(bufor, sizeof bufor, "%.0f ns", ns);
  } else if (ns < 1e6) {
    std::snprintf(bufor, sizeof bufor, "%.1f µs", ns / 1e3);
  } else {
    std::snprintf(bufor, sizeof bufor, "%.2f ms", ns / 1e6);
  }
  return bufor;
}

inline std::string PamiecCzytelna(double kib) {
  char bufor[32];
  std::snprintf(bufor, sizeof bufor, "%.1f MiB", kib / 1024.0);
  return bufor;
}

// One row: the medians of both sides, for context; the median of the pairs' ratios, ours over
// the baseline, which the target bounds from above (no target: 0); the ratios' least and greatest.
inline void WypiszWiersz(const std::string& figura, const std::string& nasz,
                         const std::string& bazowy, const std::vector<double>& stosunki,
                         double cel) {
  const double stosunek = Mediana(stosunki);
  const auto [najmniejszy, najwiekszy] = std::minmax_element(stosunki.begin(), stosunki.end());
  char rozrzut[48] = "—";
  if (!stosunki.empty()) {
    std::snprintf(rozrzut, sizeof rozrzut, "%.2f–%.2f", *najmniejszy, *najwiekszy);
  }
  char docelowy[32] = "for the record";
  if (cel > 0) {
    std::snprintf(docelowy, sizeof docelowy, "≤ %.2f× %s", cel, stosunek <= cel ? "met" : "MISSED");
  }
  std::printf("%s\t%s\t%s\t%.3f×\t%s\t%s\n", figura.c_str(), nasz.c_str(), bazowy.c_str(), stosunek,
              rozrzut, docelowy);
  std::fflush(stdout);
}
