#include "core/editing/GridHelpers.h"

#include "components/controls/fpSpread.h"
#include "components/controls/sSpread.h"
#include "core/ErrorBox.h"
#include "core/Globals.h"
#include "platform/ModalService.h"
#include "platform/RuntimeError.h"

#include <cmath>
#include <exception>

namespace {

// The grid as one of the two kinds; anything else is an object without these members.
struct Grid
{
    // Exactly one of fp and ss is set once gridOf returns, and base points to that same object, so
    // testing ss alone is enough to choose the path.
    fpSpread* fp = nullptr;
    sSpread* ss = nullptr;
    SpreadBase* base = nullptr;
};

Grid gridOf(QWidget* widget)
{
    Grid g;
    g.fp = qobject_cast<fpSpread*>(widget);
    if (!g.fp)
        g.ss = qobject_cast<sSpread*>(widget);
    // With both casts null this converts a null pointer, which stays null, so the test below
    // catches a foreign widget as well as a missing one.
    g.base = g.fp ? static_cast<SpreadBase*>(g.fp) : static_cast<SpreadBase*>(g.ss);
    if (!g.base)
        raiseNotSupported();
    return g;
}

// Locks (or unlocks) the block the cursor and the corner describe, by the kind's own name.
void setLock(const Grid& g, bool locked)
{
    // Acts on the block only while the caller has block mode on; sbSSCellLock and sbSSCellUnLock
    // call it between switching the mode on and off.
    if (g.fp)
        g.fp->setLock(locked);
    else
        g.ss->setSSLock(locked);
}

// Column c from row 1 to the last row, in block mode; the caller ends the block.
void beginColumnBlock(SpreadBase* grid, long col)
{
    grid->setCol(col);
    grid->setRow(1);
    grid->setCOL2(col);
    grid->setrow2(-1);
    grid->setBlockMode(true);
}

// The plain box of the two procedures that catch their own errors.
void showPlainError(const std::exception_ptr& error)
{
    platform::MsgBox(fnErrorText(error), platform::vbOKOnly);
}

} // namespace

SpreadBase* fnSSGrid(QWidget* grid)
{
    auto* spread = qobject_cast<SpreadBase*>(grid);
    if (!spread)
        raiseNotSupported();
    return spread;
}

QString fnSSGetText(QWidget* grid, int col, long row)
{
    const Grid g = gridOf(grid);
    g.base->setCol(col);
    g.base->setRow(row);
    // The grid's Col and Row stay at the cell just read, so code that depends on the current cell
    // must set it again afterwards.
    return g.base->Text();
}

void sbSSCellWidth(QWidget* grid, int col, int hide, int& width, const std::optional<QString>& heading)
{
    const Grid g = gridOf(grid);
    if (hide != -1) {
        sbSSCellHidden(grid, col, false);
        g.base->setColWidth(col, width);
        // A heading that is given but empty still goes to row 0 and blanks the heading; only a
        // missing one leaves it alone.
        if (heading) {
            g.base->setCol(col);
            g.base->setRow(0);
            g.base->setText(*heading);
        }
        return;
    }
    // The width is read before the column is hidden. It is rounded to a whole number, halves away
    // from zero, so 8.5 comes back as 9 and 8.4 as 8, and showing the column again with that value
    // gives the rounded width.
    width = int(std::lround(g.base->ColWidth(col)));
    sbSSCellHidden(grid, col, true);
}

void sbSSCellCheck(QWidget* grid, long col)
{
    const Grid g = gridOf(grid);
    if (g.ss) {
        g.ss->sbSSCellCheck(col);
        return;
    }
    beginColumnBlock(g.base, col);
    g.base->setCellType(SS_CELL_TYPE_CHECKBOX);
    g.base->setTypeCheckTextAlign(1);
    g.base->setTypeCheckText(QString());
    g.base->setTypeCheckCenter(true);
    g.base->setBlockMode(false);
}

void sbSSCellCombo(QWidget* grid, long col)
{
    const Grid g = gridOf(grid);
    if (g.ss) {
        g.ss->sbSSCellCombo(col);
        return;
    }
    beginColumnBlock(g.base, col);
    g.base->setCellType(SS_CELL_TYPE_COMBOBOX);
    g.base->setTypeComboBoxEditable(true);
    g.base->setBlockMode(false);
}

namespace {

// The grid tells the user of every date it refused; connected once, whatever its date columns.
void sbDateRefusal_Tell(SpreadBase* grid)
{
    static const char* const told = "dateRefusalTold";
    if (grid->property(told).toBool())
        return;
    grid->setProperty(told, true);
    QObject::connect(grid, &SpreadBase::DateRefused, grid, [](int, int, const QString& typed) {
        platform::MsgBox(gsMsgDateInvalid + QLatin1Char('\n') + typed, platform::vbExclamation, gsMsgTitle);
    });
}

} // namespace

void sbSSCellDate(QWidget* grid, long col)
{
    const Grid g = gridOf(grid);
    sbDateRefusal_Tell(g.base);
    if (g.ss) {
        g.ss->sbSSCellDate(col);
        return;
    }
    beginColumnBlock(g.base, col);
    g.base->setCellType(SS_CELL_TYPE_DATE);
    g.base->setTypeDateCentury(true);
    g.base->setTypeDateSeparator('/');
    g.base->setTypeHAlign(SS_CELL_H_ALIGN_LEFT);
    g.base->setTypeSpin(true);
    g.base->setTypeDateFormat(3);
    g.base->setTypeDateMin(QStringLiteral("01011900"));
    g.base->setTypeDateMax(QStringLiteral("12312100"));
    g.base->setBlockMode(false);
}

void sbSSCellButton(QWidget* grid, long col, const QString& caption)
{
    const Grid g = gridOf(grid);
    beginColumnBlock(g.base, col);
    g.base->setCellType(SS_CELL_TYPE_BUTTON);
    g.base->setTypeButtonText(caption);
    g.base->setButtonDrawMode(8);
    g.base->setBlockMode(false);
}

void sbSSCellFloat(QWidget* grid, long col, const QString& currency, int intDigits, int decimals)
{
    try {
        const Grid g = gridOf(grid);
        if (g.ss) {
            g.ss->sbSSCellFloat(col, intDigits, decimals, currency);
            return;
        }
        // Builds the limits from the digit count: 5 gives a range of -99999 to 99999. A negative
        // count is raised to 0 first.
        const QString nines(std::max(0, intDigits), QChar(u'9'));
        beginColumnBlock(g.base, col);
        g.base->setCellType(SS_CELL_TYPE_FLOAT);
        g.base->setTypeFloatDecimalPlaces(decimals);
        g.base->setTypeFloatMin(QStringLiteral("-") + nines);
        g.base->setTypeFloatMax(nines);
        g.base->setTypeFloatSeparator(true);
        g.base->setTypeHAlign(SS_CELL_H_ALIGN_RIGHT);
        if (!currency.isEmpty()) {
            g.base->setTypeFloatMoney(true);
            // Just the first character of currency is used, which the test above guarantees to
            // exist.
            g.base->setTypeFloatCurrencyChar(int(currency.at(0).unicode()));
        } else {
            g.base->setTypeFloatMoney(false);
        }
        // Character codes: 46 is the full stop, 44 the comma.
        g.base->setTypeFloatDecimalChar(46);
        g.base->setTypeFloatSepChar(44);
        g.base->setBlockMode(false);
    } catch (...) {
        showPlainError(std::current_exception());
    }
}

void sbSSCellHidden(QWidget* grid, int col, std::optional<bool> hidden)
{
    const Grid g = gridOf(grid);
    if (g.ss) {
        // With hidden left out, the sSpread member is called with its own default rather than a
        // value chosen here.
        if (hidden)
            g.ss->sbSSCellHidden(col, *hidden);
        else
            g.ss->sbSSCellHidden(col);
        return;
    }
    g.base->setCol(col);
    g.base->setColHidden(hidden.value_or(true));
}

void sbSSCellLength(QWidget* grid, long col, int maximum)
{
    try {
        const Grid g = gridOf(grid);
        if (g.ss) {
            g.ss->sbSSCellLength(col, maximum);
            return;
        }
        // Spelled out instead of calling beginColumnBlock because this block starts at row 0 and
        // so takes in the heading row.
        g.base->setCol(col);
        g.base->setRow(0);
        g.base->setCOL2(col);
        g.base->setrow2(-1);
        g.base->setBlockMode(true);
        g.base->setCellType(SS_CELL_TYPE_EDIT);
        g.base->setTypeHAlign(SS_CELL_H_ALIGN_LEFT);
        g.base->setTypeEditCharCase(1);
        g.base->setTypeEditMultiLine(false);
        g.base->setTypeEditLen(maximum == 0 ? 100 : maximum);
        g.base->setBlockMode(false);
    } catch (...) {
        showPlainError(std::current_exception());
    }
}

void sbSSCellMask(QWidget* grid, long col, const QString& mask)
{
    const Grid g = gridOf(grid);
    if (g.ss) {
        g.ss->sbSSCellMask(col, mask);
        return;
    }
    beginColumnBlock(g.base, col);
    g.base->setCellType(SS_CELL_TYPE_PIC);
    g.base->setTypePicDefaultText(QString());
    g.base->setTypePicMask(mask);
    g.base->setTypeHAlign(SS_CELL_H_ALIGN_LEFT);
    g.base->setBlockMode(false);
}

void sbScreenClear(QWidget* grid, int col, long rows, std::optional<long> maxRows)
{
    const Grid g = gridOf(grid);
    if (g.ss) {
        g.ss->setMaxRows(maxRows.value_or(1));
        g.ss->sbScreenClear(col, rows);
        sbSSRowHeadClear(grid);
        return;
    }
    g.base->setCol(col);
    g.base->setRow(1);
    g.base->setCOL2(g.base->MaxCols());
    g.base->setrow2(rows);
    g.base->setBlockMode(true);
    g.base->setText(QString());
    g.base->setBackColor(SS_UNLOCKED_COLOUR);
    // fp cannot be null here: the sSpread case returned above and gridOf refuses every other
    // widget.
    g.fp->setLock(false);
    g.base->setBlockMode(false);
    g.base->setProcessTab(true);
}

void sbSSActiveCell(QWidget* grid, int col)
{
    const Grid g = gridOf(grid);
    g.base->setCol(col);
    g.base->setRow(1);
    g.base->setAction(0);
}

void sbSSCellLock(QWidget* grid, int col, bool colourOnly)
{
    const Grid g = gridOf(grid);
    const long rows = g.base->DataRowCnt();
    // With data down to row 12 of 20, MaxRows becomes 12 and the block below covers rows 1 to 12.
    // The count is taken once, so both use the same number.
    g.base->setMaxRows(rows);
    g.base->setCol(col);
    g.base->setRow(1);
    g.base->setCOL2(col);
    g.base->setrow2(rows);
    g.base->setBlockMode(true);
    if (!colourOnly)
        setLock(g, true);
    g.base->setBackColor(SS_LOCKED_COLOUR);
    g.base->setBlockMode(false);
}

void sbSSCellUnLock(QWidget* grid, int col)
{
    const Grid g = gridOf(grid);
    g.base->setCol(col);
    g.base->setRow(1);
    g.base->setCOL2(col);
    g.base->setrow2(g.base->MaxRows());
    g.base->setBlockMode(true);
    setLock(g, false);
    g.base->setBackColor(SS_UNLOCKED_COLOUR);
    g.base->setBlockMode(false);
}

void sbSSCellUnLock2(QWidget* grid, int col)
{
    sbSSCellUnLock(grid, col);
}

void sbSSCellAlign(QWidget* grid, int first, int last, int row, int align)
{
    const Grid g = gridOf(grid);
    g.base->setCol(first);
    g.base->setCOL2(last);
    g.base->setRow(row);
    // Row 5 gives the block 5 to 5, whereas row 0 gives 0 to -1, the headings and every row below.
    g.base->setrow2(row == 0 ? -1 : row);
    g.base->setBlockMode(true);
    g.base->setTypeHAlign(align == 0 ? SS_CELL_H_ALIGN_CENTER : align);
    g.base->setBlockMode(false);
}

void sbSSRowHeadClear(QWidget* grid)
{
    const Grid g = gridOf(grid);
    g.base->setCol(0);
    g.base->setRow(1);
    g.base->setCOL2(0);
    g.base->setrow2(-1);
    g.base->setBlockMode(true);
    g.base->setText(QString());
    g.base->setBlockMode(false);
}
