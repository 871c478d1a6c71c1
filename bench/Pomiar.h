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

// Runs are taken in pairs, ours then the baseline's, one right after the other. The ratio of a
// figure is the median of the pairs' own ratios: a pair shares the machine's load of its moment,
// so a busy stretch of the machine slows both sides of it and cancels out.
inline double MedianaStosunkow(const std::vector<double>& nasze,
                               const std::vector<double>& bazowe) {
  std::vector<double> stosunki;
  for (std::size_t i = 0; i < nasze.size() && i < bazowe.size(); ++i) {
    stosunki.push_back(nasze[i] / bazowe[i]);
  }
  return Mediana(std::move(stosunki));
}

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

// One row: the medians of both sides, for context, and the ratio, ours over the baseline, that the
// target bounds from above.
inline void WypiszWiersz(const std::string& figura, const std::string& nasz,
                         const std::string& bazowy, double stosunek, double cel) {
  std::printf("%s\t%s\t%s\t%.3f×\t≤ %.2f× %s\n", figura.c_str(), nasz.c_str(), bazowy.c_str(),
              stosunek, cel, stosunek <= cel ? "met" : "MISSED");
  std::fflush(stdout);
}
