/*
 * Passes the state of Qt's accessibility on to CzytnikEkranu, first when the static observer is
 * built, then at each change.
 */
#include <QAccessible>

#include "app/accessibility/CzytnikEkranu.h"

namespace {

class AktywnoscQt : public QAccessible::ActivationObserver {
 public:
  AktywnoscQt() {
    QAccessible::installActivationObserver(this);
    CzytnikEkranu::Program().Ustaw(QAccessible::isActive());
  }
  void accessibilityActiveChanged(bool aktywna) override {
    CzytnikEkranu::Program().Ustaw(aktywna);
  }
};

}  // namespace

void SledzCzytnikEkranu() { static AktywnoscQt aktywnosc; }
