#include "app/accessibility/CzytnikEkranu.h"

CzytnikEkranu& CzytnikEkranu::Program() {
  static CzytnikEkranu program;
  return program;
}

void CzytnikEkranu::Ustaw(bool aktywny) {
  if (aktywny == aktywny_) return;
  aktywny_ = aktywny;
  emit Zmiana(aktywny);
}

// A listener names a class of events by its leading parts, "Object:" all of the object's. The
// registry writes them in CamelCase; a client may have asked in AT-SPI's own dashed lower case.
bool SlyszyFokus(QStringView zdarzenia) {
  QString nazwa = zdarzenia.toString().toLower().remove(u'-');
  while (nazwa.endsWith(u':')) nazwa.chop(1);
  if (nazwa == QLatin1String("focus")) return true;
  const QString fokus = QStringLiteral("object:statechanged:focused");
  return nazwa.isEmpty() || nazwa == fokus || fokus.startsWith(nazwa + u':');
}
