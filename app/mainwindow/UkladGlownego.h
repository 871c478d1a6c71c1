#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the main window and its push buttons stand, as laid out: client coordinates in pixels at
// 96 dpi, each named for its control. The window and the bench's replica of it are both built
// from here.
namespace UkladGlownego {

inline constexpr QPoint PierwszaPozycja{191, 112};  // the frame's top left corner
inline constexpr QSize Klient{454, 360};
// The right edge of the right button column and the bottom edge of "Koniec Programu".
inline constexpr QSize ZasiegKontrolek{425, 345};

inline constexpr QRect koniec{174, 320, 107, 25};
inline constexpr QRect BitBtn1{24, 48, 177, 25};
inline constexpr QRect BitBtn2{248, 48, 177, 25};
inline constexpr QRect BitBtn3{24, 128, 177, 25};
inline constexpr QRect BitBtn4{248, 88, 177, 25};
inline constexpr QRect BitBtn5{24, 88, 177, 25};
inline constexpr QRect BitBtn6{248, 128, 177, 25};

}  // namespace UkladGlownego
