#pragma once

#include <QColor>

// The program's colours, named as the windows' layouts name them.
namespace Kolory {
inline const QColor clMoneyGreen{192, 220, 192};
inline const QColor clCream{255, 251, 240};
inline const QColor clSkyBlue{166, 202, 240};
inline const QColor clLime{0, 255, 0};
inline const QColor clRed{255, 0, 0};
inline const QColor clAqua{0, 255, 255};
inline const QColor clWhite{255, 255, 255};
}  // namespace Kolory
