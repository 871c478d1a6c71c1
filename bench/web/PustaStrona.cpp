// The baseline of the browser's first frame: a bare Qt Widgets program, one empty window of the
// main window's size, built and served exactly as Trofeusz is.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication aplikacja(argc, argv);
  QWidget okno;
  okno.resize(454, 378);
  okno.move(191, 112);
  okno.showNormal();
  return aplikacja.exec();
}
