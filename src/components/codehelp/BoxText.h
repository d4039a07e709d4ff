// Reading and writing the text of the boxes that the popups and the binding procedures fill: the
// maker's text box, a plain line edit, a masked edit box (written with its mask lifted, so that a
// code arrives whole whatever the mask would admit while typing) and a combo box (its shown text;
// writing selects the item of that text, or none).
//
// Another widget is read and written through its "text" property when it has one; without one it
// raises RuntimeError 438, as a late-bound call of a member the object lacks would; a missing
// control raises 91.
#pragma once

#include <QString>

class QWidget;
class SpreadBase;

namespace codehelp {

QString fnBoxText(QWidget* box);
void sbBoxSetText(QWidget* box, const QString& text);
// Empties a box; a masked box keeps its mask.
void sbBoxClear(QWidget* box);

// The widget as either kind of grid: 91 for none, 438 for a widget of another kind.
SpreadBase* fnGridOf(QWidget* grid);

// Writes a cell of either kind of grid by column and row (as the grid's SetText does: no row mark).
void sbGridSetText(QWidget* grid, int col, long row, const QString& text);

// The run-time errors of late-bound member calls.
[[noreturn]] void sbRaiseNoObject(); // 91
[[noreturn]] void sbRaiseNoMember(); // 438

} // namespace codehelp
