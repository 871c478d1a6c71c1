// The floor of the toolkit: a bare application with one empty main window of the main window's
// size and a two-item menu bar, shown once.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
  QApplication aplikacja(argc, argv);
  QMainWindow okno;
  okno.setWindowTitle(QStringLiteral("Trofeusz"));
  QMenuBar* menu = okno.menuBar();
  menu->addAction(QStringLiteral("&Autor"));
  menu->addAction(QStringLiteral("&Program"));
  // The main window's client area is 454 x 360 below its menu bar.
  int wysokoscMenu = menu->heightForWidth(454);
  if (wysokoscMenu < 0) wysokoscMenu = menu->sizeHint().height();
  okno.resize(454, 360 + wysokoscMenu);
  okno.move(191, 112);
  okno.show();
  return aplikacja.exec();
}
