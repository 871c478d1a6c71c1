// The icon that the desktop's task bar, task switcher and title bar draw for the program: read
// from the main window's _NET_WM_ICON on a real X server under openbox, as a window manager reads
// it. Each image in it must be the program's own picture at its size, the 32-pixel one the
// 256-colour icon itself, and the whole property small: every image in it is decoded, converted
// and sent to the server when the window is first shown.
//   x11_window_icon_tests, with TROFEUSZ_PROGRAM naming the program (run by uruchom-ikone)
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

// What a command printed; empty where it failed.
QString Wyjscie(const QString& polecenie, const QStringList& argumenty, int limitMs = 10000) {
  QProcess proces;
  proces.start(polecenie, argumenty);
  if (!proces.waitForFinished(limitMs) || proces.exitCode() != 0) return {};
  return QString::fromLocal8Bit(proces.readAllStandardOutput());
}

// Compared premultiplied: Qt holds the icon's pixmaps so, and the property carries them back
// unpremultiplied, which rounds the half-transparent edge pixels of the larger sizes.
QImage Premultiplied(const QImage& obraz) {
  return obraz.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage Plik(const QString& nazwa) {
  return Premultiplied(QImage(QStringLiteral(ASSETS "/") + nazwa));
}

}  // namespace

class TestIkonyOkna : public QObject {
  Q_OBJECT

 private slots:
  void ikonaDlaPulpituTaSamaIMala() {
    QProcess program;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(srodowisko);
    program.start(qEnvironmentVariable("TROFEUSZ_PROGRAM"), {});
    QVERIFY(program.waitForStarted());
    auto koniec = qScopeGuard([&] {
      program.kill();
      program.waitForFinished();
    });

    QString okno;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(okno = Wyjscie(QStringLiteral("xdotool"),
                         {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                          QStringLiteral("--pid"), QString::number(program.processId()),
                          QStringLiteral("--name"), QStringLiteral("^Trofeusz$")})
                     .section(u'\n', 0, 0))
             .isEmpty(),
        10000);
    // The window manager manages it, so that its task switcher lists it with this icon.
    const QString klienci = Wyjscie(QStringLiteral("xprop"),
                                    {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")});
    QVERIFY2(klienci.contains(QStringLiteral("0x%1").arg(okno.toULongLong(), 0, 16)),
             qPrintable(klienci));

    const QString wlasnosc =
        Wyjscie(QStringLiteral("xprop"),
                {QStringLiteral("-len"), QStringLiteral("16777216"), QStringLiteral("-id"), okno,
                 QStringLiteral("-notype"), QStringLiteral("32c"), QStringLiteral("_NET_WM_ICON")});
    QVERIFY2(wlasnosc.startsWith(QStringLiteral("_NET_WM_ICON = ")), qPrintable(wlasnosc));
    std::vector<quint32> liczby;
    for (const QString& pole : wlasnosc.section(u'=', 1).split(u',')) {
      bool ok = false;
      liczby.push_back(pole.trimmed().toUInt(&ok));
      QVERIFY(ok);
    }
    // 32 bits a number on the wire.
    const qsizetype bajty = qsizetype(liczby.size()) * 4;
    QVERIFY2(bajty <= 16 * 1024, qPrintable(QStringLiteral("%1 bytes").arg(bajty)));

    QMap<int, QImage> obrazy;
    for (std::size_t i = 0; i + 2 <= liczby.size();) {
      const int w = int(liczby[i]), h = int(liczby[i + 1]);
      QCOMPARE(w, h);
      QVERIFY(i + 2 + std::size_t(w) * h <= liczby.size());
      QImage obraz(w, h, QImage::Format_ARGB32);
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) obraz.setPixel(x, y, liczby[i + 2 + std::size_t(y) * w + x]);
      }
      obrazy.insert(w, Premultiplied(obraz));
      i += 2 + std::size_t(w) * h;
    }
    QCOMPARE(obrazy.keys(), (QList<int>{16, 32, 48}));
    QCOMPARE(obrazy[32], Plik(QStringLiteral("trofeusz.png")));
    QCOMPARE(obrazy[16], Plik(QStringLiteral("ikony/trofeusz-16.png")));
    QCOMPARE(obrazy[48], Plik(QStringLiteral("ikony/trofeusz-48.png")));
  }
};

QTEST_MAIN(TestIkonyOkna)
#include "TestIkonyOkna.moc"
