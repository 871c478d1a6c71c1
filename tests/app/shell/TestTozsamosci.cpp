#include <QFileInfo>
#include <QIcon>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include "app/mainwindow/Ttesty.h"
#include "app/startup/Aplikacja.h"
#include "app/startup/Tozsamosc.h"

namespace {

QImage Obraz(const QIcon& ikona, int rozmiar) {
  return ikona.pixmap(QSize(rozmiar, rozmiar))
      .toImage()
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage Plik(const QString& sciezka) {
  return QImage(sciezka).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

// What the program tells the desktop about itself, against the desktop entry that installs it.
class TestTozsamosci : public QObject {
  Q_OBJECT

 private slots:
  void idWpisuPulpituWersjaIDomena() {
    const QFileInfo wpis(QStringLiteral(WPIS_PULPITU));
    QVERIFY(wpis.exists());
    QCOMPARE(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"), wpis.fileName());
    QSettings pola(wpis.filePath(), QSettings::IniFormat);
    QCOMPARE(pola.value(QStringLiteral("Desktop Entry/Icon")).toString(),
             QGuiApplication::desktopFileName());
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(WERSJA_PROJEKTU));
    QCOMPARE(QCoreApplication::organizationDomain(), QStringLiteral("trofeusz.pl"));
  }

  // Without the theme's icon the compiled-in one stands in, at every size of the theme's set.
  void ikonaWbudowanaWKazdymRozmiarze_data() {
    QTest::addColumn<int>("rozmiar");
    QTest::addColumn<QString>("plik");
    QTest::newRow("32, the 256-colour icon") << 32 << QStringLiteral("trofeusz.png");
    for (const int rozmiar : {16, 22, 24, 48, 64, 128, 256}) {
      QTest::addRow("%d", rozmiar)
          << rozmiar << QStringLiteral("ikony/trofeusz-%1.png").arg(rozmiar);
    }
  }
  void ikonaWbudowanaWKazdymRozmiarze() {
    QFETCH(int, rozmiar);
    QFETCH(QString, plik);
    if (!QIcon::fromTheme(QGuiApplication::desktopFileName()).isNull()) {
      QSKIP("the program's icon is installed in this system's icon theme");
    }
    const QImage oczekiwany = Plik(QStringLiteral(ASSETS "/") + plik);
    QVERIFY(!oczekiwany.isNull());
    QCOMPARE(Obraz(QApplication::windowIcon(), rozmiar), oczekiwany);
    Ttesty testy;
    QCOMPARE(Obraz(testy.windowIcon(), rozmiar), oczekiwany);
  }

  // The window system is offered the sizes a desktop draws a window's icon at, no more: on X11
  // every size offered is decoded and handed to the window manager whole.
  void ikonaOferujeTrzyRozmiary() {
    QList<int> rozmiary;
    for (const QSize& rozmiar : QApplication::windowIcon().availableSizes()) {
      QCOMPARE(rozmiar.height(), rozmiar.width());
      rozmiary.append(rozmiar.width());
    }
    std::sort(rozmiary.begin(), rozmiary.end());
    QCOMPARE(rozmiary, (QList<int>{16, 32, 48}));
  }

  // An icon installed in the theme under the desktop entry's id is the one the windows show.
  void ikonaZMotywu() {
    auto wbudowana = qScopeGuard([] { UstawTozsamosc(); });
    QTemporaryDir motywy;
    QVERIFY(motywy.isValid());
    QDir hicolor(motywy.filePath(QStringLiteral("hicolor")));
    QVERIFY(hicolor.mkpath(QStringLiteral("48x48/apps")));
    QFile indeks(hicolor.filePath(QStringLiteral("index.theme")));
    QVERIFY(indeks.open(QIODevice::WriteOnly));
    indeks.write(
        "[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
        "[48x48/apps]\nSize=48\nType=Fixed\n");
    indeks.close();
    QImage zMotywu(48, 48, QImage::Format_ARGB32_Premultiplied);
    zMotywu.fill(qRgb(200, 30, 150));
    QVERIFY(zMotywu.save(hicolor.filePath(QStringLiteral("48x48/apps/")) +
                         QGuiApplication::desktopFileName() + QStringLiteral(".png")));
    const QStringList sciezki = QIcon::themeSearchPaths();
    const QString motyw = QIcon::themeName();
    auto przywroc = qScopeGuard([&] {
      QIcon::setThemeSearchPaths(sciezki);
      QIcon::setThemeName(motyw);
    });
    QIcon::setThemeSearchPaths({motywy.path()});
    QIcon::setThemeName(QStringLiteral("hicolor"));
    // The theme is the system's before the program starts; the identity is set up at start-up.
    UstawTozsamosc();

    Ttesty testy;
    QCOMPARE(Obraz(testy.windowIcon(), 48).pixel(24, 24), qRgb(200, 30, 150));
    QCOMPARE(testy.windowIcon().availableSizes().size(), 3);
  }
};

int main(int argc, char** argv) {
  Aplikacja aplikacja(argc, argv);
  TestTozsamosci test;
  return QTest::qExec(&test, argc, argv);
}
#include "TestTozsamosci.moc"
