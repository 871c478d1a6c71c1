#pragma once

#include <QObject>
#include <functional>

class QAction;
class QWidget;

// A window's commands that each open a modal window of their own, as the main window's "Autor"
// and "Program" do. A command runs once its caller has had its answer: the menu that was
// clicked, or a screen reader whose press must never wait on the window the command opens. From
// the press until that window has closed again, the window takes no input at all, so that
// neither a second press nor a click already waiting in the queue behind the first can reach it
// while nothing modal is up yet. A press while another modal window is up does nothing.
class PoleceniaModalne : public QObject {
  Q_OBJECT

 public:
  explicit PoleceniaModalne(QWidget* okno);

  void Dodaj(QAction* polecenie, std::function<void()> wykonaj);

  // From a press until its command runs and opens its window.
  bool Czeka() const { return czeka_; }

 protected:
  bool eventFilter(QObject* odbiorca, QEvent* zdarzenie) override;

 private:
  void Uruchom(const std::function<void()>& wykonaj);

  QWidget* okno_;
  bool czeka_ = false;
};

// Whether a command of okno's is about to open its modal window.
bool CzekaNaOknoPolecenia(const QWidget* okno);
