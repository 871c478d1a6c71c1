// Two figures measured inside one process, on the program's real windows, each against a window
// of the same size made of bare Qt widgets, the two driven alternately A B A B:
//   answer latency: mouse release on an answer panel -> the quiz window's repaint completed,
//     against a push-button release -> a label's text changed -> that window's repaint completed;
//   opening a quiz window: release on a category button -> the quiz window painted, against a
//     push-button release -> an empty modal dialog of the quiz window's size painted.
//   bench_windows <label> [answers] [openings]
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "app/forms/Panel.h"
#include "app/forms/Przycisk.h"
#include "app/mainwindow/Ttesty.h"
#include "app/quizwindow/Ttest.h"
#include "app/startup/Aplikacja.h"
#include "bench/Pomiar.h"

namespace {

[[noreturn]] void Przerwij(const char* co) {
  std::fprintf(stderr, "bench_windows: %s\n", co);
  std::exit(1);
}

// Watches for paint events of one window at a time. PoMalowaniu, when set, is queued at the
// first paint, so it runs once the whole repaint that paint belongs to has been flushed.
class Malowanie : public QObject {
 public:
  QWidget* okno = nullptr;
  bool namalowane = false;
  std::function<void()> PoMalowaniu;

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
    if (zdarzenie->type() != QEvent::Paint || namalowane || okno == nullptr) return false;
    if (static_cast<QWidget*>(obiekt)->window() != okno) return false;
    namalowane = true;
    if (PoMalowaniu) QMetaObject::invokeMethod(qApp, PoMalowaniu, Qt::QueuedConnection);
    return false;
  }
};

Malowanie* malowanie = nullptr;

// Release -> the window's next repaint completed: the events are processed until a paint of the
// window has been seen and everything queued with it has run.
double CzasDoOdmalowania(QWidget* okno, QWidget* kontrolka) {
  QTest::mousePress(kontrolka, Qt::LeftButton);
  QCoreApplication::processEvents();
  malowanie->okno = okno;
  malowanie->namalowane = false;
  malowanie->PoMalowaniu = nullptr;
  const std::int64_t start = TerazNs();
  QTest::mouseRelease(kontrolka, Qt::LeftButton);
  while (!malowanie->namalowane) {
    QCoreApplication::processEvents();
    if (TerazNs() - start > 5'000'000'000) Przerwij("a click was never followed by a repaint");
  }
  QCoreApplication::processEvents();
  return static_cast<double>(TerazNs() - start);
}

// Release on a button whose click shows a modal window -> that window painted. The window is
// closed from inside its own modal loop, once its first repaint is complete; the release returns
// when the loop has ended.
double CzasDoOtwarcia(QWidget* przycisk, QWidget* okno) {
  QTest::mousePress(przycisk, Qt::LeftButton);
  QCoreApplication::processEvents();
  std::int64_t koniec = 0;
  malowanie->okno = okno;
  malowanie->namalowane = false;
  malowanie->PoMalowaniu = [&koniec, okno] {
    koniec = TerazNs();
    okno->close();
  };
  const std::int64_t start = TerazNs();
  QTest::mouseRelease(przycisk, Qt::LeftButton);
  if (koniec == 0) Przerwij("a click did not open its window");
  malowanie->PoMalowaniu = nullptr;
  QCoreApplication::processEvents();
  return static_cast<double>(koniec - start);
}

void PokazIPoczekaj(QWidget* okno) {
  okno->show();
  if (!QTest::qWaitForWindowExposed(okno)) Przerwij("a window was never exposed");
  QTest::qWait(50);
}

}  // namespace

int main(int argc, char** argv) {
  Aplikacja aplikacja(argc, argv);
  const QString etykieta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("?");
  const int odpowiedzi = argc > 2 ? std::atoi(argv[2]) : 1200;
  const int otwarcia = argc > 3 ? std::atoi(argv[3]) : 300;
  Malowanie obserwator;
  malowanie = &obserwator;
  aplikacja.installEventFilter(&obserwator);

  OknaProgramu okna;

  // Answer latency. Nine answers, then "Od Początku", so that no attempt ends in a message box.
  QWidget bazoweOkno;
  bazoweOkno.resize(test->size());
  QPushButton bazowyPrzycisk(QStringLiteral("Dalej"), &bazoweOkno);
  bazowyPrzycisk.setGeometry(488, 256, 81, 25);
  QLabel bazowaEtykieta(&bazoweOkno);
  bazowaEtykieta.setGeometry(60, 168, 465, 41);
  int klikniecia = 0;
  QObject::connect(&bazowyPrzycisk, &QPushButton::clicked, &bazowaEtykieta,
                   [&] { bazowaEtykieta.setText(QString::number(++klikniecia)); });
  PokazIPoczekaj(test);
  PokazIPoczekaj(&bazoweOkno);

  const std::array<Panel*, 3> panele{test->findChild<Panel*>("PanelOdpowiedz1"),
                                     test->findChild<Panel*>("PanelOdpowiedz2"),
                                     test->findChild<Panel*>("PanelOdpowiedz3")};
  std::vector<double> naszeOdpowiedzi, bazoweOdpowiedzi;
  for (int i = -20; i < odpowiedzi; ++i) {
    const int wProbie = (i + 20) % (LiczbaPytan - 1);
    if (wProbie == 0) CzasDoOdmalowania(test, test->findChild<QWidget*>("OdPoczatku"));
    const double a = CzasDoOdmalowania(test, panele[static_cast<std::size_t>(i + 20) % 3]);
    const double b = CzasDoOdmalowania(&bazoweOkno, &bazowyPrzycisk);
    if (i < 0) continue;
    naszeOdpowiedzi.push_back(a);
    bazoweOdpowiedzi.push_back(b);
  }
  test->close();
  bazoweOkno.close();

  // Opening a quiz window, the six in turn.
  QWidget bazoweGlowne;
  bazoweGlowne.resize(testy->size());
  QPushButton bazowaKategoria(QStringLiteral("Boks"), &bazoweGlowne);
  bazowaKategoria.setGeometry(24, 48, 177, 25);
  QDialog bazowyDialog;
  bazowyDialog.resize(test->size());
  QObject::connect(&bazowaKategoria, &QPushButton::clicked, &bazowyDialog, &QDialog::exec);
  PokazIPoczekaj(testy);
  PokazIPoczekaj(&bazoweGlowne);

  const auto przycisk = [](const char* nazwa) { return testy->findChild<QWidget*>(nazwa); };
  const std::array<std::pair<QWidget*, Ttest*>, LiczbaZestawow> kategorie{
      {{przycisk("BitBtn1"), test},
       {przycisk("BitBtn5"), test2},
       {przycisk("BitBtn3"), test3},
       {przycisk("BitBtn2"), test4},
       {przycisk("BitBtn4"), test5},
       {przycisk("BitBtn6"), test6}}};
  std::vector<double> naszeOtwarcia, bazoweOtwarcia;
  for (int i = -12; i < otwarcia; ++i) {
    const auto& [przycisk, okno] = kategorie[static_cast<std::size_t>(i + 12) % LiczbaZestawow];
    const double a = CzasDoOtwarcia(przycisk, okno);
    const double b = CzasDoOtwarcia(&bazowaKategoria, &bazowyDialog);
    if (i < 0) continue;
    naszeOtwarcia.push_back(a);
    bazoweOtwarcia.push_back(b);
  }

  const std::string gdzie = etykieta.toStdString();
  const double oa = Mediana(naszeOdpowiedzi), ob = Mediana(bazoweOdpowiedzi);
  WypiszWiersz("answer latency (" + gdzie + ", " + std::to_string(odpowiedzi) + " answers each)",
               CzasCzytelny(oa), CzasCzytelny(ob),
               MedianaStosunkow(naszeOdpowiedzi, bazoweOdpowiedzi), 1.2);
  const double wa = Mediana(naszeOtwarcia), wb = Mediana(bazoweOtwarcia);
  WypiszWiersz("opening a quiz window (" + gdzie + ", " + std::to_string(otwarcia) + " each)",
               CzasCzytelny(wa), CzasCzytelny(wb), MedianaStosunkow(naszeOtwarcia, bazoweOtwarcia),
               1.2);
  return 0;
}
