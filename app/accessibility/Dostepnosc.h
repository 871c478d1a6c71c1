#pragma once

class QWidget;

// Screen-reader support through Qt's accessibility, for the controls of our own where Qt's
// defaults do not fit:
//   - a panel is static text named by its text, or by its label and its text ("dobrze 3") where a
//     QLabel names it as its buddy, or by its accessible name where it was given one; a clickable
//     panel (Panel::UstawKlikalny) is a button whose press action answers exactly as a mouse
//     click does, and only while a click could reach it;
//   - a push button of ours presses, too, only while a click could reach it;
//   - a window of ours is a window, captioned with its title;
//   - a picture is a graphic named by its accessible name; a decorative one is left out.
// WlaczDostepnosc must run before the first window is built: Qt keeps the interface it made first
// for each control.
void WlaczDostepnosc();

// A picture that carries nothing a user needs, such as a background: screen readers do not see
// it at all.
void OznaczJakoOzdobny(QWidget* obrazek);

// Whether a mouse click could reach the control now: it is shown and enabled, in a window that is
// not minimised, that no modal window blocks and that no command of its is about to open one.
bool KlikDotrze(const QWidget* kontrolka);
