/*
 * Stores the grid's texts and settings and serves them to Qt views. Reads go from the model index
 * to grid numbers, then to the cell's own setting and, where it has none, to the column's. Writes
 * go through setCellText into the column's character pool, then to cellsChanged, which emits a
 * signal or, while quiet, only notes that one is due. Row 0 and column 0 are real storage, so the
 * cell vectors and m_rowInfo hold m_rows + 1 entries and must be resized together.
 * setRowsDuringFill announces nothing itself and belongs between beginFill and endFill.
 */
#include "components/controls/SpreadModel.h"

#include "components/controls/SpreadBase.h"
#include "components/controls/VbColor.h"

#include <QBrush>

#include <algorithm>
#include <cmath>

// Overwrites the old text in place when the new one is no longer, otherwise appends to the pool
// and leaves the old characters as garbage. "abcdef" replaced by "abc" keeps its position and adds
// 3 to garbage.
void SpreadColumn::setText(std::size_t row, QStringView text)
{
    SpreadCell& c = cells[row];
    const char16_t* begin = pool.data();
    const char16_t* end = begin + pool.size();
    const auto* src = reinterpret_cast<const char16_t*>(text.utf16());
    // A view into this same pool would dangle once insert reallocates, so such text is copied
    // first and the call repeated with the copy.
    if (!text.isEmpty() && src >= begin && src < end) {
        const QString copy = text.toString(); // the pool may move while it grows
        setText(row, copy);
        return;
    }
    const std::size_t n = std::size_t(text.size());
    if (n <= c.len) {
        std::copy(src, src + n, pool.begin() + std::ptrdiff_t(c.pos));
        garbage += c.len - n;
        c.len = std::uint32_t(n);
        return;
    }
    garbage += c.len;
    c.pos = std::uint32_t(pool.size());
    c.len = std::uint32_t(n);
    pool.insert(pool.end(), src, src + n);
    // Compacting waits until garbage is both above 65536 and more than half the pool, so small
    // columns are not rebuilt on each edit. With 80000 garbage, a pool of 150000 is rebuilt and
    // one of 200000 is not.
    if (garbage > 65536 && garbage * 2 > pool.size())
        compact();
}

// cellCount includes row 0, so callers pass rows + 1. Dropped cells must be counted as garbage
// before the resize, because their lengths are gone afterwards.
void SpreadColumn::resizeRows(std::size_t cellCount)
{
    for (std::size_t r = cellCount; r < cells.size(); ++r)
        garbage += cells[r].len;
    cells.resize(cellCount);
    if (garbage > 65536 && garbage * 2 > pool.size())
        compact();
}

// Copies the live texts in row order into a new block and gives each cell its new position.
// Positions and views taken from the old pool are invalid afterwards, while references to the
// cells stay good.
void SpreadColumn::compact()
{
    std::vector<char16_t> fresh;
    // The std::min keeps the unsigned subtraction from wrapping round to a huge reserve.
    fresh.reserve(pool.size() - std::min(garbage, pool.size()));
    for (SpreadCell& c : cells) {
        const std::uint32_t pos = std::uint32_t(fresh.size());
        fresh.insert(fresh.end(), pool.begin() + std::ptrdiff_t(c.pos),
                     pool.begin() + std::ptrdiff_t(c.pos + c.len));
        c.pos = pos;
    }
    pool.swap(fresh);
    garbage = 0;
}

// Creates the row-header column and row 0 at once, so maxCols() starts at 0 instead of -1 and the
// heading cells can be indexed in an empty grid.
SpreadModel::SpreadModel(QObject* parent) : QAbstractTableModel(parent)
{
    m_columns.resize(1);
    m_columns[0].cells.resize(1);
    m_columns[0].format.width = 4;
    m_rowInfo.resize(1);
}

int SpreadModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent must report 0.
    return parent.isValid() ? 0 : int(m_rows);
}

int SpreadModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(maxCols());
}

QVariant SpreadModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const long col = index.column() + 1;
    const long row = index.row() + 1;
    switch (role) {
    case Qt::DisplayRole:
        return displayText(col, row);
    case Qt::EditRole:
        return cellText(col, row);
    case Qt::BackgroundRole:
        return QBrush(vb::toQColor(backColour(col, row)));
    case Qt::ForegroundRole:
        return QBrush(vb::toQColor(foreColour(col, row)));
    case Qt::TextAlignmentRole: {
        const int a = hAlign(col, row);
        const Qt::Alignment h = a == SS_CELL_H_ALIGN_RIGHT    ? Qt::AlignRight
                                : a == SS_CELL_H_ALIGN_CENTER ? Qt::AlignHCenter
                                                              : Qt::AlignLeft;
        return QVariant::fromValue(h | Qt::AlignVCenter);
    }
    case Qt::AccessibleTextRole:
        return displayText(col, row);
    default:
        return {};
    }
}

QVariant SpreadModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        const long col = section + 1;
        if (col > maxCols())
            return {};
        if (role == Qt::DisplayRole) {
            QStringList lines;
            // Earlier heading rows come first and row 0 last. With three heading rows the loop
            // takes SpreadHeader and SpreadHeader + 1, and row 0 supplies the bottom line.
            for (long r = SpreadHeader; r < SpreadHeader + m_headerRows - 1; ++r)
                lines << headText(col, r);
            lines << headText(col, 0);
            return lines.join(QLatin1Char('\n'));
        }
        if (role == Qt::TextAlignmentRole) {
            // Only the heading cell's own alignment counts here. The column-wide alignment is not
            // consulted, and -1 ends up centred.
            const int a = m_columns[std::size_t(col)].cells[0].align;
            const Qt::Alignment h = a == SS_CELL_H_ALIGN_LEFT    ? Qt::AlignLeft
                                    : a == SS_CELL_H_ALIGN_RIGHT ? Qt::AlignRight
                                                                 : Qt::AlignHCenter;
            return QVariant::fromValue(h | Qt::AlignVCenter);
        }
        return {};
    }
    const long row = section + 1;
    if (row > m_rows)
        return {};
    if (role == Qt::DisplayRole) {
        // A row mark replaces the row number; the number shows only while the header cell is
        // empty.
        if (m_columns[0].hasText(std::size_t(row)))
            return m_columns[0].text(std::size_t(row));
        return QString::number(row);
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignCenter);
    return {};
}

Qt::ItemFlags SpreadModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const long col = index.column() + 1;
    const long row = index.row() + 1;
    const int type = m_columns[std::size_t(col)].format.type;
    // Check box and button cells never get the editable flag, so views open no text editor on
    // them.
    if (m_editable && !locked(col, row) && type != SS_CELL_TYPE_CHECKBOX && type != SS_CELL_TYPE_BUTTON)
        f |= Qt::ItemIsEditable;
    return f;
}

// Going from 3 to 5 rows announces model rows 3 to 4 and gives each column 6 cells. m_rows must
// change between the begin and end calls, since views ask for rowCount as soon as the end call
// signals them.
void SpreadModel::setMaxRows(long rows)
{
    rows = std::max(0L, rows);
    if (rows == m_rows)
        return;
    if (rows > m_rows) {
        beginInsertRows(QModelIndex(), int(m_rows), int(rows - 1));
        for (auto& column : m_columns)
            column.resizeRows(std::size_t(rows + 1));
        m_rowInfo.resize(std::size_t(rows + 1));
        m_rows = rows;
        endInsertRows();
    } else {
        beginRemoveRows(QModelIndex(), int(rows), int(m_rows - 1));
        for (auto& column : m_columns)
            column.resizeRows(std::size_t(rows + 1));
        m_rowInfo.resize(std::size_t(rows + 1));
        m_rows = rows;
        endRemoveRows();
    }
}

// Resizes without row signals, relying on the model reset around the fill.
void SpreadModel::setRowsDuringFill(long rows)
{
    rows = std::max(0L, rows);
    for (auto& column : m_columns) {
        column.resizeRows(std::size_t(rows + 1));
        // A fill starts on a clean pool: the rows it replaces leave nothing behind.
        if (column.garbage > 0 && column.garbage * 4 > column.pool.size())
            column.compact();
    }
    m_rowInfo.resize(std::size_t(rows + 1));
    m_rows = rows;
}

// Adds or drops columns at the right edge; column 0 survives even cols = 0. Growing may move the
// whole vector, so pointers from cellRef or formatRef must not be kept across this call.
void SpreadModel::setMaxCols(long cols)
{
    cols = std::max(0L, cols);
    const long now = maxCols();
    if (cols == now)
        return;
    if (cols > now) {
        beginInsertColumns(QModelIndex(), int(now), int(cols - 1));
        m_columns.resize(std::size_t(cols + 1));
        for (long c = now + 1; c <= cols; ++c) {
            // A new column needs its row 0 cell, all data cells and its extra headings before
            // endInsertColumns lets views read it.
            m_columns[std::size_t(c)].resizeRows(std::size_t(m_rows + 1));
            m_columns[std::size_t(c)].extraHeads.resize(std::size_t(m_headerRows - 1));
        }
        endInsertColumns();
    } else {
        beginRemoveColumns(QModelIndex(), int(cols), int(now - 1));
        m_columns.resize(std::size_t(cols + 1));
        endRemoveColumns();
    }
}

// Row 0 always exists, so only rows - 1 texts are kept in extraHeads, and values below 1 count as
// 1.
void SpreadModel::setHeaderRows(int rows)
{
    rows = std::max(1, rows);
    m_headerRows = rows;
    for (auto& column : m_columns)
        column.extraHeads.resize(std::size_t(rows - 1));
    if (maxCols() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, int(maxCols() - 1));
}

// Accepts row 0 and column 0 but not the negative heading rows, whose texts have no SpreadCell and
// are reached through headText.
const SpreadCell* SpreadModel::cell(long col, long row) const
{
    if (col < 0 || col > maxCols() || row < 0 || row > m_rows)
        return nullptr;
    return &m_columns[std::size_t(col)].cells[std::size_t(row)];
}

SpreadCell* SpreadModel::cellRef(long col, long row)
{
    if (col < 0 || col > maxCols() || row < 0 || row > m_rows)
        return nullptr;
    return &m_columns[std::size_t(col)].cells[std::size_t(row)];
}

const SpreadColumnFormat* SpreadModel::format(long col) const
{
    if (col < 0 || col > maxCols())
        return nullptr;
    return &m_columns[std::size_t(col)].format;
}

SpreadColumnFormat* SpreadModel::formatRef(long col)
{
    if (col < 0 || col > maxCols())
        return nullptr;
    return &m_columns[std::size_t(col)].format;
}

// The last heading row has two addresses. With three heading rows, -1000 and -999 are in
// extraHeads, while -998 and 0 both mean cells[0].
QString SpreadModel::headText(long col, long row) const
{
    if (col < 0 || col > maxCols())
        return {};
    const SpreadColumn& column = m_columns[std::size_t(col)];
    if (row == 0 || row == SpreadHeader + m_headerRows - 1)
        return column.text(0);
    const long k = row - SpreadHeader;
    if (k >= 0 && k < long(column.extraHeads.size()))
        return column.extraHeads[std::size_t(k)];
    return {};
}

void SpreadModel::setHeadText(long col, long row, const QString& text)
{
    if (col < 0 || col > maxCols())
        return;
    SpreadColumn& column = m_columns[std::size_t(col)];
    if (row == 0 || row == SpreadHeader + m_headerRows - 1) {
        column.setText(0, text);
    } else {
        const long k = row - SpreadHeader;
        if (k < 0 || k >= long(column.extraHeads.size()))
            return;
        column.extraHeads[std::size_t(k)] = text;
    }
    if (m_quiet) {
        m_pendingChange = true;
        return;
    }
    if (col == 0)
        emit headerDataChanged(Qt::Vertical, 0, std::max(0, int(m_rows) - 1));
    else
        emit headerDataChanged(Qt::Horizontal, int(col - 1), int(col - 1));
}

// Number cells keep the text as it was set and are formatted on each read. With two decimals and
// the separator on, "1234.5" becomes "1234.50" and then "1,234.50"; text that is no number reads
// as "".
QString SpreadModel::cellText(long col, long row) const
{
    if (row <= 0)
        return headText(col, row);
    if (!cell(col, row))
        return {};
    const SpreadColumn& column = m_columns[std::size_t(col)];
    const SpreadColumnFormat& f = column.format;
    const QString text = column.text(std::size_t(row));
    if (col > 0 && f.type == SS_CELL_TYPE_FLOAT) {
        if (text.trimmed().isEmpty())
            return {};
        return formatNumber(plainNumber(text, f), f);
    }
    return text;
}

QString SpreadModel::displayText(long col, long row) const
{
    const SpreadCell* c = cell(col, row);
    if (!c)
        return {};
    const SpreadColumn& column = m_columns[std::size_t(col)];
    const SpreadColumnFormat& f = column.format;
    switch (f.type) {
    case SS_CELL_TYPE_EDIT:
        if (f.password)
            return QString(qsizetype(c->len), SpreadBase::PasswordChar());
        return column.text(std::size_t(row));
    case SS_CELL_TYPE_FLOAT:
        return cellText(col, row);
    case SS_CELL_TYPE_CHECKBOX:
        return f.checkText;
    case SS_CELL_TYPE_BUTTON:
        return f.buttonText;
    default:
        return column.text(std::size_t(row));
    }
}

// Gives the value without display dressing: a check box is "1" only for a stored "1" and otherwise
// "0", even when empty, and a number has no separators or currency sign.
QString SpreadModel::valueOf(long col, long row) const
{
    if (row <= 0)
        return headText(col, row);
    if (!cell(col, row))
        return {};
    const SpreadColumn& column = m_columns[std::size_t(col)];
    const SpreadColumnFormat& f = column.format;
    const QString text = column.text(std::size_t(row));
    if (col == 0)
        return text;
    switch (f.type) {
    case SS_CELL_TYPE_CHECKBOX:
        return text.trimmed() == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");
    case SS_CELL_TYPE_FLOAT:
        return plainNumber(text, f);
    default:
        return text;
    }
}

void SpreadModel::setCellText(long col, long row, const QString& text)
{
    if (row <= 0) {
        setHeadText(col, row, text);
        return;
    }
    SpreadCell* c = cellRef(col, row);
    if (!c)
        return;
    m_columns[std::size_t(col)].setText(std::size_t(row), text);
    // The remembered combo item belonged to the old text, so comboIndex has to search again. The
    // pointer c is still valid because setText moves pool characters, never the cells.
    c->combo = -2;
    cellsChanged(col, row, col, row);
}

long SpreadModel::backColour(long col, long row) const
{
    const SpreadCell* c = cell(col, row);
    if (c && c->back != -1)
        return c->back;
    const SpreadColumnFormat* f = format(col);
    return (f && f->back != -1) ? f->back : vb::vbWhite;
}

long SpreadModel::foreColour(long col, long row) const
{
    const SpreadCell* c = cell(col, row);
    if (c && c->fore != -1)
        return c->fore;
    const SpreadColumnFormat* f = format(col);
    return (f && f->fore != -1) ? f->fore : 0;
}

// The cell's setting wins, then the column's, then the default of the cell type: numbers right,
// check boxes and buttons centred, the rest left.
int SpreadModel::hAlign(long col, long row) const
{
    const SpreadCell* c = cell(col, row);
    if (c && c->align != -1)
        return c->align;
    const SpreadColumnFormat* f = format(col);
    if (!f)
        return SS_CELL_H_ALIGN_LEFT;
    if (f->align != -1)
        return f->align;
    if (f->type == SS_CELL_TYPE_FLOAT)
        return SS_CELL_H_ALIGN_RIGHT;
    if (f->type == SS_CELL_TYPE_CHECKBOX || f->type == SS_CELL_TYPE_BUTTON)
        return SS_CELL_H_ALIGN_CENTER;
    return SS_CELL_H_ALIGN_LEFT;
}

bool SpreadModel::locked(long col, long row) const
{
    const SpreadCell* c = cell(col, row);
    if (c && c->lock != -1)
        return c->lock != 0;
    const SpreadColumnFormat* f = format(col);
    return f && f->lock;
}

// The remembered item counts only while its text still equals the cell's. This keeps equal items
// apart: with items A, B, B and text B, combo 2 returns 2, but -2 returns the first match, 1.
int SpreadModel::comboIndex(long col, long row) const
{
    const SpreadCell* c = cell(col, row);
    const SpreadColumnFormat* f = format(col);
    if (!c || !f)
        return -1;
    const QStringView text = m_columns[std::size_t(col)].textAt(std::size_t(row));
    if (c->combo >= 0 && c->combo < f->comboItems.size() && f->comboItems.at(c->combo) == text)
        return c->combo;
    if (text.isEmpty())
        return -1;
    for (qsizetype i = 0; i < f->comboItems.size(); ++i)
        if (f->comboItems.at(i) == text)
            return int(i);
    return -1;
}

// Looks at the data columns only, so a row mark alone does not count. Any stored character does,
// even a space or "0".
bool SpreadModel::rowHasData(long row) const
{
    if (row < 1 || row > m_rows)
        return false;
    for (long c = 1; c <= maxCols(); ++c)
        if (m_columns[std::size_t(c)].hasText(std::size_t(row)))
            return true;
    return false;
}

QString SpreadModel::plainNumber(const QString& text, const SpreadColumnFormat& format)
{
    QString t;
    t.reserve(text.size());
    const QChar sep = QChar(format.floatSepChar ? format.floatSepChar : 44);
    const QChar dec = QChar(format.floatDecimalChar ? format.floatDecimalChar : 46);
    const QChar cur = QChar(format.floatCurrencyChar);
    for (QChar ch : text) {
        if (ch == sep || ch.isSpace() || (format.floatCurrencyChar && ch == cur))
            continue;
        t += ch == dec ? QChar(u'.') : ch;
    }
    if (t.isEmpty())
        return {};
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return {};
    return QString::number(v, 'f', std::max(0, format.floatDecimals));
}

// Expects the output of plainNumber, with a point as decimal mark. The sign comes off before
// grouping, or "-123456" would become "-,123,456".
QString SpreadModel::formatNumber(const QString& plain, const SpreadColumnFormat& format)
{
    if (plain.isEmpty())
        return {};
    QString digits = plain;
    QString sign;
    if (digits.startsWith(QLatin1Char('-'))) {
        sign = QStringLiteral("-");
        digits.remove(0, 1);
    }
    QString intPart = digits.section(QLatin1Char('.'), 0, 0);
    const QString fracPart = digits.section(QLatin1Char('.'), 1);
    if (format.floatSeparator) {
        const QChar sep = QChar(format.floatSepChar ? format.floatSepChar : 44);
        // Works from right to left so that an insertion does not shift the places still to come:
        // "1234567" becomes "1234,567", then "1,234,567".
        for (qsizetype i = intPart.size() - 3; i > 0; i -= 3)
            intPart.insert(i, sep);
    }
    QString out = sign;
    if (format.floatMoney && format.floatCurrencyChar)
        out += QChar(format.floatCurrencyChar);
    out += intPart;
    if (!fracPart.isEmpty())
        out += QChar(format.floatDecimalChar ? format.floatDecimalChar : 46) + fracPart;
    return out;
}

// row may be m_rows + 1, which appends; other values are clamped into range. The pools stay as
// they are, since an empty cell refers to no characters.
void SpreadModel::insertRowAt(long row)
{
    row = std::clamp(row, 1L, m_rows + 1);
    beginInsertRows(QModelIndex(), int(row - 1), int(row - 1));
    for (auto& column : m_columns)
        column.cells.insert(column.cells.begin() + row, SpreadCell{});
    m_rowInfo.insert(m_rowInfo.begin() + row, SpreadRowInfo{});
    ++m_rows;
    endInsertRows();
}

// order must name each row from 1 to m_rows exactly once. A repeated row would leave two cells
// sharing the same pool characters, and an in-place edit of one would change both. Row marks move
// along because column 0 is reordered too.
void SpreadModel::reorderRows(const std::vector<long>& order)
{
    emit layoutAboutToBeChanged();
    std::vector<SpreadCell> buffer(std::size_t(m_rows + 1));
    for (auto& column : m_columns) {
        // Goes through a buffer because writing straight into the column would overwrite cells not
        // yet read. With order {3, 1, 2}, new row 1 takes old row 3. The pool is untouched, as
        // each cell carries its position with it.
        for (std::size_t i = 0; i < order.size(); ++i)
            buffer[i + 1] = std::move(column.cells[std::size_t(order[i])]);
        for (std::size_t i = 0; i < order.size(); ++i)
            column.cells[i + 1] = std::move(buffer[i + 1]);
    }
    std::vector<SpreadRowInfo> info(m_rowInfo.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        info[i + 1] = m_rowInfo[std::size_t(order[i])];
    for (std::size_t i = 0; i < order.size(); ++i)
        m_rowInfo[i + 1] = info[i + 1];
    // Persistent indexes (the active cell) stay on their row number: the cells move, not the
    // cursor.
    emit layoutChanged();
    allChanged();
}

void SpreadModel::cellsChanged(long col1, long row1, long col2, long row2)
{
    // The rectangle is not remembered while quiet, only that something changed.
    if (m_quiet) {
        m_pendingChange = true;
        return;
    }
    if (row1 <= 0 || col1 <= 0) {
        // std::clamp needs a lower bound no greater than the upper, hence the tests for at least
        // one row or column. A change of (0, 2) alone signals vertical section 1 and then returns
        // below, as no data column is left.
        if (col1 <= 0 && m_rows > 0)
            emit headerDataChanged(Qt::Vertical, int(std::max(1L, row1) - 1),
                                   int(std::clamp(row2, 1L, m_rows) - 1));
        if (row1 <= 0 && maxCols() > 0)
            emit headerDataChanged(Qt::Horizontal, int(std::max(1L, col1) - 1),
                                   int(std::clamp(col2, 1L, maxCols()) - 1));
    }
    col1 = std::max(1L, col1);
    row1 = std::max(1L, row1);
    col2 = std::min(col2, maxCols());
    row2 = std::min(row2, m_rows);
    if (col1 > col2 || row1 > row2)
        return;
    emit dataChanged(index(int(row1 - 1), int(col1 - 1)), index(int(row2 - 1), int(col2 - 1)));
}

void SpreadModel::allChanged()
{
    if (m_quiet) {
        m_pendingChange = true;
        return;
    }
    // Without rows or columns there is no valid corner index to report, so each signal has its own
    // test.
    if (m_rows > 0 && maxCols() > 0)
        emit dataChanged(index(0, 0), index(int(m_rows - 1), int(maxCols() - 1)));
    if (m_rows > 0)
        emit headerDataChanged(Qt::Vertical, 0, int(m_rows - 1));
    if (maxCols() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, int(maxCols() - 1));
}

// A plain switch, not a counter: the first setQuiet(false) ends the quiet, however many calls
// began it.
void SpreadModel::setQuiet(bool quiet)
{
    if (m_quiet == quiet)
        return;
    // The flag must change before allChanged runs, or that call would only mark the change as
    // pending again.
    m_quiet = quiet;
    if (!quiet && m_pendingChange) {
        m_pendingChange = false;
        allChanged();
    }
}
