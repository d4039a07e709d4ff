// SpreadModel: the cells of one grid (sSpread or fpSpread), column by column.
//
// Grid row r (1..MaxRows) is model row r - 1 and grid column c (1..MaxCols) model column c - 1;
// row 0 (headings) and column 0 (row headers, the row marks) are header data. Each column holds
// its format (cell type and its settings, the column-wide alignment, colours and lock) and one
// small SpreadCell per row; a cell stores only what differs from its column. A column keeps the
// texts of all its cells one after another in one character pool (a cell holds its place and
// length), so a fill copies characters instead of sharing one string object per cell, and
// emptying a column frees one block instead of 100,000 strings. Fills go through a reset of the
// model, so 100,000 rows cost no per-cell notification.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

struct SpreadCell
{
    std::uint32_t pos = 0; // the text: pool[pos .. pos + len)
    std::uint32_t len = 0;
    std::int32_t back = -1;  // VB colour; -1 = the column's
    std::int32_t fore = -1;  // VB colour; -1 = the column's
    std::int32_t combo = -2; // chosen combo item; -2 = the first item equal to the text
    std::int8_t align = -1;  // TypeHAlign; -1 = the column's
    std::int8_t lock = -1;   // 0 / 1; -1 = the column's
};

struct SpreadColumnFormat
{
    int type = 1; // SS_CELL_TYPE_EDIT
    int editLen = 100;
    int charCase = 1;
    bool multiLine = false;
    bool password = false;
    int floatDecimals = 2;
    QString floatMin = QStringLiteral("-99999999999");
    QString floatMax = QStringLiteral("99999999999");
    bool floatSeparator = false;
    bool floatMoney = false;
    int floatCurrencyChar = 0;
    int floatDecimalChar = 46;
    int floatSepChar = 44;
    bool dateCentury = true;
    int dateSeparator = 47;
    int dateFormat = 3;
    QString dateMin = QStringLiteral("01011900");
    QString dateMax = QStringLiteral("12312100");
    bool spin = false;
    QString picMask;
    QString picDefaultText;
    QString buttonText;
    int buttonDrawMode = 0;
    QString checkText;
    int checkTextAlign = 0;
    bool checkCenter = true;
    QString comboList; // items each followed by a tab
    QStringList comboItems;
    bool comboEditable = false;
    // Column-wide per-cell settings (a block to the last row).
    int align = -1; // -1 = by cell type
    long back = -1; // -1 = white
    long fore = -1; // -1 = black
    bool lock = false;
    bool hidden = false;
    double width = 8.43;
    int fieldFlags = 0;
};

struct SpreadColumn
{
    SpreadColumnFormat format;
    // cells[0] is row 0 (the last column-header row), cells[r] row r.
    std::vector<SpreadCell> cells;
    // The cells' texts; garbage counts the characters no cell refers to any more.
    std::vector<char16_t> pool;
    std::size_t garbage = 0;
    // Texts of the earlier column-header rows (rows -1000 .. -1000 + ColHeaderRows - 2).
    std::vector<QString> extraHeads;

    QStringView textAt(std::size_t row) const
    {
        const SpreadCell& c = cells[row];
        return c.len ? QStringView(pool.data() + c.pos, qsizetype(c.len)) : QStringView();
    }
    QString text(std::size_t row) const { return textAt(row).toString(); }
    bool hasText(std::size_t row) const { return cells[row].len != 0; }
    void setText(std::size_t row, QStringView text);
    // Appends a cell holding text (the fills).
    void appendCell(QStringView text)
    {
        SpreadCell c;
        c.pos = std::uint32_t(pool.size());
        c.len = std::uint32_t(text.size());
        pool.insert(pool.end(), text.utf16(), text.utf16() + text.size());
        cells.push_back(c);
    }
    // Drops the cells from row rows + 1 on, or adds empty ones up to it.
    void resizeRows(std::size_t cellCount);
    // Rebuilds the pool without garbage.
    void compact();
};

// Per-row bookkeeping of the maker's grid.
struct SpreadRowInfo
{
    bool fromDatabase = false;
    QChar markBeforeDelete; // mark the row had before "D"
};

class SpreadModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit SpreadModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    long maxRows() const { return m_rows; }
    long maxCols() const { return long(m_columns.size()) - 1; }
    void setMaxRows(long rows);
    void setMaxCols(long cols);
    int headerRows() const { return m_headerRows; }
    void setHeaderRows(int rows);

    // Grid addressing (col 0..MaxCols, row -1000.. / 0..MaxRows). nullptr outside the grid.
    const SpreadCell* cell(long col, long row) const;
    SpreadCell* cellRef(long col, long row);
    const SpreadColumnFormat* format(long col) const;
    SpreadColumnFormat* formatRef(long col);
    SpreadColumn& column(long col) { return m_columns[std::size_t(col)]; }
    const SpreadColumn& column(long col) const { return m_columns[std::size_t(col)]; }
    SpreadRowInfo& rowInfo(long row) { return m_rowInfo[std::size_t(row)]; }
    const SpreadRowInfo& rowInfo(long row) const { return m_rowInfo[std::size_t(row)]; }

    // Header texts: rows -1000 .. 0 of any column.
    QString headText(long col, long row) const;
    void setHeadText(long col, long row, const QString& text);

    // What the cell shows, its value and its effective settings.
    QString cellText(long col, long row) const;
    QString displayText(long col, long row) const;
    QString valueOf(long col, long row) const;
    void setCellText(long col, long row, const QString& text);
    long backColour(long col, long row) const;
    long foreColour(long col, long row) const;
    int hAlign(long col, long row) const;
    bool locked(long col, long row) const;
    int comboIndex(long col, long row) const;
    bool rowHasData(long row) const;

    // Number text of a number cell: the plain number with its decimal places, "" when the
    // cell's text is no number.
    static QString plainNumber(const QString& text, const SpreadColumnFormat& format);
    static QString formatNumber(const QString& plain, const SpreadColumnFormat& format);

    // Row edits with their model notifications.
    void insertRowAt(long row);
    // Puts the rows 1..MaxRows in the order given (order[i] = old row of new row i + 1).
    void reorderRows(const std::vector<long>& order);

    // Change notifications: a rectangle of grid cells (clamped) or everything. While quiet
    // (ReDraw off) nothing is sent until quiet ends, which sends one notification for all.
    void cellsChanged(long col1, long row1, long col2, long row2);
    void allChanged();
    void setQuiet(bool quiet);
    bool quiet() const { return m_quiet; }

    // Fills begin and end through a model reset.
    void beginFill() { beginResetModel(); }
    void endFill() { endResetModel(); }
    // During a fill: direct access to the row count.
    void setRowsDuringFill(long rows);

    // Whether the grid takes user edits at all (fpSpread's select modes say no).
    void setEditable(bool on) { m_editable = on; }

private:
    std::vector<SpreadColumn> m_columns;  // [0] = row-header column
    std::vector<SpreadRowInfo> m_rowInfo; // [0] unused
    long m_rows = 0;
    int m_headerRows = 1;
    bool m_quiet = false;
    bool m_pendingChange = false;
    bool m_editable = true;
};
