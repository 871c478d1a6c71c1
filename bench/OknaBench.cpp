// Figures measured inside one process, with the real application object and the program's eight
// windows, each against two baselines in the same process: the toolkit's floor (the least a
// window of the same size can do for the same click) and the replica (the same windows rebuilt
// from stock widgets, Replika.h, driven by the same rules and the same events). The three are
// driven in turn, A F R, R F A, …:
//   answer latency: mouse release on an answer panel -> the quiz window's repaint flushed; floor:
//     a push button's release -> a label's text changed -> that window's repaint flushed;
//   the tenth answer: the same release -> the end box painted; floor: a release -> a message box
//     with the same text painted;
//   opening a quiz window: release on a category button -> the quiz window painted (the six in
//     turn); floor: release on a push button -> an empty modal dialog of the same size painted.
//   bench_windows <label> [answers] [openings]
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "app/forms/Komunikat.h"
#include "app/mainwindow/Ttesty.h"
#include "app/quizwindow/Ttest.h"
#include "app/startup/Aplikacja.h"
#include "bench/Pomiar.h"
#include "bench/Replika.h"

namespace {

[[noreturn]] void Przerwij(const char* co) {
  std::fprintf(stderr, "bench_windows: %s\n", co);
  std::exit(1);
}

// Watches for the first paint of a window that Cel accepts. The call queued at that paint runs
// once the whole repaint it belongs to has been flushed: it reads the clock and runs PoMalowaniu.
class Malowanie : public QObject {
 public:
  std::function<bool(QWidget*)> Cel;
  std::function<void()> PoMalowaniu;
  std::int64_t koniec = 0;

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
    if (zdarzenie->type() != QEvent::Paint || !Cel || !obiekt->isWidgetType()) return false;
    if (!Cel(static_cast<QWidget*>(obiekt)->window())) return false;
    Cel = nullptr;
    QMetaObject::invokeMethod(
        qApp,
        [this] {
          koniec = TerazNs();
          if (PoMalowaniu) PoMalowaniu();
        },
        Qt::QueuedConnection);
    return false;
  }
};

Malowanie* malowanie = nullptr;

// Release on kontrolka -> the first repaint of a window that cel accepts, flushed. A window that
// opens modally is closed by poMalowaniu from inside its own loop; the release returns once that
// loop has ended.
double Czas(QWidget* kontrolka, std::function<bool(QWidget*)> cel,
            std::function<void()> poMalowaniu = nullptr) {
  QTest::mousePress(kontrolka, Qt::LeftButton);
  QCoreApplication::processEvents();
  malowanie->koniec = 0;
  malowanie->PoMalowaniu = std::move(poMalowaniu);
  malowanie->Cel = std::move(cel);
  const std::int64_t start = TerazNs();
  QTest::mouseRelease(kontrolka, Qt::LeftButton);
  while (malowanie->koniec == 0) {
    QCoreApplication::processEvents();
    if (TerazNs() - start > 5'000'000'000) Przerwij("a click was never followed by its repaint");
  }
  malowanie->PoMalowaniu = nullptr;
  QCoreApplication::processEvents();
  return static_cast<double>(malowanie->koniec - start);
}

std::function<bool(QWidget*)> Okno(QWidget* okno) {
  return [okno](QWidget* w) { return w == okno; };
}

bool SkrzynkaKonca(QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; }

void ZamknijModalne() { QApplication::activeModalWidget()->close(); }

void PokazIPoczekaj(QWidget* okno) {
  okno->show();
  if (!QTest::qWaitForWindowExposed(okno)) Przerwij("a window was never exposed");
  QTest::qWait(50);
}

template <typename T = QWidget>
T* Kontrolka(QWidget* okno, const QString& nazwa) {
  T* w = okno->findChild<T*>(nazwa);
  if (!w) Przerwij("a control was not found by its name");
  return w;
}

// One figure: ours against the floor and against the replica, taken in turn.
struct Pomiar {
  std::vector<double> nasz, podloga, replika;
  void Zmierz(int i, const std::function<double()>& a, const std::function<double()>& f,
              const std::function<double()>& r, bool zapisz) {
    double ta, tf, tr;
    if (NaszPierwszy(i)) {
      ta = a();
      tf = f();
      tr = r();
    } else {
      tr = r();
      tf = f();
      ta = a();
    }
    if (!zapisz) return;
    nasz.push_back(ta);
    podloga.push_back(tf);
    replika.push_back(tr);
  }
  void Wypisz(const std::string& figura, double celPodlogi, double celRepliki) const {
    const auto m = [](const std::vector<double>& v) { return CzasCzytelny(Mediana(v)); };
    WypiszWiersz(figura + " vs floor", m(nasz), m(podloga), Stosunki(nasz, podloga), celPodlogi);
    WypiszWiersz(figura + " vs replica", m(nasz), m(replika), Stosunki(nasz, replika), celRepliki);
  }
};

}  // namespace

int main(int argc, char** argv) {
  Aplikacja aplikacja(argc, argv);
  const std::string etykieta = argc > 1 ? argv[1] : "?";
  const int odpowiedzi = argc > 2 ? std::atoi(argv[2]) : 1200;
  const int otwarcia = argc > 3 ? std::atoi(argv[3]) : 300;
  Malowanie obserwator;
  malowanie = &obserwator;
  aplikacja.installEventFilter(&obserwator);

  OknaProgramu okna;
  ReplikaProgramu replika;

  // Answers: whole attempts of ten, each answer on panel 1, 2, 3 in turn; the tenth opens the
  // end box, which is closed once painted, and the attempt starts again.
  QWidget podloga;
  podloga.resize(test->size());
  QPushButton podlogaPrzycisk(QStringLiteral("Dalej"), &podloga);
  podlogaPrzycisk.setGeometry(488, 256, 81, 25);
  QLabel podlogaEtykieta(&podloga);
  podlogaEtykieta.setGeometry(60, 168, 465, 41);
  int klikniecia = 0;
  QObject::connect(&podlogaPrzycisk, &QPushButton::clicked, &podlogaEtykieta, [&] {
    podlogaEtykieta.setText(QString::number(++klikniecia));
    if (klikniecia % LiczbaPytan == 0) PokazWiadomosc(QStringLiteral("Koniec"));
  });
  QWidget* const naszTest = test;
  QWidget* const replikaTestu = replika.testy[0].get();
  PokazIPoczekaj(naszTest);
  PokazIPoczekaj(replikaTestu);
  PokazIPoczekaj(&podloga);

  const auto panel = [](QWidget* okno, int k) {
    return Kontrolka(okno, QStringLiteral("PanelOdpowiedz%1").arg(k % 3 + 1));
  };
  Pomiar odpowiedz, dziesiata;
  const int proby = odpowiedzi / (LiczbaPytan - 1);
  for (int p = -2; p < proby; ++p) {
    for (int k = 0; k < LiczbaPytan; ++k) {
      const bool ostatnia = k == LiczbaPytan - 1;
      const auto cel = [ostatnia](QWidget* okno) {
        return ostatnia ? std::function<bool(QWidget*)>(SkrzynkaKonca) : Okno(okno);
      };
      const std::function<void()> po = ostatnia ? ZamknijModalne : std::function<void()>();
      (ostatnia ? dziesiata : odpowiedz)
          .Zmierz(
              p * LiczbaPytan + k, [&] { return Czas(panel(naszTest, k), cel(naszTest), po); },
              [&] { return Czas(&podlogaPrzycisk, cel(&podloga), po); },
              [&] { return Czas(panel(replikaTestu, k), cel(replikaTestu), po); }, p >= 0);
      if (!naszTest->isVisible() || !replikaTestu->isVisible()) Przerwij("an attempt was perfect");
    }
  }
  naszTest->close();
  replikaTestu->close();
  podloga.close();

  // Opening a quiz window, the six in turn, each closed once painted.
  QWidget podlogaGlownego;
  podlogaGlownego.resize(testy->size());
  QPushButton podlogaKategorii(QStringLiteral("Boks"), &podlogaGlownego);
  podlogaKategorii.setGeometry(24, 48, 177, 25);
  QDialog podlogaDialogu;
  podlogaDialogu.resize(test->size());
  QObject::connect(&podlogaKategorii, &QPushButton::clicked, &podlogaDialogu, &QDialog::exec);
  PokazIPoczekaj(testy);
  PokazIPoczekaj(replika.glowne.get());
  PokazIPoczekaj(&podlogaGlownego);

  const auto modalne = [](QWidget* w) { return w == QApplication::activeModalWidget(); };
  Pomiar otwarcie;
  for (int i = -12; i < otwarcia; ++i) {
    const QString przycisk = QStringLiteral("BitBtn%1").arg((i + 12) % LiczbaZestawow + 1);
    otwarcie.Zmierz(
        i, [&] { return Czas(Kontrolka(testy, przycisk), modalne, ZamknijModalne); },
        [&] { return Czas(&podlogaKategorii, modalne, ZamknijModalne); },
        [&] { return Czas(Kontrolka(replika.glowne.get(), przycisk), modalne, ZamknijModalne); },
        i >= 0);
  }

  odpowiedz.Wypisz("answer latency (" + etykieta + ", " + std::to_string(odpowiedz.nasz.size()) +
                       " answers each)",
                   0, 0.65);
  dziesiata.Wypisz("tenth answer to end box painted (" + etykieta + ", " +
                       std::to_string(dziesiata.nasz.size()) + " each)",
                   0, 0);
  otwarcie.Wypisz("opening a quiz window (" + etykieta + ", " + std::to_string(otwarcia) + " each)",
                  0, 0);
  return 0;
}
