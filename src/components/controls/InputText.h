// InputText: what the program's text boxes and grid cells let into a value. A value is one line
// of text that a database column holds, so control characters (NUL, line ends, tabs, escape ...)
// are dropped where they are typed, pasted or dropped in, and a value cut at its maximum length
// is cut between whole characters: a character that needs two UTF-16 units (an emoji) goes in
// whole or not at all, never as its first half.
#pragma once

#include <QString>

class QLineEdit;

namespace inputtext {

// The text without the characters no value holds: the control characters (U+0000..U+001F,
// U+007F..U+009F) and the half of a character whose other half is missing. With a cursor, the
// cursor position moves back by the characters dropped before it.
QString fnInput_Clean(const QString& text, int* cursor = nullptr);

// From now on the edit drops the refused characters of whatever the user types, pastes or drops
// into it (and the half character its maximum length cut off), keeping the cursor where the user
// left it; text set by the program is left as it is.
void sbInput_Guard(QLineEdit* edit);

} // namespace inputtext
