#pragma once

#include <QColor>

class QLabel;

// Every text of the program stands on a fixed light surface (money green, cream, sky blue, lime,
// red, aqua, white). The system's window text colour is kept on a surface where it stands out
// from it by at least 4.5 : 1; a dark or high-contrast theme's light text does not, and there the
// text is black, which does on every one of those surfaces.

// The contrast of two colours as WCAG 2 defines it, from 1 (the same) to 21 (black on white).
double Kontrast(const QColor& a, const QColor& b);

// The colour of a text drawn on the given surface, given the system's window text colour.
QColor KolorTekstuNa(const QColor& powierzchnia, const QColor& tekstSystemu);

// A label standing on a fixed surface takes its text colour from KolorTekstuNa, now and again
// whenever the application's palette changes.
void CzytelnaNaPowierzchni(QLabel* etykieta, const QColor& powierzchnia);
