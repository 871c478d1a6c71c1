// The whole program under a Wayland compositor, as main() runs it, with one hook that only this
// executable carries: once the main window is up, "BOKS" is clicked; while its quiz window is
// shown, the quiz window must be the modal one and a click on the main window's "Koniec Programu"
// must be refused; then the quiz window and the main window are closed, and the program must end
// by itself with status 0. Failures are printed and end it with status 1. pod-westonem runs it
// and reads the protocol that it spoke.
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <cstdio>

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

void ZamknijWszystko(Ttest* okno) {
  okno->close();
  QTimer::singleShot(0, testy, [] {
    if (QApplication::activeModalWidget()) Blad("the quiz window is still modal once closed");
    przebiegDokonczony = true;
    testy->windowHandle()->close();
  });
}

void SprawdzModalnosc() {
  auto* okno = qobject_cast<Ttest*>(QApplication::activeModalWidget());
  if (!okno || !okno->isVisible()) Blad("no quiz window is modal after \"BOKS\"");
  if (!okno->windowHandle() || !okno->windowHandle()->handle())
    Blad("the quiz window has no surface");
  // A click on the main window takes the road a compositor's does, through the window system,
  // where Qt drops what a modal window blocks.
  auto* koniec = testy->findChild<QPushButton*>(QStringLiteral("koniec"));
  if (!koniec) Blad("no \"Koniec Programu\" button");
  const QPoint srodek = koniec->mapTo(testy, koniec->rect().center());
  QTest::mouseClick(testy->windowHandle(), Qt::LeftButton, {}, srodek);
  QTimer::singleShot(100, okno, [okno] {
    if (!testy->isVisible()) Blad("the main window took a click under its modal quiz window");
    ZamknijWszystko(okno);
  });
}

void OtworzBoks() {
  auto* boks = testy->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
  if (!boks) Blad("no \"BOKS\" button");
  QTimer::singleShot(500, qApp, SprawdzModalnosc);
  boks->click();  // returns once the quiz window has closed
}

void ZainstalujPrzebieg() {
  QTimer::singleShot(0, qApp, [] {
    if (!testy) Blad("no main window after start-up");
    if (QGuiApplication::platformName() != QLatin1String("wayland")) Blad("not on Wayland");
    QTimer::singleShot(500, testy, OtworzBoks);
  });
  // A program that hangs fails instead.
  QTimer::singleShot(60000, qApp, [] { Blad("the program did not end within 60 s"); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(ZainstalujPrzebieg)

int main(int argc, char** argv) {
  const int wynik = Uruchom(argc, argv);
  // The main window closed too early, by the click it should have refused, or never.
  if (!przebiegDokonczony) Blad("the program ended before its quiz window was closed");
  return wynik;
}
