// Qt key events as the program's key handlers see them: VB key codes (13 Enter, 120 F9, ...) and
// the shift state 1 Shift + 2 Ctrl + 4 Alt. The controls raise their KeyDown events with these.
#pragma once

#include <Qt>

class QKeyEvent;

namespace vbkeys {

constexpr int vbKeyBack = 8;
constexpr int vbKeyTab = 9;
constexpr int vbKeyReturn = 13;
constexpr int vbKeyShift = 16;
constexpr int vbKeyControl = 17;
constexpr int vbKeyMenu = 18;
constexpr int vbKeyEscape = 27;
constexpr int vbKeySpace = 32;
constexpr int vbKeyPageUp = 33;
constexpr int vbKeyPageDown = 34;
constexpr int vbKeyEnd = 35;
constexpr int vbKeyHome = 36;
constexpr int vbKeyLeft = 37;
constexpr int vbKeyUp = 38;
constexpr int vbKeyRight = 39;
constexpr int vbKeyDown = 40;
constexpr int vbKeyInsert = 45;
constexpr int vbKeyDelete = 46;
constexpr int vbKeyF1 = 112; // F1..F12 = 112..123
constexpr int vbKeyF9 = 120;

constexpr int vbShiftMask = 1;
constexpr int vbCtrlMask = 2;
constexpr int vbAltMask = 4;

// VB key code of a Qt key (letters and digits as their upper-case character codes); 0 when the
// key has none.
int fromQtKey(int qtKey);
// Shift state of Qt modifiers.
int shiftOf(Qt::KeyboardModifiers modifiers);
// Both of an event.
int keyCodeOf(const QKeyEvent* event);
int shiftOf(const QKeyEvent* event);

} // namespace vbkeys
