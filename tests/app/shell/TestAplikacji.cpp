/*
 * Sends a custom event to an object whose handler throws, then reads the message box that results
 * from inside its own modal loop.
 */
#include <QMessageBox>
#include <QtTest>
#include <stdexcept>

#include "app/startup/Aplikacja.h"

namespace {

class Wadliwy : public QObject {
 public:
  int zdarzenia = 0;

 protected:
  bool event(QEvent* zdarzenie) override {
    if (zdarzenie->type() != QEvent::User) return QObject::event(zdarzenie);
    ++zdarzenia;
    // The count rises before the throw, so the failed event is counted too and the second one,
    // which returns normally, brings it to 2.
    if (zdarzenia == 1) throw std::runtime_error("Coś poszło nie tak");
    return true;
  }
};

}  // namespace

// The application object itself: its title, and a handler's exception reported, not fatal.
class TestAplikacji : public QObject {
  Q_OBJECT

 private slots:
  void tytulAplikacji() {
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Trofeusz"));
  }

  void wyjatekZObslugiZdarzeniaIdzieDoOknaKomunikatu() {
    Wadliwy obiekt;
    QString tytul, tekst;
    // Queued before the event is sent, because the modal box holds up sendEvent until it is
    // closed. With no box open the strings stay empty and the comparisons below fail.
    QTimer::singleShot(0, qApp, [&] {
      auto* okno = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!okno) return;
      tytul = okno->windowTitle();
      tekst = okno->text();
      okno->accept();
    });
    QEvent pierwsze(QEvent::User);
    QCoreApplication::sendEvent(&obiekt, &pierwsze);
    QCOMPARE(tytul, QStringLiteral("Trofeusz"));
    QCOMPARE(tekst, QStringLiteral("Coś poszło nie tak"));

    // The program goes on: the next event is handled as usual.
    QEvent drugie(QEvent::User);
    QCoreApplication::sendEvent(&obiekt, &drugie);
    QCOMPARE(obiekt.zdarzenia, 2);
  }
};

int main(int argc, char** argv) {
  // Built by hand because QTEST_MAIN would create a plain QApplication.
  Aplikacja aplikacja(argc, argv);
  TestAplikacji test;
  return QTest::qExec(&test, argc, argv);
}
#include "TestAplikacji.moc"
