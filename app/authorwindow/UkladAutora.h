#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the author window and its controls stand, as laid out: client coordinates in pixels at
// 96 dpi, each named for its control; a label sizes itself to its text from its top left corner.
// The window and the bench's replica of it are both built from here.
namespace UkladAutora {

inline constexpr QPoint PierwszaPozycja{221, 132};  // the frame's top left corner
inline constexpr QSize Rozmiar{393, 348};

inline constexpr QPoint Label1{96, 16};
inline constexpr QRect Image1{136, 48, 113, 129};
inline constexpr QPoint Label2{112, 200};
inline constexpr QPoint Label3{112, 224};
inline constexpr QPoint Label4{109, 255};
inline constexpr QPoint Label5{112, 280};
inline constexpr QPoint Label6{112, 304};

}  // namespace UkladAutora
