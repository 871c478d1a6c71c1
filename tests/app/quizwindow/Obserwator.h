#pragma once

// What a user of a quiz window sees, and the user's own moves: answers with real mouse clicks
// and a look at the window while a message box stands over it.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <string_view>
#include <utility>

#include "app/forms/Kolory.h"
#include "app/forms/Panel.h"
#include "app/quizwindow/Ttest.h"

// One letter per colour of the window, so that a strip reads like "LLRWWWWWWW".
inline QChar Litera(const QColor& kolor) {
  if (kolor == Kolory::clWhite) return u'W';
  if (kolor == Kolory::clLime) return u'L';
  if (kolor == Kolory::clRed) return u'R';
  if (kolor == Kolory::clSkyBlue) return u'B';
  if (kolor == Kolory::clCream) return u'C';
  return u'?';
}

struct Ekran {
  QString tytul;
  QString pytanie;
  QStringList odpowiedzi;
  QString koloryOdpowiedzi;  // answer panels 1 to 3
  QString pasek;             // strip cells 1 to 10
  QString dobrze;
  QString zle;
  QString sekundy;
  bool zegar = false;

  bool operator==(const Ekran&) const = default;
};

inline Ekran Zobacz(const Ttest& okno) {
  Ekran e;
  e.tytul = okno.windowTitle();
  e.pytanie = okno.PanelPytanie->Tekst();
  for (const Panel* p : {okno.PanelOdpowiedz1, okno.PanelOdpowiedz2, okno.PanelOdpowiedz3}) {
    e.odpowiedzi << p->Tekst();
    e.koloryOdpowiedzi += Litera(p->Kolor());
  }
  for (const Panel* p :
       {okno.PanelPyt1, okno.PanelPyt2, okno.PanelPyt3, okno.PanelPyt4, okno.PanelPyt5,
        okno.PanelPyt6, okno.PanelPyt7, okno.PanelPyt8, okno.PanelPyt9, okno.PanelPyt10}) {
    e.pasek += Litera(p->Kolor());
  }
  e.dobrze = okno.PanelDobrze->Tekst();
  e.zle = okno.PanelZle->Tekst();
  e.sekundy = okno.PanelSekundy->Tekst();
  e.zegar = okno.Timer1->isActive();
  return e;
}

// How QCOMPARE prints a screen.
inline char* toString(const Ekran& e) {
  return qstrdup(qPrintable(QStringLiteral("{%1 | %2 | %3 | %4 | strip %5 | %6:%7 | %8 s%9}")
                                .arg(e.tytul, e.pytanie, e.odpowiedzi.join(u'/'),
                                     e.koloryOdpowiedzi, e.pasek, e.dobrze, e.zle, e.sekundy,
                                     e.zegar ? QStringLiteral(", clock running") : QString())));
}

// The screen at question nr of a set, before any answer to it and with the clock as given.
inline Ekran EkranPytania(const ZestawPytan& zestaw, int nr, const QString& pasek,
                          const QString& dobrze, const QString& zle, const QString& sekundy,
                          bool zegar) {
  const Pytanie& p = zestaw.PytanieNr(nr);
  return {QString::fromStdString(zestaw.Naglowek()) + QString::number(nr) + QStringLiteral("/10"),
          QString::fromStdString(p.Tresc),
          {QString::fromStdString(p.Odpowiedz1), QString::fromStdString(p.Odpowiedz2),
           QString::fromStdString(p.Odpowiedz3)},
          QStringLiteral("BBB"),
          pasek,
          dobrze,
          zle,
          sekundy,
          zegar};
}

inline Ekran EkranStartowy(const ZestawPytan& zestaw) {
  return EkranPytania(zestaw, 1, QStringLiteral("WWWWWWWWWW"), QStringLiteral("0"),
                      QStringLiteral("0"), QStringLiteral("0"), false);
}

inline Panel* PanelOdpowiedzi(const Ttest& okno, int k) {
  return k == 1 ? okno.PanelOdpowiedz1 : k == 2 ? okno.PanelOdpowiedz2 : okno.PanelOdpowiedz3;
}

// Clicks one answer per character of wzor: '+' the right one, '-' a wrong one. The right answer
// is looked up in the set by the question text that the window shows.
inline bool Odpowiadaj(const Ttest& okno, const ZestawPytan& zestaw, std::string_view wzor) {
  for (char znak : wzor) {
    int dobra = 0;
    for (int n = 1; n <= LiczbaPytan; ++n) {
      if (QString::fromStdString(zestaw.PytanieNr(n).Tresc) == okno.PanelPytanie->Tekst()) {
        dobra = zestaw.PytanieNr(n).Dobra;
      }
    }
    if (dobra == 0) return false;
    QTest::mouseClick(PanelOdpowiedzi(okno, znak == '+' ? dobra : dobra % 3 + 1), Qt::LeftButton);
  }
  return true;
}

// One tick of the running Timer1, delivered as the system delivers it, without waiting a second.
inline void Tyknij(const Ttest& okno) {
  QTimerEvent tik(okno.Timer1->timerId());
  QCoreApplication::sendEvent(okno.Timer1, &tik);
}

// Runs once the event loop next turns: from inside the modal display that the test enters next.
template <typename F>
void Potem(F&& krok) {
  QTimer::singleShot(0, qApp, std::forward<F>(krok));
}

// What a message box said, and when it came up.
struct Komunikat {
  bool byl = false;
  QString tytul;
  QString tekst;
};

// Waits, from inside whatever loop runs, for a modal message box; then runs krok with the box up,
// records it and presses its OK as a user would. krok must not fail out of the loop, so it only
// records what it sees.
inline void PrzyKomunikacie(Komunikat& komunikat, std::function<void()> krok = {}) {
  auto* czekanie = new QTimer(qApp);
  czekanie->setInterval(5);
  QObject::connect(czekanie, &QTimer::timeout, czekanie,
                   [czekanie, &komunikat, krok = std::move(krok), proby = 1000]() mutable {
                     auto* pudlo = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                     if (!pudlo && --proby > 0) return;
                     czekanie->stop();
                     czekanie->deleteLater();
                     if (!pudlo) return;
                     komunikat = {true, pudlo->windowTitle(), pudlo->text()};
                     if (krok) krok();
                     QTest::mouseClick(pudlo->buttons().first(), Qt::LeftButton);
                   });
  czekanie->start();
}
