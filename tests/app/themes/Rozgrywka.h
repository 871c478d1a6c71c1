#pragma once

// What the two theme tests share: a window's picture, and a quiz window in play.

#include <QtTest>

#include "app/forms/Panel.h"
#include "app/quizwindow/Ttest.h"
#include "quiz/Pytanie.h"

inline QImage Zrzut(QWidget* okno) {
  okno->show();
  if (!QTest::qWaitForWindowExposed(okno)) return {};
  return okno->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline Panel* PanelWOknie(QWidget* okno, const char* nazwa) {
  return okno->findChild<Panel*>(QLatin1String(nazwa));
}

// Question 1 answered right, question 2 wrong, the mouse over answer 1: every surface of the
// quiz window carries text at once (lime, red, white, aqua, cream, sky blue, money green).
inline void RozegrajDwaPytania(Ttest& okno, const ZestawPytan& zestaw) {
  const auto panelOdpowiedzi = [&okno](int nr) {
    return PanelWOknie(&okno, QStringLiteral("PanelOdpowiedz%1").arg(nr).toLatin1().constData());
  };
  QTest::mouseClick(panelOdpowiedzi(zestaw.PytanieNr(1).Dobra), Qt::LeftButton);
  QTest::mouseClick(panelOdpowiedzi(zestaw.PytanieNr(2).Dobra % 3 + 1), Qt::LeftButton);
  // Qt drops a move to where the mouse already is, so it comes from the bare surface.
  QTest::mouseMove(okno.Klient(), QPoint(5, 5));
  QTest::mouseMove(panelOdpowiedzi(1), QPoint(10, 10));
}
