#include "app/accessibility/Dostepnosc.h"

#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "app/forms/Panel.h"
#include "app/forms/PoleceniaModalne.h"
#include "app/forms/Przycisk.h"

namespace {

constexpr char WlasnoscOzdobny[] = "trofeuszOzdobny";

bool Ozdobny(const QObject* obiekt) { return obiekt->property(WlasnoscOzdobny).toBool(); }

class DostepnyPanel : public QAccessibleWidget {
 public:
  explicit DostepnyPanel(Panel* panel) : QAccessibleWidget(panel) {}

  QAccessible::Role role() const override {
    return panel()->Klikalny() ? QAccessible::Button : QAccessible::StaticText;
  }

  QString text(QAccessible::Text rodzaj) const override {
    if (rodzaj != QAccessible::Name) return QAccessibleWidget::text(rodzaj);
    if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
    QString nazwa = panel()->Tekst();
    for (const auto& [etykieta, relacja] : QAccessibleWidget::relations(QAccessible::Label)) {
      nazwa.prepend(etykieta->text(QAccessible::Name) + u' ');
    }
    return nazwa;
  }

  // The label is in the name already: a screen reader that reads the labelling relation too, as
  // Orca does, would say it twice ("czas czas 4").
  QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation rodzaj) const override {
    auto wszystkie = QAccessibleWidget::relations(rodzaj);
    wszystkie.removeIf([](const auto& r) { return r.second & QAccessible::Label; });
    return wszystkie;
  }

  QStringList actionNames() const override {
    if (panel()->Klikalny()) return {pressAction()};
    return QAccessibleWidget::actionNames();
  }

  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  // The click is given later, as the window system's would be: a screen reader's press arrives
  // inside a D-Bus call, which must have returned before an answer opens the end box and its
  // modal loop. Whether the click could reach the panel is asked again then.
  void doAction(const QString& akcja) override {
    if (akcja != pressAction() || !panel()->Klikalny()) {
      QAccessibleWidget::doAction(akcja);
      return;
    }
    if (!KlikDotrze(panel())) return;
    QTimer::singleShot(0, panel(), [p = panel()] {
      if (KlikDotrze(p)) emit p->Klik();
    });
  }

 private:
  Panel* panel() const { return static_cast<Panel*>(widget()); }
};

// Qt's own button interface presses a button wherever it is, under a modal window too: a
// screen reader could end the program from the main window while a quiz window is up. This one
// reads the same, and presses only where a click could.
class DostepnyPrzycisk : public QAccessibleWidget {
 public:
  explicit DostepnyPrzycisk(Przycisk* przycisk) : QAccessibleWidget(przycisk, QAccessible::Button) {
    addControllingSignal(QStringLiteral("clicked(bool)"));
  }

  QString text(QAccessible::Text rodzaj) const override {
    if (rodzaj != QAccessible::Name || !widget()->accessibleName().isEmpty()) {
      return QAccessibleWidget::text(rodzaj);
    }
    // The caption as it shows: an access-key "&" hidden, "&&" one "&".
    QString napis = przycisk()->text();
    for (qsizetype i = 0; i < napis.size(); ++i) {
      if (napis.at(i) == u'&') napis.remove(i, 1);
    }
    return napis;
  }

  QAccessible::State state() const override {
    QAccessible::State stan = QAccessibleWidget::state();
    stan.pressed = przycisk()->isDown();
    stan.defaultButton = przycisk()->isDefault();
    return stan;
  }

  QStringList actionNames() const override {
    return QStringList{pressAction()} << QAccessibleWidget::actionNames();
  }

  void doAction(const QString& akcja) override {
    if (akcja != pressAction()) {
      QAccessibleWidget::doAction(akcja);
      return;
    }
    if (!KlikDotrze(przycisk())) return;
    QTimer::singleShot(0, przycisk(), [p = przycisk()] {
      if (KlikDotrze(p)) p->click();
    });
  }

 private:
  QPushButton* przycisk() const { return static_cast<QPushButton*>(widget()); }
};

// The client area of a form, without the decorative pictures among its controls.
class DostepnaPowierzchnia : public QAccessibleWidget {
 public:
  explicit DostepnaPowierzchnia(QWidget* powierzchnia) : QAccessibleWidget(powierzchnia) {}

  int childCount() const override { return int(Kontrolki().size()); }

  QAccessibleInterface* child(int nr) const override {
    const QList<QWidget*> kontrolki = Kontrolki();
    if (nr < 0 || nr >= kontrolki.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(kontrolki.at(nr));
  }

  int indexOfChild(const QAccessibleInterface* dziecko) const override {
    if (!dziecko) return -1;
    return int(Kontrolki().indexOf(qobject_cast<QWidget*>(dziecko->object())));
  }

 private:
  QList<QWidget*> Kontrolki() const {
    QList<QWidget*> kontrolki;
    for (QObject* dziecko : widget()->children()) {
      auto* kontrolka = qobject_cast<QWidget*>(dziecko);
      if (kontrolka && !kontrolka->isWindow() && !Ozdobny(kontrolka)) kontrolki << kontrolka;
    }
    return kontrolki;
  }
};

QAccessibleInterface* Fabryka(const QString& klasa, QObject* obiekt) {
  auto* kontrolka = qobject_cast<QWidget*>(obiekt);
  if (!kontrolka) return nullptr;
  if (klasa == QLatin1String("Panel")) return new DostepnyPanel(static_cast<Panel*>(kontrolka));
  if (klasa == QLatin1String("Przycisk")) {
    return new DostepnyPrzycisk(static_cast<Przycisk*>(kontrolka));
  }
  if (klasa == QLatin1String("Powierzchnia")) return new DostepnaPowierzchnia(kontrolka);
  if (klasa == QLatin1String("Formularz"))
    return new QAccessibleWidget(kontrolka, QAccessible::Window);
  if (klasa == QLatin1String("Obrazek"))
    return new QAccessibleWidget(kontrolka, QAccessible::Graphic);
  return nullptr;
}

}  // namespace

void WlaczDostepnosc() { QAccessible::installFactory(Fabryka); }

void OznaczJakoOzdobny(QWidget* obrazek) { obrazek->setProperty(WlasnoscOzdobny, true); }

// Only the most recent modal window is asked: the program shows every modal window
// application-modal, and one shown later stands over those shown before. Its own transient
// children, such as a menu it opens, stay free.
bool KlikDotrze(const QWidget* kontrolka) {
  const QWidget* okno = kontrolka->window();
  if (!kontrolka->isVisible() || !kontrolka->isEnabled() || okno->isMinimized()) return false;
  if (CzekaNaOknoPolecenia(okno)) return false;
  const QWindow* modalne = QGuiApplication::modalWindow();
  if (!modalne) return true;
  for (const QWindow* w = okno->windowHandle(); w; w = w->transientParent()) {
    if (w == modalne) return true;
  }
  return false;
}
