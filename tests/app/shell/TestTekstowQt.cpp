#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "app/quizwindow/Ttest.h"
#include "app/startup/Aplikacja.h"
#include "app/startup/TekstyQt.h"

namespace {

// Qt's Polish translation where the program looks for it, or nothing.
QString PolskieTlumaczenieQt() {
  for (const QString& katalog : FolderyTlumaczenQt()) {
    const QString plik = QDir(katalog).filePath(QStringLiteral("qtbase_pl.qm"));
    if (QFileInfo::exists(plik)) return plik;
  }
  return {};
}

// The texts of the scroll bar's context menu, read while it is open.
QStringList MenuPaskaPrzewijania(QScrollBar* pasek) {
  QStringList napisy;
  QTimer::singleShot(0, pasek, [&napisy] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (const QAction* akcja : menu->actions()) {
      if (!akcja->isSeparator()) napisy << akcja->text();
    }
    menu->close();
  });
  // The event a right click on the bar brings it; the menu it opens is Qt's own.
  const QPoint srodek = pasek->rect().center();
  QContextMenuEvent klik(QContextMenuEvent::Mouse, srodek, pasek->mapToGlobal(srodek));
  QApplication::sendEvent(pasek, &klik);
  return napisy;
}

}  // namespace

// Qt's own texts are Polish, as the program's are, whatever the system's language.
class TestTekstowQt : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    if (PolskieTlumaczenieQt().isEmpty()) {
      QSKIP("Qt's Polish translation (Debian's qt6-translations-l10n) is not installed");
    }
  }

  void menuPaskaPrzewijaniaPoPolsku_data() {
    QTest::addColumn<Qt::Orientation>("kierunek");
    QTest::addColumn<QStringList>("napisy");
    QTest::newRow("horizontal") << Qt::Horizontal
                                << QStringList{"Przewiń tutaj",  "Lewa krawędź",   "Prawa krawędź",
                                               "Strona w lewo",  "Strona w prawo", "Przewiń w lewo",
                                               "Przewiń w prawo"};
    QTest::newRow("vertical") << Qt::Vertical
                              << QStringList{"Przewiń tutaj",  "Do góry",      "W dół",
                                             "Strona do góry", "Strona w dół", "Przewiń do góry",
                                             "Przewiń w dół"};
  }
  void menuPaskaPrzewijaniaPoPolsku() {
    QFETCH(Qt::Orientation, kierunek);
    QFETCH(QStringList, napisy);
    Ttest okno(Kategorie[0]);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    okno.UstawRozmiarKlienta(QSize(400, 250));
    QScrollBar* pasek = kierunek == Qt::Horizontal ? okno.Przewijanie()->horizontalScrollBar()
                                                   : okno.Przewijanie()->verticalScrollBar();
    QTRY_VERIFY(pasek->isVisible());
    QCOMPARE(MenuPaskaPrzewijania(pasek), napisy);
  }

  // What a screen reader says of a push button's actions.
  void akcjePrzyciskuPoPolsku() {
    Ttest okno(Kategorie[0]);
    QAccessibleInterface* przycisk = QAccessible::queryAccessibleInterface(
        okno.findChild<QWidget*>(QStringLiteral("OdPoczatku")));
    QVERIFY(przycisk && przycisk->actionInterface());
    QAccessibleActionInterface* akcje = przycisk->actionInterface();
    QVERIFY(akcje->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QCOMPARE(akcje->localizedActionName(QAccessibleActionInterface::pressAction()),
             QStringLiteral("Wciśnij"));
    QCOMPARE(akcje->localizedActionDescription(QAccessibleActionInterface::pressAction()),
             QStringLiteral("Przełącza akcję"));
    QCOMPARE(akcje->localizedActionDescription(QAccessibleActionInterface::setFocusAction()),
             QStringLiteral("Ustawia fokus"));
  }

  // Where Qt's translations folder lacks the Polish file, nothing is loaded (and the program
  // goes on in Qt's English); a Windows deployment holds Qt's texts in one qt_pl.qm instead.
  void folderTlumaczen_data() {
    QTest::addColumn<QString>("plik");
    QTest::addColumn<bool>("zaladowane");
    QTest::newRow("empty folder") << QString() << false;
    QTest::newRow("qtbase_pl.qm, as Debian installs it") << "qtbase_pl.qm" << true;
    QTest::newRow("qt_pl.qm alone, as windeployqt gathers it") << "qt_pl.qm" << true;
  }
  void folderTlumaczen() {
    QFETCH(QString, plik);
    QFETCH(bool, zaladowane);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (!plik.isEmpty()) {
      QVERIFY(QFile::copy(PolskieTlumaczenieQt(), folder.filePath(plik)));
    }
    QCOMPARE(ZaladujPolskieTekstyQt(folder.path()), zaladowane);
  }
};

int main(int argc, char** argv) {
  Aplikacja aplikacja(argc, argv);
  TestTekstowQt test;
  return QTest::qExec(&test, argc, argv);
}
#include "TestTekstowQt.moc"
