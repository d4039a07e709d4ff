#include "components/controls/sSpread.h"

#include "components/controls/SpreadModel.h"
#include "components/controls/VbColor.h"
#include "components/controls/VbKeys.h"
#include "components/db/clsRecord.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPalette>

#include <algorithm>
#include <functional>
#include <set>

namespace {

// One character each, because toggleDeleteMark remembers the former mark in a single QChar.
const QString markInsert = QStringLiteral("I");
const QString markUpdate = QStringLiteral("U");
const QString markDelete = QStringLiteral("D");

} // namespace

sSpread::sSpread(QWidget* parent) : SpreadBase(parent)
{
    setNoBorder(true);
    setSelBackColor(vb::vbYellow);
    setGrayAreaBackColor(vb::fromQColor(QApplication::palette().color(QPalette::Button)));
}

// Column formats are set directly: these members act on the column from row 1 down and leave the
// property cursor where the caller put it.
static void changeColumn(SpreadModel* model, long col, const std::function<void(SpreadColumnFormat&)>& fn)
{
    // Column 0 holds the row marks, so it is refused here along with columns for which the model
    // gives no format.
    SpreadColumnFormat* f = model->formatRef(col);
    if (!f || col < 1)
        return;
    fn(*f);
    model->cellsChanged(col, 0, col, model->maxRows());
}

void sSpread::sbSSCellCheck(long col)
{
    changeColumn(model(), col, [](SpreadColumnFormat& f) {
        f.type = SS_CELL_TYPE_CHECKBOX;
        f.checkText.clear();
        f.checkTextAlign = 1;
        f.checkCenter = true;
    });
}

void sSpread::sbSSCellCombo(long col)
{
    changeColumn(model(), col, [](SpreadColumnFormat& f) {
        f.type = SS_CELL_TYPE_COMBOBOX;
        f.comboEditable = false;
    });
}

void sSpread::sbSSCellDate(long col)
{
    changeColumn(model(), col, [](SpreadColumnFormat& f) {
        f.type = SS_CELL_TYPE_DATE;
        f.dateCentury = true;
        f.dateSeparator = '/';
        f.dateFormat = 3;
        // The limits are written month, day, year: 1 January 1900 and 31 December 2100.
        f.dateMin = QStringLiteral("01011900");
        f.dateMax = QStringLiteral("12312100");
        f.spin = true;
        f.align = SS_CELL_H_ALIGN_LEFT;
    });
}

void sSpread::sbSSCellFloat(long col, int intDigits, int decimals, const QString& currency)
{
    changeColumn(model(), col, [&](SpreadColumnFormat& f) {
        // intDigits 3 gives the limits -999 and 999; 0 or less still gives one nine.
        const QString nines(std::max(1, intDigits), QChar(u'9'));
        f.type = SS_CELL_TYPE_FLOAT;
        f.floatDecimals = std::max(0, decimals);
        f.floatMin = QStringLiteral("-") + nines;
        f.floatMax = nines;
        f.floatSeparator = true;
        f.floatMoney = !currency.isEmpty();
        f.floatCurrencyChar = currency.isEmpty() ? 0 : int(currency.at(0).unicode());
        f.floatDecimalChar = '.';
        f.floatSepChar = ',';
        f.align = SS_CELL_H_ALIGN_RIGHT;
    });
}

void sSpread::sbSSCellHidden(long col, bool hidden)
{
    // Hiding goes through the property cursor, unlike the format setters, so the caller's column
    // is put back afterwards.
    const long saved = Col();
    setCol(col);
    setColHidden(hidden);
    setCol(saved);
}

void sSpread::sbSSCellLength(long col, int maxLen)
{
    changeColumn(model(), col, [maxLen](SpreadColumnFormat& f) {
        f.type = SS_CELL_TYPE_EDIT;
        f.editLen = maxLen > 0 ? maxLen : 100;
        f.charCase = 1;
        f.multiLine = false;
    });
}

void sSpread::sbSSCellMask(long col, const QString& mask)
{
    changeColumn(model(), col, [&mask](SpreadColumnFormat& f) {
        f.type = SS_CELL_TYPE_PIC;
        f.picMask = mask;
        f.picDefaultText.clear();
    });
}

void sSpread::sbSSCellPassword(long col, bool on)
{
    changeColumn(model(), col, [on](SpreadColumnFormat& f) { f.password = on; });
}

void sSpread::sbScreenClear(long col, long rows)
{
    SpreadModel* m = model();
    const long last = std::min(rows, m->maxRows());
    // Starting at column 0 erases the row marks too; from column 1 on they stay.
    const long first = std::max(0L, col);
    for (long c = first; c <= m->maxCols(); ++c) {
        SpreadColumn& column = m->column(c);
        for (long r = 1; r <= last; ++r) {
            column.setText(std::size_t(r), QStringView());
            SpreadCell& cell = column.cells[std::size_t(r)];
            cell.combo = -2;
            cell.lock = 0;
            cell.back = std::int32_t(vb::vbWhite);
        }
    }
    // The row info belongs to the whole row, so it is reset even when only the columns from col on
    // are emptied.
    for (long r = 1; r <= last; ++r)
        m->rowInfo(r) = SpreadRowInfo{};
    m->cellsChanged(first, 1, m->maxCols(), last);
}

void sSpread::sbDataSSFill2(clsRecord& record, long rowLimit, long startRow)
{
    SpreadModel* m = model();
    const long cols = m->maxCols();
    const long first = startRow > 0 ? startRow : 1;
    const long active = ActiveRow();
    const long activeCol = ActiveCol();

    m->beginFill();
    // Rows above a start row stay; a full fill replaces every row.
    m->setRowsDuringFill(first - 1);
    // Rows still to be read: 100 records at position 41 leave 100 - 40 = 60, and a rowLimit of 20
    // cuts that to 20. The figure only sizes memory; the loop below ends on Eof or rowLimit.
    const long expected = std::max(0L, record.RecordCount() - std::max(0L, record.AbsolutePosition() - 1));
    const long wanted = rowLimit > 0 ? std::min(rowLimit, expected) : expected;
    // Index 0 is the header cell, so a fill from row 1 with 60 rows wanted reserves 61 cells.
    for (long c = 0; c <= cols; ++c)
        m->column(c).cells.reserve(std::size_t(first + wanted));

    long r = first - 1;
    long filled = 0;
    std::vector<SpreadColumn*> columns;
    columns.reserve(std::size_t(cols + 1));
    for (long c = 0; c <= cols; ++c)
        columns.push_back(&m->column(c));
    while (!record.Eof() && (rowLimit <= 0 || filled < rowLimit)) {
        if (filled == 64 && wanted > 128) {
            // Size each column's text pool from the first rows rather than by doubling.
            for (long c = 1; c <= cols; ++c) {
                // Example: 640 units of text after 64 rows, with 1064 rows wanted, predict 640 *
                // 1000 / 64 = 10000 more; an eighth on top makes 11250, so 11890 are reserved in
                // all. Multiplying before dividing keeps the integer arithmetic from losing the
                // fraction early.
                SpreadColumn& column = *columns[std::size_t(c)];
                const std::size_t sample = column.pool.size();
                column.pool.reserve(sample + sample * std::size_t(wanted - 64) / 64 * 9 / 8);
            }
        }
        ++r;
        ++filled;
        // Column 0 gets an empty cell for each row, which keeps it as long as the data columns and
        // leaves the row unmarked.
        columns[0]->cells.emplace_back();
        for (long c = 1; c <= cols; ++c)
            columns[std::size_t(c)]->appendCell(record.GData(int(c - 1)));
        record.MoveNext();
    }
    // The row count is set before the flags are written, so they go to rows inside the grid: three
    // records from start row 5 end at r = 7 and flag rows 5 to 7.
    m->setRowsDuringFill(r);
    for (long row = first; row <= r; ++row)
        m->rowInfo(row).fromDatabase = true;
    m->endFill();

    // Puts the active cell back where it was before the fill, cut to the new size: active row 50
    // becomes 20 after a fill of 20 rows. An empty grid gets none.
    if (active >= 1 && m->maxRows() >= 1 && activeCol >= 1)
        setActiveCell(activeCol, std::min(active, m->maxRows()));
}

void sSpread::SetFieldProperty(int index, int flags)
{
    if (index < 0)
        return;
    // The list grows with zeros up to index, so flags are kept even when the model has no such
    // column; FieldProperty reads this list, not the column format.
    if (m_fieldFlags.size() <= std::size_t(index))
        m_fieldFlags.resize(std::size_t(index) + 1, 0);
    m_fieldFlags[std::size_t(index)] = flags;
    if (SpreadColumnFormat* f = model()->formatRef(index + 1))
        f->fieldFlags = flags;
}

int sSpread::FieldProperty(int index) const
{
    if (index < 0 || std::size_t(index) >= m_fieldFlags.size())
        return 0;
    return m_fieldFlags[std::size_t(index)];
}

bool sSpread::RowFromDatabase(long row) const
{
    if (row < 1 || row > model()->maxRows())
        return false;
    return model()->rowInfo(row).fromDatabase;
}

void sSpread::userEdited(long col, long row)
{
    Q_UNUSED(col);
    if (row < 1 || row > model()->maxRows())
        return;
    if (!model()->cellText(0, row).isEmpty())
        return;
    model()->setCellText(0, row, RowFromDatabase(row) ? markUpdate : markInsert);
}

void sSpread::toggleDeleteMark(long row)
{
    SpreadModel* m = model();
    if (row < 1 || row > m->maxRows())
        return;
    const QString mark = m->cellText(0, row);
    SpreadRowInfo& info = m->rowInfo(row);
    if (mark == markDelete) {
        m->setCellText(0, row, info.markBeforeDelete.isNull() ? QString() : QString(info.markBeforeDelete));
        info.markBeforeDelete = QChar();
    } else if (m_rowDeleteAllowed) {
        info.markBeforeDelete = mark.isEmpty() ? QChar() : mark.at(0);
        m->setCellText(0, row, markDelete);
    }
}

bool sSpread::handleGridKey(int vbKey, int shift)
{
    SpreadModel* m = model();
    if (vbKey == vbkeys::vbKeyReturn) {
        const long row = ActiveRow();
        if (m_enterMaxRowsAdd && row >= 1 && row == m->maxRows()) {
            // The editor is committed while its row is still the last one; only then is the new
            // row appended and marked, ready for the downward move.
            commitEditor();
            m->setMaxRows(m->maxRows() + 1);
            m->setCellText(0, m->maxRows(), markInsert);
        }
        return false; // the grid then moves down as for any Enter
    }
    if (vbKey == vbkeys::vbKeyInsert && shift == 0) {
        commitEditor();
        long row = ActiveRow();
        // Without an active row the new one goes after the last. The column is held at 1 or more,
        // so the mark column does not become active.
        if (row < 1)
            row = m->maxRows() + 1;
        const long col = std::max(1L, ActiveCol());
        m->insertRowAt(row);
        m->setCellText(0, row, markInsert);
        setActiveCell(col, row);
        return true;
    }
    if (vbKey == vbkeys::vbKeyDelete && shift == vbkeys::vbCtrlMask) {
        commitEditor();
        // selectedRows lists only rows selected across every column, so with a partial selection
        // the active row is used instead. Each row is toggled by itself: a selection of one U row
        // and one D row that was U before ends as D and U.
        std::set<long> rows;
        for (const QModelIndex& i : selectionModel()->selectedRows())
            rows.insert(i.row() + 1);
        if (rows.empty() && ActiveRow() >= 1)
            rows.insert(ActiveRow());
        for (long r : rows)
            toggleDeleteMark(r);
        return true;
    }
    return false;
}
