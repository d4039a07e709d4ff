// The skinned message window: notices and questions shown modally (styles 1 to 3) and wait and
// progress windows shown modeless (styles 0 and 4), all through fnMsgScr_Show.
//
// Modal showings go through platform::ExecModal with the window itself, so tests answer them with
// a queued dialog handler: the handler's return value is the button pressed (1 OK, 2 close, 3 yes,
// 4 no, 0 closed without a button). Before it is shown the window carries the dynamic properties
// "msgStyle", "msgIcon", "msgTitle" and "msgText" for such handlers to read.
#pragma once

#include <QString>

// Shows (mode 0), closes (mode 1) or updates (mode 2) the message window. Returns the button
// pressed for modal styles, 0 for the modeless styles, updates and closing, -1 for a failed call.
int fnMsgScr_Show(int mode, int style, int icon, const QString& title, const QString& text, float percent,
                  int defaultButton, int mousePointer);
