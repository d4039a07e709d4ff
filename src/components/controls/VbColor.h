// VB colour values (&H00BBGGRR&) as the program writes them, to and from QColor.
#pragma once

#include <QColor>

namespace vb {

constexpr long RGB(int r, int g, int b) { return long(r & 0xFF) | (long(g & 0xFF) << 8) | (long(b & 0xFF) << 16); }

inline QColor toQColor(long bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

inline long fromQColor(const QColor& colour) { return RGB(colour.red(), colour.green(), colour.blue()); }

constexpr long vbWhite = RGB(255, 255, 255);
constexpr long vbYellow = 0x0000FFFF;       // &H0000FFFF: display-only fields, grid selection
constexpr long vbPaleYellow = 0x00D2FFFF;   // RGB(255, 255, 210): locked grid cells
constexpr long vbLightYellow = 0x00C0FFFF;  // &H00C0FFFF&
constexpr long vbPanelGrey = 0x00E0E0E0;    // &H00E0E0E0&: forms and panels

}  // namespace vb
