#include "components/controls/SpreadBase.h"

#include "components/controls/AccessibleName.h"
#include "components/controls/SpreadDelegate.h"
#include "components/controls/SpreadHeaderView.h"
#include "components/controls/SpreadModel.h"
#include "components/controls/Twips.h"
#include "components/controls/VbColor.h"
#include "components/controls/VbKeys.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Spread width units to whole pixels, rounded to the nearest and held at 0 or more, so a negative
// width cannot reach the header.
int unitsToPxW(double units)
{
    return std::max(0, int(std::lround(units * SpreadBase::ColWidthUnitPx)));
}

int unitsToPxH(double units)
{
    return std::max(0, int(std::lround(units * SpreadBase::RowHeightUnitPx)));
}

constexpr double DefaultRowUnits = 10.22;

} // namespace

// A rectangle of grid cells resolved from the cursor and the block.
struct SpreadBlock
{
    // The defaults describe an empty block. r1 may lie below 0 after resolving, since setText
    // passes header rows at and below 0 on to the model.
    long c1 = 0, c2 = -1, r1 = 0, r2 = -1;
    bool wholeColumn = false; // reaches the last row from row 0 or 1: column-wide settings
    bool empty() const { return c1 > c2 || r1 > r2; }
};

// Without BlockMode the block is the cursor cell. -1 as a start means everything from 1 to the
// end, as a second corner it means up to the end. With Col 2, COL2 4, Row 1 and row2 -1 in a grid
// of 5 columns and 100 rows, the result is columns 2 to 4, rows 1 to 100, wholeColumn true.
static SpreadBlock resolveBlock(const SpreadBase& g, const SpreadModel& m)
{
    SpreadBlock b;
    long c1 = g.Col(), c2 = g.Col(), r1 = g.Row(), r2 = g.Row();
    if (g.BlockMode()) {
        c2 = g.COL2();
        r2 = g.row2();
    }
    const long maxC = m.maxCols();
    const long maxR = m.maxRows();
    if (c1 == -1) {
        c1 = 1;
        c2 = maxC;
    } else if (c2 == -1) {
        c2 = maxC;
    }
    bool toLast = false;
    if (r1 == -1) {
        r1 = 1;
        r2 = maxR;
        toLast = true;
    } else if (r2 == -1) {
        r2 = maxR;
        toLast = true;
    }
    // Corners beyond the grid are cut back. A cursor that lies wholly outside therefore ends as an
    // empty block, which the setters skip.
    b.c1 = std::max(0L, c1);
    b.c2 = std::min(maxC, c2);
    b.r1 = r1;
    b.r2 = std::min(maxR, r2);
    // Set only when -1 was used for the last row. A block that names the last row by its number is
    // treated cell by cell, even though it covers the same rows.
    b.wholeColumn = toLast && r1 <= 1 && r1 >= 0;
    return b;
}

SpreadBase::SpreadBase(QWidget* parent) : QTableView(parent)
{
    // Headings wider than their columns break into lines instead of being cut.
    setHorizontalHeader(new SpreadHeaderView(this));
    m_model = new SpreadModel(this);
    setModel(m_model);
    m_delegate = new SpreadDelegate(this);
    setItemDelegate(m_delegate);

    QFont f(QStringLiteral("굴림체"), 9);
    setFont(f);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(unitsToPxH(DefaultRowUnits));
    verticalHeader()->setFixedWidth(unitsToPxW(4));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setDefaultSectionSize(unitsToPxW(8.43));
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    setWordWrap(false);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::SelectedClicked);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(true);
    setMouseTracking(true);
    setSelBackColor(m_selBackColor);
    // The grid is named for the screen reader by its control name ("SS", "SS_TXT").
    accessiblename::sbFollowControlName(this, nullptr, QStringLiteral("SS"));
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this]() {
        if (m_frozenView)
            applyFrozen();
    });

    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { cellClicked(index.column() + 1, index.row() + 1); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        m_col = index.column() + 1;
        m_row = index.row() + 1;
        emit DblClick(int(m_col), int(m_row));
    });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { headerClicked(section + 1, 0); });
    connect(verticalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { headerClicked(0, section + 1); });
}

SpreadBase::~SpreadBase() = default;

// --- block ---------------------------------------------------------------------------------------

void SpreadBase::setBlockMode(bool on)
{
    m_blockMode = on;
}

// --- size ----------------------------------------------------------------------------------------

long SpreadBase::MaxRows() const
{
    return m_model->maxRows();
}

void SpreadBase::setMaxRows(long rows)
{
    m_model->setMaxRows(rows);
}

long SpreadBase::MaxCols() const
{
    return m_model->maxCols();
}

void SpreadBase::setMaxCols(long cols)
{
    // Only added columns get their width from the format; growing from 3 to 5 sets view sections 3
    // and 4. When the grid shrinks the loop does not run.
    const long before = m_model->maxCols();
    m_model->setMaxCols(cols);
    for (long c = before + 1; c <= m_model->maxCols(); ++c)
        setColumnWidth(int(c - 1), unitsToPxW(m_model->format(c)->width));
    // Adding or removing columns changes what the header and the frozen view have to show, so both
    // are brought into step.
    syncHiddenColumns();
    applyFrozen();
}

long SpreadBase::DataRowCnt() const
{
    // The number of the last row with data, not a count of filled rows: with data in rows 1 and 7
    // only, the result is 7. Searching from the bottom lets it stop at the first hit.
    for (long r = m_model->maxRows(); r >= 1; --r)
        if (m_model->rowHasData(r))
            return r;
    return 0;
}

long SpreadBase::DataColCnt() const
{
    // The same from the right, over the data rows alone; a column with nothing but a heading does
    // not count.
    for (long c = m_model->maxCols(); c >= 1; --c) {
        const SpreadColumn& column = m_model->column(c);
        for (long r = 1; r <= m_model->maxRows(); ++r)
            if (column.hasText(std::size_t(r)))
                return c;
    }
    return 0;
}

int SpreadBase::ColHeaderRows() const
{
    return m_model->headerRows();
}

void SpreadBase::setColHeaderRows(int rows)
{
    m_model->setHeaderRows(rows);
}

// --- cell content --------------------------------------------------------------------------------

QString SpreadBase::Text() const
{
    // Reads the cursor cell alone, even in BlockMode; only the setters work on the whole block.
    return m_model->cellText(m_col, m_row);
}

void SpreadBase::setText(const QString& text)
{
    const SpreadBlock b = resolveBlock(*this, *m_model);
    if (b.empty())
        return;
    // A single cell, header cells included, goes through the model's own setter. Larger blocks
    // write the columns directly and report once at the end, which spares a notification per cell.
    if (b.c1 == b.c2 && b.r1 == b.r2) {
        m_model->setCellText(b.c1, b.r1, text);
        return;
    }
    for (long c = b.c1; c <= b.c2; ++c) {
        SpreadColumn& column = m_model->column(c);
        for (long r = std::max(1L, b.r1); r <= b.r2; ++r) {
            column.setText(std::size_t(r), text);
            // -2 is stored whenever a text does not come from a list index, so an index chosen
            // earlier does not outlive the text it belonged to.
            column.cells[std::size_t(r)].combo = -2;
        }
        // Header rows are numbered 0 and below and have their own store in the model, so the loop
        // above starts at row 1 and leaves them to this one.
        if (b.r1 <= 0)
            for (long r = b.r1; r <= 0; ++r)
                m_model->setHeadText(c, r, text);
    }
    m_model->cellsChanged(b.c1, b.r1, b.c2, b.r2);
}

QString SpreadBase::Value() const
{
    return m_model->valueOf(m_col, m_row);
}

// The type of the cursor column decides for the whole block. For a checkbox " 2 " and -1 are
// stored as 1, while 0, an empty text and anything that is not a number become 0.
void SpreadBase::setValue(const QString& value)
{
    const SpreadColumnFormat* f = m_model->format(m_col);
    if (f && f->type == SS_CELL_TYPE_CHECKBOX) {
        const QString v = value.trimmed();
        bool ok = false;
        const double n = v.toDouble(&ok);
        setText(ok && n != 0 ? QStringLiteral("1") : QStringLiteral("0"));
        return;
    }
    setText(value);
}

int SpreadBase::CellType() const
{
    const SpreadColumnFormat* f = m_model->format(m_col);
    return f ? f->type : SS_CELL_TYPE_EDIT;
}

// Applies a column-format change to the columns of the block.
static void forColumns(SpreadBase& g, SpreadModel& m, const std::function<void(SpreadColumnFormat&)>& fn)
{
    // Only the columns of the block matter here: the format belongs to the column, so a block with
    // no valid rows still takes effect.
    const SpreadBlock b = resolveBlock(g, m);
    if (b.c1 > b.c2)
        return;
    for (long c = b.c1; c <= b.c2; ++c)
        fn(*m.formatRef(c));
    // Reported from the header row to the last row, because a format change can alter how any cell
    // of the column looks.
    m.cellsChanged(b.c1, 0, b.c2, m.maxRows());
}

void SpreadBase::setCellType(int type)
{
    forColumns(*this, *m_model, [type](SpreadColumnFormat& f) { f.type = type; });
}

long SpreadBase::BackColor() const
{
    return m_model->backColour(m_col, m_row);
}

// Per-cell setting with the column-wide form for a block to the last row.
static void forCells(SpreadBase& g, SpreadModel& m, const std::function<void(SpreadColumnFormat&)>& column,
                     const std::function<void(SpreadCell&)>& cell, bool headerToo)
{
    const SpreadBlock b = resolveBlock(g, m);
    if (b.empty())
        return;
    for (long c = b.c1; c <= b.c2; ++c) {
        SpreadColumn& col = m.column(c);
        // A block over the whole column writes the column format as well, and the callers then
        // pass a cell function that stores -1, which clears the settings of single cells that
        // would otherwise differ from it.
        if (b.wholeColumn)
            column(col.format);
        for (long r = std::max(1L, b.r1); r <= b.r2; ++r)
            cell(col.cells[std::size_t(r)]);
        if (headerToo && b.r1 <= 0)
            cell(col.cells[0]);
    }
    m.cellsChanged(b.c1, b.r1, b.c2, b.r2);
}

void SpreadBase::setBackColor(long vbColour)
{
    // Resolved here as well as in forCells because the cell function needs wholeColumn: it stores
    // -1 for a column-wide colour and the colour itself for a smaller block.
    const SpreadBlock b = resolveBlock(*this, *m_model);
    forCells(
        *this, *m_model, [vbColour](SpreadColumnFormat& f) { f.back = vbColour; },
        [vbColour, whole = b.wholeColumn](SpreadCell& c) { c.back = whole ? -1 : std::int32_t(vbColour); },
        false);
}

long SpreadBase::ForeColor() const
{
    return m_model->foreColour(m_col, m_row);
}

void SpreadBase::setForeColor(long vbColour)
{
    const SpreadBlock b = resolveBlock(*this, *m_model);
    forCells(
        *this, *m_model, [vbColour](SpreadColumnFormat& f) { f.fore = vbColour; },
        [vbColour, whole = b.wholeColumn](SpreadCell& c) { c.fore = whole ? -1 : std::int32_t(vbColour); },
        false);
}

int SpreadBase::TypeHAlign() const
{
    return m_model->hAlign(m_col, m_row);
}

void SpreadBase::setTypeHAlign(int align)
{
    const SpreadBlock b = resolveBlock(*this, *m_model);
    forCells(
        *this, *m_model, [align](SpreadColumnFormat& f) { f.align = align; },
        [align, whole = b.wholeColumn](SpreadCell& c) { c.align = std::int8_t(whole ? -1 : align); }, false);
    // The heading keeps an alignment of its own. It gets the real value even when the data cells
    // were reset to -1 by a column-wide setting.
    if (b.r1 <= 0)
        for (long c = b.c1; c <= b.c2; ++c)
            m_model->column(c).cells[0].align = std::int8_t(align);
    // Header sections count from 0 and leave out column 0, so columns 0 to 3 are reported as
    // sections 0 to 2.
    if (b.r1 <= 0 && b.c2 >= 1)
        emit m_model->headerDataChanged(Qt::Horizontal, int(std::max(1L, b.c1) - 1), int(b.c2 - 1));
}

bool SpreadBase::lockState() const
{
    return m_model->locked(m_col, m_row);
}

void SpreadBase::setLockState(bool locked)
{
    const SpreadBlock b = resolveBlock(*this, *m_model);
    // As with the colours, a column-wide lock goes into the format and the cells fall back to -1;
    // a smaller block stores 1 or 0 in its cells.
    forCells(
        *this, *m_model, [locked](SpreadColumnFormat& f) { f.lock = locked; },
        [locked, whole = b.wholeColumn](SpreadCell& c) {
            c.lock = std::int8_t(whole ? -1 : (locked ? 1 : 0));
        },
        false);
}

QString SpreadBase::GetText(long col, long row) const
{
    return m_model->cellText(col, row);
}

void SpreadBase::SetText(long col, long row, const QString& text)
{
    m_model->setCellText(col, row, text);
}

// --- column-type settings ------------------------------------------------------------------------

#define SPREAD_FORMAT_PROPERTY(Type, Getter, Setter, field)                                                  \
    Type SpreadBase::Getter() const                                                                          \
    {                                                                                                        \
        const SpreadColumnFormat* f = m_model->format(m_col);                                                \
        return f ? f->field : SpreadColumnFormat{}.field;                                                    \
    }                                                                                                        \
    void SpreadBase::Setter(Type value)                                                                      \
    {                                                                                                        \
        forColumns(*this, *m_model, [&value](SpreadColumnFormat& f) { f.field = value; });                   \
    }

// Differs from the macro above in the setter's parameter alone, a const reference for the QString
// settings. Both getters read the cursor column and return the default of a fresh
// SpreadColumnFormat when there is no such column.
#define SPREAD_FORMAT_PROPERTY_REF(Type, Getter, Setter, field)                                              \
    Type SpreadBase::Getter() const                                                                          \
    {                                                                                                        \
        const SpreadColumnFormat* f = m_model->format(m_col);                                                \
        return f ? f->field : SpreadColumnFormat{}.field;                                                    \
    }                                                                                                        \
    void SpreadBase::Setter(const Type& value)                                                               \
    {                                                                                                        \
        forColumns(*this, *m_model, [&value](SpreadColumnFormat& f) { f.field = value; });                   \
    }

// Each line defines one getter and one setter over a field of SpreadColumnFormat.
// setTypeEditLen(20) writes editLen in all columns of the block whatever its rows are, while
// TypeEditLen() reads the cursor column only. The type must match the declaration in the class.
SPREAD_FORMAT_PROPERTY(int, TypeEditLen, setTypeEditLen, editLen)
SPREAD_FORMAT_PROPERTY(int, TypeEditCharCase, setTypeEditCharCase, charCase)
SPREAD_FORMAT_PROPERTY(bool, TypeEditMultiLine, setTypeEditMultiLine, multiLine)
SPREAD_FORMAT_PROPERTY(bool, TypeEditPassword, setTypeEditPassword, password)
SPREAD_FORMAT_PROPERTY(int, TypeFloatDecimalPlaces, setTypeFloatDecimalPlaces, floatDecimals)
SPREAD_FORMAT_PROPERTY_REF(QString, TypeFloatMin, setTypeFloatMin, floatMin)
SPREAD_FORMAT_PROPERTY_REF(QString, TypeFloatMax, setTypeFloatMax, floatMax)
SPREAD_FORMAT_PROPERTY(bool, TypeFloatSeparator, setTypeFloatSeparator, floatSeparator)
SPREAD_FORMAT_PROPERTY(bool, TypeFloatMoney, setTypeFloatMoney, floatMoney)
SPREAD_FORMAT_PROPERTY(int, TypeFloatCurrencyChar, setTypeFloatCurrencyChar, floatCurrencyChar)
SPREAD_FORMAT_PROPERTY(int, TypeFloatDecimalChar, setTypeFloatDecimalChar, floatDecimalChar)
SPREAD_FORMAT_PROPERTY(int, TypeFloatSepChar, setTypeFloatSepChar, floatSepChar)
SPREAD_FORMAT_PROPERTY(bool, TypeDateCentury, setTypeDateCentury, dateCentury)
SPREAD_FORMAT_PROPERTY(int, TypeDateSeparator, setTypeDateSeparator, dateSeparator)
SPREAD_FORMAT_PROPERTY(int, TypeDateFormat, setTypeDateFormat, dateFormat)
SPREAD_FORMAT_PROPERTY_REF(QString, TypeDateMin, setTypeDateMin, dateMin)
SPREAD_FORMAT_PROPERTY_REF(QString, TypeDateMax, setTypeDateMax, dateMax)
SPREAD_FORMAT_PROPERTY(bool, TypeSpin, setTypeSpin, spin)
SPREAD_FORMAT_PROPERTY_REF(QString, TypePicMask, setTypePicMask, picMask)
SPREAD_FORMAT_PROPERTY_REF(QString, TypePicDefaultText, setTypePicDefaultText, picDefaultText)
SPREAD_FORMAT_PROPERTY_REF(QString, TypeButtonText, setTypeButtonText, buttonText)
SPREAD_FORMAT_PROPERTY(int, ButtonDrawMode, setButtonDrawMode, buttonDrawMode)
SPREAD_FORMAT_PROPERTY_REF(QString, TypeCheckText, setTypeCheckText, checkText)
SPREAD_FORMAT_PROPERTY(int, TypeCheckTextAlign, setTypeCheckTextAlign, checkTextAlign)
SPREAD_FORMAT_PROPERTY(bool, TypeCheckCenter, setTypeCheckCenter, checkCenter)
SPREAD_FORMAT_PROPERTY(bool, TypeComboBoxEditable, setTypeComboBoxEditable, comboEditable)

#undef SPREAD_FORMAT_PROPERTY
#undef SPREAD_FORMAT_PROPERTY_REF

QString SpreadBase::TypeComboBoxList() const
{
    const SpreadColumnFormat* f = m_model->format(m_col);
    return f ? f->comboList : QString();
}

void SpreadBase::setTypeComboBoxList(const QString& tabList)
{
    // "A\tB\t" gives the entries A and B: a closing tab ends the last entry and does not open
    // another. An empty text gives an empty list, and empty entries in the middle are kept so the
    // later indexes stay right.
    QStringList items = tabList.split(QLatin1Char('\t'));
    if (!items.isEmpty() && items.last().isEmpty())
        items.removeLast();
    forColumns(*this, *m_model, [&](SpreadColumnFormat& f) {
        // Text and split list are stored together and must stay in step: the getter returns the
        // text, setComboCurSel_ looks up its index in the list.
        f.comboList = tabList;
        f.comboItems = items;
    });
}

bool SpreadBase::ColHidden() const
{
    const SpreadColumnFormat* f = m_model->format(m_col);
    return f && f->hidden;
}

void SpreadBase::setColHidden(bool hidden)
{
    // Works on the cursor column and ignores the block; -1 stands for columns 1 to the last.
    // Column 0 is allowed and hides the row headings.
    long c1 = m_col, c2 = m_col;
    if (m_col == -1) {
        c1 = 1;
        c2 = m_model->maxCols();
    }
    for (long c = std::max(0L, c1); c <= std::min(c2, m_model->maxCols()); ++c)
        m_model->formatRef(c)->hidden = hidden;
    syncHiddenColumns();
    applyFrozen();
}

void SpreadBase::syncHiddenColumns()
{
    // Carries the hidden flags from the model to the view; the flag of column 0 acts on the
    // vertical header, which is no column of the view.
    verticalHeader()->setVisible(!m_model->format(0)->hidden);
    for (long c = 1; c <= m_model->maxCols(); ++c)
        setColumnHidden(int(c - 1), m_model->format(c)->hidden);
}

// --- geometry ------------------------------------------------------------------------------------

double SpreadBase::ColWidth(long col) const
{
    const SpreadColumnFormat* f = m_model->format(col);
    return f ? f->width : 0.0;
}

void SpreadBase::setColWidth(long col, double width)
{
    // All data columns, without the row headings. Each call below also realigns the frozen view.
    if (col == -1) {
        for (long c = 1; c <= m_model->maxCols(); ++c)
            setColWidth(c, width);
        return;
    }
    SpreadColumnFormat* f = m_model->formatRef(col);
    if (!f)
        return;
    // The width is kept in units as given, so ColWidth returns the caller's number and not one
    // rounded to pixels.
    f->width = width;
    if (col == 0)
        verticalHeader()->setFixedWidth(unitsToPxW(width));
    else
        setColumnWidth(int(col - 1), unitsToPxW(width));
    applyFrozen();
}

QStringList SpreadBase::HeadingLines(long col) const
{
    if (col < 1 || col > m_model->maxCols())
        return {};
    return static_cast<const SpreadHeaderView*>(horizontalHeader())->HeadingLines(int(col - 1));
}

double SpreadBase::RowHeight(long row) const
{
    // Read back from the pixels on screen, so the result can differ slightly from the height that
    // was set. Rows at or below 0 give the height of the whole column header, rows past the end
    // the default height.
    if (row <= 0)
        return horizontalHeader()->height() / RowHeightUnitPx;
    if (row > m_model->maxRows())
        return verticalHeader()->defaultSectionSize() / RowHeightUnitPx;
    return rowHeight(int(row - 1)) / RowHeightUnitPx;
}

void SpreadBase::setRowHeight(long row, double height)
{
    const int px = unitsToPxH(height);
    // -1 has to be tested before the header case, which would take it as well. The frozen view
    // gets the same pixels in all three cases, otherwise its rows would drift away from the main
    // ones.
    if (row == -1) {
        verticalHeader()->setDefaultSectionSize(px);
        if (m_frozenView)
            m_frozenView->verticalHeader()->setDefaultSectionSize(px);
        return;
    }
    if (row <= 0) {
        horizontalHeader()->setFixedHeight(px);
        if (m_frozenView)
            m_frozenView->horizontalHeader()->setFixedHeight(px);
        return;
    }
    if (row > m_model->maxRows())
        return;
    // Qualified on purpose: the plain name would find this class's own setRowHeight, which counts
    // rows from 1 and takes units.
    QTableView::setRowHeight(int(row - 1), px);
    if (m_frozenView)
        m_frozenView->setRowHeight(int(row - 1), px);
}

void SpreadBase::setColsFrozen(int cols)
{
    m_colsFrozen = std::max(0, cols);
    applyFrozen();
}

long SpreadBase::TopRow() const
{
    // rowAt gives -1 when no row lies at the top edge; the answer is then 1 for a grid with rows
    // and 0 for one without.
    const int r = rowAt(0);
    return r < 0 ? (m_model->maxRows() > 0 ? 1 : 0) : r + 1;
}

void SpreadBase::setTopRow(long row)
{
    if (row < 1 || row > m_model->maxRows())
        return;
    verticalScrollBar()->setValue(int(row - 1));
    // In pixel mode the scroll bar counts pixels, not rows. The row's position in the viewport
    // plus the present offset is its absolute position: 60 on screen at offset 40 means 100.
    if (verticalScrollMode() == QAbstractItemView::ScrollPerPixel)
        verticalScrollBar()->setValue(rowViewportPosition(int(row - 1)) + verticalOffset());
}

long SpreadBase::LeftCol() const
{
    const int c = columnAt(0);
    return c < 0 ? 1 : c + 1;
}

// --- active cell ---------------------------------------------------------------------------------

long SpreadBase::ActiveRow() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

long SpreadBase::ActiveCol() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() + 1 : 0;
}

bool SpreadBase::SelModeSelected() const
{
    // Asks about the cursor row, not the active one. Without a column there is no index to select
    // by, so the answer is false.
    if (Row() < 1 || Row() > MaxRows() || MaxCols() < 1)
        return false;
    return selectionModel()->isRowSelected(int(Row() - 1), QModelIndex());
}

void SpreadBase::setSelModeSelected(bool selected)
{
    if (Row() < 1 || Row() > MaxRows() || MaxCols() < 1)
        return;
    // Rows extends the one index to its whole row. Without a Clear flag the other selected rows
    // stay as they are.
    selectionModel()->select(model()->index(int(Row() - 1), 0),
                             (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                 QItemSelectionModel::Rows);
}

void SpreadBase::setAction(int action)
{
    // Action 0 makes the cursor cell the active cell; other actions have no effect here.
    if (action == 0)
        setActiveCell(m_col, m_row);
}

void SpreadBase::setActiveCell(long col, long row)
{
    // A position outside the data cells is ignored, headers included, so callers may pass a
    // computed target without checking it.
    if (col < 1 || col > m_model->maxCols() || row < 1 || row > m_model->maxRows())
        return;
    const QModelIndex i = m_model->index(int(row - 1), int(col - 1));
    // With row selection the current cell moves and the selected rows stay, as they are managed
    // through setSelModeSelected. Otherwise the new cell becomes the whole selection.
    const bool rowSelect = selectionBehavior() == QAbstractItemView::SelectRows;
    selectionModel()->setCurrentIndex(i, rowSelect ? QItemSelectionModel::NoUpdate
                                                   : QItemSelectionModel::ClearAndSelect);
    scrollTo(i);
}

void SpreadBase::setReDraw(bool on)
{
    // A switch, not a counter: after two calls with false a single true turns drawing on again.
    if (m_reDraw == on)
        return;
    m_reDraw = on;
    m_model->setQuiet(!on);
    viewport()->setUpdatesEnabled(on);
    // Changes made in the meantime were not painted, so the whole viewport is painted afresh.
    if (on)
        viewport()->update();
}

// --- sorting ---------------------------------------------------------------------------------------

void SpreadBase::SortRows(int scope, int order, long col)
{
    // All rows take part whatever the scope. The keys are read before anything moves, sorted on
    // their own, and the model is then reordered once. Equal keys keep their order because the
    // sort is stable.
    Q_UNUSED(scope);
    const long rows = m_model->maxRows();
    if (rows < 2 || col < 0 || col > m_model->maxCols())
        return;
    const SpreadColumnFormat& f = *m_model->format(col);
    struct Key
    {
        long row;
        bool data;
        bool numeric;
        double number;
        QString text;
    };
    std::vector<Key> keys;
    keys.reserve(std::size_t(rows));
    for (long r = 1; r <= rows; ++r) {
        Key k{r, m_model->rowHasData(r), false, 0.0, m_model->cellText(col, r)};
        // Float columns are read through valueOf and other columns from the trimmed text; what
        // parses as a number compares by size, so 9 comes before 10.
        QString plain = f.type == SS_CELL_TYPE_FLOAT ? m_model->valueOf(col, r) : k.text.trimmed();
        k.number = plain.toDouble(&k.numeric);
        keys.push_back(std::move(k));
    }
    const bool descending = order == 2;
    std::stable_sort(keys.begin(), keys.end(), [descending](const Key& a, const Key& b) {
        // Decided before the direction is applied, so rows without data stay at the end in a
        // descending sort too.
        if (a.data != b.data)
            return a.data; // rows without data last
        int cmp = 0;
        // Ascending, numbers come before texts. The texts 10, 9 and abc in rows 1 to 3 sort to 9,
        // 10, abc, and descending to abc, 10, 9.
        if (a.numeric && b.numeric)
            cmp = a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
        else if (a.numeric != b.numeric)
            cmp = a.numeric ? -1 : 1;
        else
            cmp = QString::localeAwareCompare(a.text, b.text);
        return descending ? cmp > 0 : cmp < 0;
    });
    // Holds the old row number for each new position: the ascending example above gives 2, 1, 3.
    std::vector<long> newOrder;
    newOrder.reserve(keys.size());
    for (const Key& k : keys)
        newOrder.push_back(k.row);
    m_model->reorderRows(newOrder);
}

// --- spans -----------------------------------------------------------------------------------------

void SpreadBase::AddCellSpan(long col, long row, long numCols, long numRows)
{
    if (col < 1 || row < 1 || numCols < 1 || numRows < 1)
        return;
    // Qt takes the row before the column, counted from 0, and the row count before the column
    // count.
    setSpan(int(row - 1), int(col - 1), int(numRows), int(numCols));
}

// Returns 2 for the anchor of a span, 1 for a cell it covers and 0 for a cell in no span or
// outside the grid. The pointers may be null, and with a result of 0 they are left untouched.
int SpreadBase::GetCellSpan(long col, long row, long* anchorCol, long* anchorRow, long* numCols,
                            long* numRows) const
{
    if (col < 1 || row < 1 || col > m_model->maxCols() || row > m_model->maxRows())
        return 0;
    // Look for the anchor whose span covers the cell, from the cell up and to the left.
    for (long r = row; r >= 1; --r) {
        // For a span of 2 by 2 with its anchor at column 2, row 3, a question about column 3, row
        // 4 first meets covered cells that report the same size. They fail the anchor test because
        // the cell above or to the left has a span reaching them. Column 2, row 3 passes, and the
        // result is 1.
        for (long c = col; c >= 1; --c) {
            const int rs = rowSpan(int(r - 1), int(c - 1));
            const int cs = columnSpan(int(r - 1), int(c - 1));
            if (rs == 1 && cs == 1)
                continue;
            // A span starting here would end before the asked cell, so it cannot be the one that
            // covers it.
            if (r + rs - 1 < row || c + cs - 1 < col)
                continue;
            // (c, r) must be the anchor itself: a covered cell reports the same span.
            const bool anchor = (r == 1 || rowSpan(int(r - 2), int(c - 1)) != rs ||
                                 r - 1 + rowSpan(int(r - 2), int(c - 1)) - 1 < r) &&
                                (c == 1 || columnSpan(int(r - 1), int(c - 2)) != cs ||
                                 c - 1 + columnSpan(int(r - 1), int(c - 2)) - 1 < c);
            if (!anchor)
                continue;
            if (anchorCol)
                *anchorCol = c;
            if (anchorRow)
                *anchorRow = r;
            if (numCols)
                *numCols = cs;
            if (numRows)
                *numRows = rs;
            return (c == col && r == row) ? 2 : 1;
        }
    }
    return 0;
}

// --- stored settings -------------------------------------------------------------------------------

void SpreadBase::setSelBackColor(long vbColour)
{
    m_selBackColor = vbColour;
    // The palette is copied, changed and set again, which leaves the other colours alone. Selected
    // text is black whatever the highlight colour.
    QPalette p = palette();
    p.setColor(QPalette::Highlight, vb::toQColor(vbColour));
    p.setColor(QPalette::HighlightedText, Qt::black);
    setPalette(p);
}

void SpreadBase::setAllowMultiBlocks(bool on)
{
    m_allowMultiBlocks = on;
    // Applies to selection by cells; when whole rows are selected the selection mode is left as it
    // is, and only the setting is stored.
    if (selectionBehavior() == QAbstractItemView::SelectItems)
        setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::ContiguousSelection);
}

void SpreadBase::setGrayAreaBackColor(long vbColour)
{
    m_grayAreaBackColor = vbColour;
    QPalette p = palette();
    // Base is the background role of the viewport, so the colour shows in the area that cells
    // leave free.
    p.setColor(QPalette::Base, vb::toQColor(vbColour));
    setPalette(p);
}

void SpreadBase::setNoBorder(bool on)
{
    m_noBorder = on;
    setFrameShape(on ? QFrame::NoFrame : QFrame::StyledPanel);
}

// --- protected hooks -------------------------------------------------------------------------------

int SpreadBase::comboCurSel() const
{
    return m_model->comboIndex(m_col, m_row);
}

// Writes a list entry by its index into the data cells of the block. With the list A, B, index 1
// stores B and 1, while index 5 or -1 stores an empty text and -2. Each column looks the index up
// in its own list, so one call can write different texts.
void SpreadBase::setComboCurSel_(int index)
{
    const SpreadBlock b = resolveBlock(*this, *m_model);
    if (b.empty())
        return;
    for (long c = b.c1; c <= b.c2; ++c) {
        const SpreadColumnFormat* f = m_model->format(c);
        const QString text =
            (index >= 0 && index < f->comboItems.size()) ? f->comboItems.at(index) : QString();
        SpreadColumn& column = m_model->column(c);
        for (long r = std::max(1L, b.r1); r <= b.r2; ++r) {
            column.setText(std::size_t(r), text);
            column.cells[std::size_t(r)].combo = text.isEmpty() ? -2 : index;
        }
    }
    m_model->cellsChanged(b.c1, b.r1, b.c2, b.r2);
}

// Hook for subclasses, called after a user's change is stored and before Change is raised.
void SpreadBase::userEdited(long col, long row)
{
    Q_UNUSED(col);
    Q_UNUSED(row);
}

// Hook for subclasses: a return of true ends processKey before its own handling of Return, arrows,
// Delete, Space and Tab.
bool SpreadBase::handleGridKey(int vbKey, int shift)
{
    Q_UNUSED(vbKey);
    Q_UNUSED(shift);
    return false;
}

bool SpreadBase::cellEditable(long col, long row) const
{
    // The one test for user edits: edit(), the checkbox click and the Delete and Space keys all
    // ask it. Headers are refused, and so is everything when the edit triggers are switched off.
    if (col < 1 || row < 1 || col > m_model->maxCols() || row > m_model->maxRows())
        return false;
    return !m_model->locked(col, row) && editTriggers() != QAbstractItemView::NoEditTriggers;
}

void SpreadBase::commitEditor()
{
    QWidget* editor = m_delegate->currentEditor();
    if (!editor)
        return;
    // Commit first, then close, since the text is read from the editor. NoHint keeps Qt from
    // moving to another cell by itself; the callers choose the next cell.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// --- user edits ------------------------------------------------------------------------------------

void SpreadBase::onUserCommit(long col, long row, const QString& text, int comboIndex)
{
    // Takes a finished user edit: normalises the text, compares it with the stored one, and only
    // on a difference stores it, calls the hook and raises the signals. comboIndex is the list
    // position, -1 for a cleared cell and -2 when the caller has no index to give.
    SpreadCell* cell = m_model->cellRef(col, row);
    const SpreadColumnFormat* f = m_model->format(col);
    if (!cell || !f || row < 1 || col < 1)
        return;
    const bool isCombo = f->type == SS_CELL_TYPE_COMBOBOX;
    QString stored = text;
    // Done before the comparison, so that retyping the same number in another notation does not
    // count as a change.
    if (f->type == SS_CELL_TYPE_FLOAT)
        stored = SpreadModel::plainNumber(text, *f);
    const int oldCombo = m_model->comboIndex(col, row);
    SpreadColumn& column = m_model->column(col);
    // For a combo cell the index counts too: two entries with the same text are still different
    // choices. An index below -1 says nothing and leaves the decision to the text.
    if (column.textAt(std::size_t(row)) == stored &&
        (!isCombo || comboIndex < -1 || oldCombo == comboIndex)) {
        if (isCombo) {
            m_col = col;
            m_row = row;
            // The last argument is 0 when the list closed without a change and 1 after one.
            emit ComboCloseUp(int(col), int(row), 0);
        }
        return;
    }
    // Text and index are both stored before any hook or signal runs, so handlers read the new
    // value.
    column.setText(std::size_t(row), stored);
    cell->combo = (isCombo && comboIndex >= 0) ? comboIndex : -2;
    m_model->cellsChanged(col, row, col, row);
    m_col = col;
    m_row = row;
    userEdited(col, row);
    if (isCombo) {
        // Set again here and before Change because the hook or a handler may have moved the cursor
        // to read or write other cells.
        m_col = col;
        m_row = row;
        emit ComboCloseUp(int(col), int(row), 1);
    }
    m_col = col;
    m_row = row;
    emit Change(int(col), int(row));
}

void SpreadBase::refuseDate(long col, long row, const QString& typed)
{
    m_col = col;
    m_row = row;
    emit DateRefused(int(col), int(row), typed);
}

void SpreadBase::cellClicked(long col, long row)
{
    m_col = col;
    m_row = row;
    const SpreadColumnFormat* f = m_model->format(col);
    if (f && f->type == SS_CELL_TYPE_CHECKBOX && cellEditable(col, row)) {
        // Click comes before the toggle, so a handler may set the box itself. If the value is the
        // same afterwards it is flipped here, 1 to 0 and anything else to 1; if the handler
        // changed it, a second flip would undo that, and only the hook and Change follow.
        const QString before = m_model->valueOf(col, row);
        emit Click(int(col), int(row));
        const QString after = m_model->valueOf(col, row);
        if (after == before) {
            onUserCommit(col, row, before == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"),
                         -2);
        } else {
            m_col = col;
            m_row = row;
            userEdited(col, row);
            m_col = col;
            m_row = row;
            emit Change(int(col), int(row));
        }
        return;
    }
    emit Click(int(col), int(row));
}

void SpreadBase::headerClicked(long col, long row)
{
    m_col = col;
    m_row = row;
    emit Click(int(col), int(row));
}

// --- keys ------------------------------------------------------------------------------------------

bool SpreadBase::processKey(QKeyEvent* event, bool fromEditor)
{
    // The grid and an open editor can both see one key press as the same event object. The two
    // pointers recognise it by address, so KeyDown and KeyPress are raised once per press
    // whichever side sees it first.
    if (fromEditor && event == m_keyInFlight)
        return false; // the view already raised its events and opens the editor with it
    if (!fromEditor && event == m_editorKey) {
        m_editorKey = nullptr;
        return false; // an editor passed the key on; its events have been raised
    }
    if (fromEditor)
        m_editorKey = event;
    int code = vbkeys::keyCodeOf(event);
    const int shift = vbkeys::shiftOf(event);
    if (code != 0) {
        // The handler gets a copy: 0 swallows the key, any other value is ignored and the handling
        // below goes on with the original code.
        int k = code;
        emit KeyDown(k, shift);
        if (k == 0)
            return true;
    }
    const QString text = event->text();
    // The text of Return is a control character and not printable, so it is let in by its key code
    // and reported as 13.
    if (!text.isEmpty() && (text.at(0).isPrint() || code == vbkeys::vbKeyReturn)) {
        int ascii = code == vbkeys::vbKeyReturn ? 13 : int(text.at(0).unicode());
        emit KeyPress(ascii);
        if (ascii == 0)
            return true;
    }
    // Keys without a VB code go no further here and are left to Qt.
    if (code == 0)
        return false;
    if (handleGridKey(code, shift))
        return true;

    // Read before any commit below, so the move starts from the edited cell even if a Change
    // handler makes another cell active.
    const long col = ActiveCol();
    const long row = ActiveRow();
    switch (code) {
    case vbkeys::vbKeyReturn:
        if (fromEditor)
            commitEditor();
        // On the last row the active cell stays, but the key still counts as handled, so Qt does
        // not act on it as well.
        if (row >= 1 && row < m_model->maxRows())
            setActiveCell(col, row + 1);
        return true;
    case vbkeys::vbKeyUp:
    case vbkeys::vbKeyDown:
        // Only a line editor gives up its arrow keys; other editors, and the grid without an
        // editor, keep Qt's own behaviour.
        if (fromEditor && qobject_cast<QLineEdit*>(m_delegate->currentEditor())) {
            commitEditor();
            const long to = code == vbkeys::vbKeyUp ? row - 1 : row + 1;
            // Up on row 1 and Down on the last row stay on that row, with the edit committed.
            setActiveCell(col, std::clamp(to, 1L, m_model->maxRows()));
            return true;
        }
        return false;
    case vbkeys::vbKeyDelete:
        if (!fromEditor && shift == 0 && cellEditable(col, row)) {
            const SpreadColumnFormat* f = m_model->format(col);
            // A button cell keeps its text, yet the key is consumed. The index -1 marks a cleared
            // cell for combo columns.
            if (f->type != SS_CELL_TYPE_BUTTON)
                onUserCommit(col, row, QString(), -1);
            return true;
        }
        return false;
    case vbkeys::vbKeySpace:
        if (!fromEditor && shift == 0 && cellEditable(col, row) &&
            m_model->format(col)->type == SS_CELL_TYPE_CHECKBOX) {
            // The keyboard form of the checkbox click, which stores the new value without raising
            // Click.
            const bool on = m_model->valueOf(col, row) == QLatin1String("1");
            onUserCommit(col, row, on ? QStringLiteral("0") : QStringLiteral("1"), -2);
            return true;
        }
        return false;
    case vbkeys::vbKeyTab:
        if (!m_processTab)
            return false;
        if (fromEditor)
            commitEditor();
        {
            long c = col, r = row;
            // Qt delivers Shift+Tab as its own key, Key_Backtab, so both forms are tested.
            const bool back = (shift & vbkeys::vbShiftMask) || event->key() == Qt::Key_Backtab;
            // Steps over hidden columns and wraps at the row's ends. From column 4, row 2 of 5
            // columns with column 5 hidden, it tries 5, wraps to column 1 of row 3 and stops.
            // Coming back to the starting column also ends the walk, even if that column is
            // hidden.
            do {
                c += back ? -1 : 1;
                if (c > m_model->maxCols()) {
                    c = 1;
                    ++r;
                } else if (c < 1) {
                    c = m_model->maxCols();
                    --r;
                }
            } while (r >= 1 && r <= m_model->maxRows() && m_model->format(c)->hidden && c != col);
            // Past the first or last row the active cell stays where it is; the key is still
            // consumed, so focus does not leave the grid.
            if (r >= 1 && r <= m_model->maxRows())
                setActiveCell(c, r);
        }
        return true;
    default:
        return false;
    }
}

void SpreadBase::keyPressEvent(QKeyEvent* event)
{
    if (processKey(event, false)) {
        event->accept();
        return;
    }
    // Marks the event while the view handles it. If the view opens an editor and passes the key
    // on, processKey sees the mark and does not raise the signals again.
    m_keyInFlight = event;
    QTableView::keyPressEvent(event);
    m_keyInFlight = nullptr;
}

bool SpreadBase::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Every way Qt has of opening an editor comes through here, so locked cells are refused in one
    // place. An invalid index becomes column 0 and is refused as well.
    if (!cellEditable(index.column() + 1, index.row() + 1))
        return false;
    return QTableView::edit(index, trigger, event);
}

void SpreadBase::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The mark is an address, and a later event may be created at the same one; forgetting it here
    // keeps a new key from being taken for the old.
    m_editorKey = nullptr;
    QTableView::closeEditor(editor, hint);
}

void SpreadBase::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
}

void SpreadBase::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
}

void SpreadBase::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
    int button = 0;
    // Buttons add up as bits: 1 left, 2 right, 4 middle, so left and right together give 3.
    if (event->buttons() & Qt::LeftButton)
        button |= 1;
    if (event->buttons() & Qt::RightButton)
        button |= 2;
    if (event->buttons() & Qt::MiddleButton)
        button |= 4;
    // Mouse positions are relative to the viewport. Adding its place in the grid makes them count
    // from the grid's corner, headers included, before they are turned into twips.
    const QPoint p = event->position().toPoint() + viewport()->pos();
    emit MouseMove(button, vbkeys::shiftOf(event->modifiers()), twips::fromPx(p.x()), twips::fromPx(p.y()));
}

void SpreadBase::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    applyFrozen();
}

void SpreadBase::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // The column index counts from 0: with 2 frozen columns, indexes 0 and 1 are meant. Scrolling
    // the main view to them would pull it back to the left although they are already visible.
    if (m_frozenView && index.column() < m_colsFrozen) {
        // A frozen column is always in view; keep the horizontal position.
        const int h = horizontalScrollBar()->value();
        QTableView::scrollTo(index, hint);
        horizontalScrollBar()->setValue(h);
        return;
    }
    QTableView::scrollTo(index, hint);
}

void SpreadBase::updateGeometries()
{
    QTableView::updateGeometries();
    // Only realigns a view that exists; setColsFrozen and the other setters are what bring one
    // into being.
    if (m_frozenView)
        applyFrozen();
}

QModelIndex SpreadBase::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    return QTableView::moveCursor(cursorAction, modifiers);
}

// --- frozen columns --------------------------------------------------------------------------------

void SpreadBase::applyFrozen()
{
    if (m_colsFrozen <= 0 || m_model->maxCols() == 0) {
        if (m_frozenView) {
            m_frozenView->hide();
            m_frozenView->deleteLater();
            m_frozenView = nullptr;
        }
        return;
    }
    if (!m_frozenView) {
        m_frozenView = new QTableView(this);
        m_frozenView->setHorizontalHeader(new SpreadHeaderView(m_frozenView));
        m_frozenView->setModel(m_model);
        m_frozenView->setItemDelegate(m_delegate);
        m_frozenView->setSelectionModel(selectionModel());
        m_frozenView->setFocusPolicy(Qt::NoFocus);
        m_frozenView->verticalHeader()->hide();
        m_frozenView->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        m_frozenView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        m_frozenView->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
        m_frozenView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_frozenView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_frozenView->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_frozenView->setSelectionBehavior(selectionBehavior());
        m_frozenView->setSelectionMode(selectionMode());
        m_frozenView->setFrameShape(QFrame::NoFrame);
        m_frozenView->setPalette(palette());
        m_frozenView->setFont(font());
        m_frozenView->setStyleSheet(QStringLiteral("QTableView { border: none; }"));
        m_frozenView->setAccessibleName(accessibleName());
        viewport()->stackUnder(m_frozenView);
        connect(verticalScrollBar(), &QAbstractSlider::valueChanged, m_frozenView->verticalScrollBar(),
                &QAbstractSlider::setValue);
        connect(m_frozenView, &QAbstractItemView::clicked, this,
                [this](const QModelIndex& index) { cellClicked(index.column() + 1, index.row() + 1); });
        m_frozenView->show();
    }
    int width = 0;
    for (long c = 1; c <= m_model->maxCols(); ++c) {
        const bool frozen = c <= m_colsFrozen;
        const bool hidden = m_model->format(c)->hidden || !frozen;
        m_frozenView->setColumnHidden(int(c - 1), hidden);
        if (frozen) {
            m_frozenView->setColumnWidth(int(c - 1), columnWidth(int(c - 1)));
            if (!m_model->format(c)->hidden)
                width += columnWidth(int(c - 1));
        }
    }
    m_frozenView->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    const int left = frameWidth() + (verticalHeader()->isVisible() ? verticalHeader()->width() : 0);
    m_frozenView->setGeometry(left, frameWidth(), width, viewport()->height() + horizontalHeader()->height());
    m_frozenView->verticalScrollBar()->setValue(verticalScrollBar()->value());
}
