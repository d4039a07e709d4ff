// The shared screen operations of the main window: the activation and closing displays, the
// function-key table and key filter, the command dispatcher and the button switches.
//
// Command index (toolbar button, key-table entry, operation on the active screen):
//   0 F2 Data_query       1 Shift+F2 Data_Find    2 Shift+F11 Data_top   3 F11 Data_previous
//   4 F12 Data_next       5 Shift+F12 Data_bottom 6 F3 Data_insert       7 F5 Data_save
//   8 F4 Data_del         9 F10 / Ctrl+P Data_print                       10 Alt+X Data_Exit
//
// Key codes and shift states are the program's own numbers: F1..F12 = 112..123, letters =
// their capital's code (P 80, X 88), Enter 13; shift state Shift 1 + Ctrl 2 + Alt 4.
//
// Everything here works on gfrmMain (its toolbar, status bar and title label) and the key table
// gsBtnKey / gbBtnEnabled of Globals.h.
#pragma once

#include <QString>

#include <optional>

// Number of screen commands (indexes 0..10).
inline constexpr int kCommandCount = 11;

// The operation name of command index 0..10; "" for any other index.
QString fnBtn_Operation(int index);

// The activation display: title label caption (and font size when given), panel 1 title +
// " 화면 입니다.", panel 2 the company text, panel 3 gsUserName, panel 4 screenName; for the
// main window itself (name ending in MAIN) toolbar buttons 0..9 are greyed (toolbar only).
void sbForm_SetTitle(const QString& title, const QString& screenName,
                     std::optional<int> fontSize = std::nullopt);

// The closing display: panel 4 "FYFMAIN", panel 1 and the title label back to the program's
// title at font size 16, toolbar buttons 0..9 greyed (toolbar only). The argument is not used.
void sbForm_Close(const QString& screenName);

// Fills the key table; every command's key enabled.
void sbKey_Init();

// The key filter screens call from their key-down (never with Enter).
void sbForm_KeyDown(int KeyCode, int Shift);

// Key to command: runs the command of fnKey_Index unless it is 9999.
void sbKey_Run(int KeyCode, int Shift);

// The first command index 0..10 whose key is KeyCode and whose rule the Shift and Alt bits pass
// (Ctrl is ignored) and whose key flag is set; 9999 when none.
int fnKey_Index(int KeyCode, int Shift);

// Runs command index 0..10 by name on the active screen; any other index does nothing. An
// operation the screen lacks, or an error the operation does not handle itself, shows the error
// box with gsMsgTitle and changes nothing else.
void sbBtn_Run(int index);

// Buttons 0..9: toolbar enabled and key flag set. Button 10 is not touched.
void sbBtn_EnableAll();

// Buttons from..to (within 0..10): toolbar state and key flag set to value. An index outside
// 0..10 raises RuntimeError.
void sbBtn_Enabled(int from, int to, bool value);
