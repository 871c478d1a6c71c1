#pragma once

// The seven colours of the windows by their RGB values, for comparing with drawn pixels.

#include <QColor>

struct Barwa {
  const char* nazwa;
  int r, g, b;

  QColor Rgb() const { return QColor(r, g, b); }
};

namespace Barwy {
inline constexpr Barwa clMoneyGreen{"clMoneyGreen", 192, 220, 192};
inline constexpr Barwa clCream{"clCream", 255, 251, 240};
inline constexpr Barwa clSkyBlue{"clSkyBlue", 166, 202, 240};
inline constexpr Barwa clLime{"clLime", 0, 255, 0};
inline constexpr Barwa clRed{"clRed", 255, 0, 0};
inline constexpr Barwa clAqua{"clAqua", 0, 255, 255};
inline constexpr Barwa clWhite{"clWhite", 255, 255, 255};
}  // namespace Barwy
