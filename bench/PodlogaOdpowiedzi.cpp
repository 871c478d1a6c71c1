// The answer's floor as a program of its own, for the measurement from outside: a window of the
// quiz window's size whose push button, where "Od Początku" stands, changes a label where the
// question stands to the next number; the least an answer can cost the toolkit.
//   bench_floor_answer <left> <top>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication aplikacja(argc, argv);
  QWidget okno;
  okno.setWindowTitle(QStringLiteral("Podłoga"));
  okno.resize(600, 393);
  if (argc == 3)
    okno.move(QString::fromLocal8Bit(argv[1]).toInt(), QString::fromLocal8Bit(argv[2]).toInt());
  QPushButton przycisk(QStringLiteral("Dalej"), &okno);
  przycisk.setGeometry(488, 256, 81, 25);
  QLabel etykieta(QStringLiteral("0"), &okno);
  etykieta.setGeometry(60, 168, 465, 41);
  int klikniecia = 0;
  QObject::connect(&przycisk, &QPushButton::clicked, &etykieta,
                   [&] { etykieta.setText(QString::number(++klikniecia)); });
  okno.show();
  return aplikacja.exec();
}
