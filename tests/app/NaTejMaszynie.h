#pragma once

// Tests that only a pinned machine can run: fingerprints of pixels drawn with one Qt and one set
// of fonts. Where the machine differs they skip themselves with POMIN_NA_INNEJ_MASZYNIE, and the
// program then exits with KodPominiecia, which ctest (SKIP_RETURN_CODE) reports as skipped, not
// passed: a QSKIP alone counts as a pass. A failure anywhere still fails the run.

#include <QApplication>
#include <QtTest>

inline constexpr int KodPominiecia = 77;

inline bool& PominietoNaInnejMaszynie() {
  static bool pominieto = false;
  return pominieto;
}

// QSKIP, because this machine is not the one the references were taken on.
#define POMIN_NA_INNEJ_MASZYNIE(powod) \
  do {                                 \
    PominietoNaInnejMaszynie() = true; \
    QSKIP(powod);                      \
  } while (false)

// What QTEST_MAIN runs, with the exit code above.
template <typename Test>
int UruchomNaTejMaszynie(int argc, char* argv[]) {
  int bledy = 0;
  {
    QApplication aplikacja(argc, argv);
    aplikacja.setAttribute(Qt::AA_Use96Dpi, true);
    Test test;
    bledy = QTest::qExec(&test, argc, argv);
  }
  return bledy == 0 && PominietoNaInnejMaszynie() ? KodPominiecia : bledy;
}
