#pragma once

#include <QString>

class QWidget;

// The standard message box: captioned with the application's title, no icon, the text
// word-wrapped, one "OK" button that Enter and Esc press too, centred on the screen. Modal:
// returns once the user has dismissed it. It belongs to the window it is shown from (nad, or
// else the modal window on top, or else the active window): the window manager keeps it above
// that window.
void PokazWiadomosc(const QString& tekst, QWidget* nad = nullptr);
