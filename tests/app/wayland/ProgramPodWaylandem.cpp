// The whole program under a Wayland compositor, as main() runs it, with one hook that only this
// executable carries: once the main window is up, "BOKS" is clicked; its quiz window must become
// the modal one, and a click on the main window's "Koniec Programu" must be refused; then the quiz
// window and the main window are closed, and the program must end by itself with status 0. Failures
// are printed and end it with status 1. pod-westonem runs it and reads the protocol that it spoke.
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <cstdio>
#include <functional>

#include "app/mainwindow/Ttesty.h"
#include "app/quizwindow/Ttest.h"
#include "app/startup/Aplikacja.h"

namespace {

bool przebiegDokonczony = false;

void Blad(const char* co) {
  std::fprintf(stderr, "pod Waylandem: %s\n", co);
  std::fflush(stderr);
  std::_Exit(1);
}

Ttesty* GlowneOkno() {
  for (QWidget* okno : QApplication::topLevelWidgets()) {
    if (auto* testy = qobject_cast<Ttesty*>(okno)) return testy;
  }
  Blad("no main window");
  return nullptr;
}

// Runs dalej once warunek holds, looking again every 20 ms, in whichever event loop is running.
void GdyBedzie(std::function<bool()> warunek, std::function<void()> dalej) {
  auto* zegar = new QTimer(qApp);
  QObject::connect(zegar, &QTimer::timeout, qApp, [zegar, warunek, dalej] {
    if (!warunek()) return;
    zegar->deleteLater();
    dalej();
  });
  zegar->start(20);
}

QPushButton* Przycisk(const char* nazwa) {
  auto* przycisk = GlowneOkno()->findChild<QPushButton*>(QLatin1String(nazwa));
  if (!przycisk) Blad("a button of the main window is missing");
  return przycisk;
}

// The quiz window once it is shown and exposed; it must be the modal one by then.
Ttest* ModalneOknoTestu() {
  for (QWidget* okno : QApplication::topLevelWidgets()) {
    auto* test = qobject_cast<Ttest*>(okno);
    if (!test || !test->isVisible() || !test->windowHandle() || !test->windowHandle()->isExposed())
      continue;
    if (QApplication::activeModalWidget() != test) Blad("the quiz window is shown but not modal");
    return test;
  }
  return nullptr;
}

void SprawdzModalnosc() {
  Ttest* okno = ModalneOknoTestu();
  // A click on "Koniec Programu" takes the road a compositor's does, through the window system,
  // where Qt drops what a modal window blocks; were it let through, the main window would close.
  Ttesty* testy = GlowneOkno();
  QPushButton* koniec = Przycisk("koniec");
  QTest::mouseClick(testy->windowHandle(), Qt::LeftButton, {},
                    koniec->mapTo(testy, koniec->rect().center()));
  if (!testy->isVisible()) Blad("the main window took a click under its modal quiz window");
  okno->close();
  GdyBedzie([] { return !QApplication::activeModalWidget(); },
            [] {
              przebiegDokonczony = true;
              GlowneOkno()->windowHandle()->close();
            });
}

void ZainstalujPrzebieg() {
  GdyBedzie(
      [] {
        QWidget* testy = GlowneOkno();
        return testy->windowHandle() && testy->windowHandle()->isExposed();
      },
      [] {
        if (QGuiApplication::platformName() != QLatin1String("wayland")) Blad("not on Wayland");
        GdyBedzie([] { return ModalneOknoTestu() != nullptr; }, SprawdzModalnosc);
        Przycisk("BitBtn1")->click();  // "BOKS": returns once its quiz window has closed
      });
  // A program that hangs, or whose "BOKS" opens no modal quiz window, fails instead.
  QTimer::singleShot(60000, qApp, [] { Blad("the program did not get through within 60 s"); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(ZainstalujPrzebieg)

int main(int argc, char** argv) {
  const int wynik = Uruchom(argc, argv);
  // The main window closed too early, by the click it should have refused, or never.
  if (!przebiegDokonczony) Blad("the program ended before its quiz window was closed");
  return wynik;
}
