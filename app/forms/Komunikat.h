#pragma once

#include <QString>

// The standard message box: captioned with the application's title, no icon, the text
// word-wrapped, one "OK" button that Enter and Esc press too, centred on the screen. Modal:
// returns once the user has dismissed it.
void PokazWiadomosc(const QString& tekst);
