// Twips of the form layouts to pixels: 15 twips are one pixel at 96 dpi. Layouts keep the
// design's numbers and convert here.
#pragma once

#include <QRect>

namespace twips {

constexpr int px(int twipsValue) { return (twipsValue + 7) / 15; }
constexpr int fromPx(int pixels) { return pixels * 15; }
inline QRect rect(int left, int top, int width, int height) { return QRect(px(left), px(top), px(width), px(height)); }

}  // namespace twips
