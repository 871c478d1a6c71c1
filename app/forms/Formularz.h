#pragma once

#include <QList>
#include <QPointer>
#include <QSize>
#include <QWidget>

class Panel;
class QEventLoop;
class QMenuBar;
class QScrollArea;

// The client area of a form: the parent of all its controls. Its mouse moves are those over the
// bare surface, outside every control. What Qt gives it over a device pixel that one of its
// panels draws goes on to that panel (app/platforma/KlikiNaSkalowanymEkranie.h).
class Powierzchnia : public QWidget {
  Q_OBJECT

 public:
  explicit Powierzchnia(QWidget* rodzic = nullptr);

 signals:
  void RuchMyszy();

 protected:
  void mousePressEvent(QMouseEvent* zdarzenie) override;
  void mouseDoubleClickEvent(QMouseEvent* zdarzenie) override;
  void mouseReleaseEvent(QMouseEvent* zdarzenie) override;
  void mouseMoveEvent(QMouseEvent* zdarzenie) override;

 private:
  Panel* PanelPodMysza(const QMouseEvent* zdarzenie) const;
  void Nacisniecie(QMouseEvent* zdarzenie);

  QPointer<Panel> wcisniety_;  // the panel given a press, until its release
};

// A top-level window of the program: built once at a laid-out client size,
// shown modally any number of times, hidden (never destroyed) when closed, and scrolling by
// itself while its client area is smaller than the extent of its controls.
class Formularz : public QWidget {
  Q_OBJECT

 public:
  // zasiegKontrolek: the right and bottom edges of the outermost controls.
  Formularz(QSize rozmiarKlienta, QSize zasiegKontrolek, QMenuBar* menu = nullptr);

  Powierzchnia* Klient() const { return klient_; }
  QScrollArea* Przewijanie() const { return przewijanie_; }
  QSize RozmiarKlienta() const;
  void UstawRozmiarKlienta(QSize rozmiar);

  // The window's tab order. Tab and Shift+Tab visit the controls that take the focus by Tab; the
  // arrow keys step through all of them, tab stop or not (Right and Down forward, Left and Up
  // back, wrapping round).
  void UstawKolejnoscTabulacji(const QList<QWidget*>& kontrolki);

  // Shows the hidden window modally: every other window of the program takes no input until it
  // closes. Returns once it has closed; in the browser at once (app/platforma/PetleZagniezdzone.h).
  void ShowModal();

 signals:
  // Every close, whatever caused it, before the window hides.
  void Zamykany();

 protected:
  void closeEvent(QCloseEvent* zdarzenie) override;
  void hideEvent(QHideEvent* zdarzenie) override;

 private:
  QMenuBar* menu_;
  QScrollArea* przewijanie_;
  Powierzchnia* klient_;
  QPointer<QEventLoop> petlaModalna_;
  QObject* strzalki_ = nullptr;  // the event filter that moves the focus on arrow keys
};
