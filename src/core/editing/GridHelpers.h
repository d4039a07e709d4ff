// The grid cell helpers: small procedures that read a grid cell and set grid columns up. Each
// takes the grid as a generic widget and serves both kinds of grid: the spreadsheet grid
// (fpSpread, the permission editor and the chart window) gets its own properties set in the block
// pattern; the maker's grid (sSpread) hands the column-type and clearing calls to its namesake
// members and gets the rest by the same properties, with SSLock where fpSpread has Lock.
//
// Failure handling: sbSSCellFloat and sbSSCellLength catch a run-time error themselves (a plain
// box with the error's text, OK only, the application's caption) and end; all the others let it
// travel to the caller's handler. A widget that is neither kind of grid raises RuntimeError 438.
#pragma once

#include <QString>

#include <optional>

class QWidget;
class SpreadBase;

// Colours of locked and unlocked cells.
constexpr long SS_LOCKED_COLOUR = 0x00D2FFFF;   // RGB(255, 255, 210)
constexpr long SS_UNLOCKED_COLOUR = 0x00FFFFFF; // RGB(255, 255, 255)

// The widget as either kind of grid, for the helpers that need no more than what both share;
// RuntimeError 438 for any other widget or none.
SpreadBase* fnSSGrid(QWidget* grid);

// Current cell = (col, row); its Text. fnSSGetText(grid, 0, row) reads a row mark.
QString fnSSGetText(QWidget* grid, int col, long row);

// hide other than -1: shows the column, gives it the width and, with a heading, the heading
// text. hide -1: width receives the column's present width, then the column is hidden.
void sbSSCellWidth(QWidget* grid, int col, int hide, int& width,
                   const std::optional<QString>& heading = std::nullopt);

void sbSSCellCheck(QWidget* grid, long col);
void sbSSCellCombo(QWidget* grid, long col);
// Date column (yyyy/mm/dd, 1900..2100). A date the user types that does not exist is refused
// where it is typed: the cell keeps its text and the box gsMsgDateInvalid (style 48, gsMsgTitle)
// shows what was typed.
void sbSSCellDate(QWidget* grid, long col);
void sbSSCellButton(QWidget* grid, long col, const QString& caption);
// Number column: currency "" = plain number, else a money column with its first character.
void sbSSCellFloat(QWidget* grid, long col, const QString& currency, int intDigits, int decimals);
// hidden left out: hidden.
void sbSSCellHidden(QWidget* grid, int col, std::optional<bool> hidden = std::nullopt);
// Text column of that maximum length; 0 allows 100 characters.
void sbSSCellLength(QWidget* grid, long col, int maximum);
void sbSSCellMask(QWidget* grid, long col, const QString& mask);

// Maker's grid: MaxRows = maxRows (1 when left out), its own sbScreenClear(col, rows), then the
// marks erased. fpSpread: columns col..MaxCols, rows 1..rows emptied, white, unlocked (MaxRows
// unchanged), then ProcessTab on.
void sbScreenClear(QWidget* grid, int col, long rows, std::optional<long> maxRows = std::nullopt);

// Current cell = (col, 1), made the active cell.
void sbSSActiveCell(QWidget* grid, int col);

// Column col, rows 1..DataRowCnt, after MaxRows = DataRowCnt (trailing empty rows dropped, no
// rows left when none holds data): locked unless colourOnly, pale yellow.
void sbSSCellLock(QWidget* grid, int col, bool colourOnly = false);
// Column col, rows 1..MaxRows: unlocked, white. sbSSCellUnLock2 is the same procedure under the
// name the user screen's key rule calls.
void sbSSCellUnLock(QWidget* grid, int col);
void sbSSCellUnLock2(QWidget* grid, int col);

// Columns first..last of row (or of every row and the headings when row is 0): TypeHAlign =
// align, where 0 means centre (2).
void sbSSCellAlign(QWidget* grid, int first, int last, int row, int align);

// Column 0, rows 1 to the last: text "" (the row marks erased).
void sbSSRowHeadClear(QWidget* grid);
