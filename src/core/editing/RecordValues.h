// Reading the values that the row statements carry: what a bound control or a grid cell holds,
// whether it counts as empty, and what its where item compares with. Shared by the statement
// builders and the input checks of the save drivers.
#pragma once

#include <QString>

class QWidget;

namespace recvalues {

// How a value is written: check boxes and check cells always quoted, number cells unquoted (or 0
// when empty), everything else quoted (or null when empty).
enum class Kind
{
    Check,
    Number,
    Text
};

// How a grid text cell is trimmed before it is stored: the single-grid family drops trailing
// blanks, the master-detail family leading ones.
enum class CellTrim
{
    Trailing,
    Leading
};

struct Piece
{
    Kind kind = Kind::Text;
    QString value;   // what insert and set items store
    QString keyText; // what a where item compares with (never trimmed)
    bool empty = false;
};

// Cell type numbers as the grids report them.
constexpr int CELL_TEXT = 1;
constexpr int CELL_NUMBER = 2;
constexpr int CELL_COMBO = 8;
constexpr int CELL_CHECK = 10;

// A bound control's piece: check box Value; masked edit box Text with the prompt "_" as blanks,
// empty by its ClipText; any other control its Text without leading blanks.
Piece fnControlPiece(QWidget* control);

// The text the required check looks at (Text of the control; "" for a check box).
QString fnControlText(QWidget* control);
bool fnIsCheckBox(QWidget* control);

// The grid's MaxRows.
long fnGridMaxRows(QWidget* grid);

// Moves the grid's current row; the cell reads below read on that row.
void sbGridSetRow(QWidget* grid, long row);
// Moves the grid's current column to col and reads the cell there.
Piece fnCellPiece(QWidget* grid, int col, CellTrim trim);

// One cell as the row check reads it.
struct Cell
{
    int type = CELL_TEXT;
    QString text;
    QString value; // read for check cells only
};
Cell fnReadCell(QWidget* grid, int col, long row);

// True when text is a plain decimal number (optional sign, digits, optional decimal point), the
// only thing a number cell may put unquoted into a statement.
bool fnIsNumber(const QString& text);

} // namespace recvalues
