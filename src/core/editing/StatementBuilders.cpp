#include "core/editing/StatementBuilders.h"

#include "components/db/clsRecord.h"
#include "components/db/clsSession.h"
#include "core/ErrorBox.h"
#include "core/Globals.h"
#include "core/editing/RecordValues.h"
#include "platform/RuntimeError.h"

#include <QStringBuilder>

using recvalues::Kind;
using recvalues::Piece;

namespace {

const QChar LF = QLatin1Char('\n');

// Appends the value as a quoted literal with its single quotes doubled.
void appendQuoted(QString& sql, const QString& value)
{
    // Turns it's into 'it''s'. An empty value comes out as two quotes, so callers must decide on
    // null beforehand.
    sql += QLatin1Char('\'');
    if (value.contains(QLatin1Char('\'')))
        sql += fnReplace(value, QStringLiteral("'"), QStringLiteral("''"));
    else
        sql += value;
    sql += QLatin1Char('\'');
}

// One field or column that may take part in a statement, with where its value is read: a bound
// control, or a column of the grid on the row the builder was given.
struct Item
{
    QString name;
    int flags = 0;
    bool header = false; // header field of the master-detail family
    QWidget* control = nullptr;
    bool cell = false;
    QWidget* grid = nullptr;
    int col = 0;
    recvalues::CellTrim trim = recvalues::CellTrim::Trailing;

    Piece read() const
    {
        return cell ? recvalues::fnCellPiece(grid, col, trim) : recvalues::fnControlPiece(control);
    }
};

enum class Stmt
{
    Insert,
    Update,
    Clear,
    Delete,
    Exists
};

// Assembles one statement from the items; the header switch decides for header items.
class Builder
{
public:
    // Keeps references to the table name and the items, and the callers pass a temporary list.
    // build() must therefore be called in the same full expression; a Builder stored in a variable
    // would be left with a dead list.
    Builder(const QString& table, const std::vector<Item>& items, int headerSwitch)
        : m_table(table), m_items(items), m_headerSwitch(headerSwitch)
    {
    }

    // The statement, or "" when a number cell holds something that is not a number.
    QString build(Stmt kind)
    {
        // number() sets this from inside the item loops. Assembly still runs to its end, and the
        // text is thrown away at the return.
        m_refused = false;
        QString sql;
        switch (kind) {
        case Stmt::Insert:
            sql = insertText();
            break;
        case Stmt::Update:
            sql = updateText(false);
            break;
        case Stmt::Clear:
            sql = updateText(true);
            break;
        case Stmt::Delete:
            // The constant condition lets each key item start with " and ", with no special case
            // for the first. A text key CODE holding A1 gives "delete from t" and, on the next
            // line, " where 1 = 1 and code = 'A1'".
            sql = QStringLiteral("delete from ") % m_table % LF % QStringLiteral(" where 1 = 1");
            appendWhereItems(sql);
            break;
        case Stmt::Exists:
            sql = QStringLiteral("select * from ") % m_table % LF % QStringLiteral(" where 1 = 1") % LF;
            appendWhereItems(sql);
            break;
        }
        return m_refused ? QString() : sql;
    }

private:
    bool inInsert(const Item& it) const
    {
        if (fnBit_Check(it.flags, FLD_DISPLAY_ONLY))
            return false;
        // Header keys go into the detail row whatever the switch says; other header fields need
        // switch 1. Grid cells have header false, so the switch does not touch them.
        return !it.header || m_headerSwitch == 1 || fnBit_Check(it.flags, FLD_KEY);
    }
    bool inSet(const Item& it) const
    {
        if (fnBit_Check(it.flags, FLD_DISPLAY_ONLY) || fnBit_Check(it.flags, FLD_KEY))
            return false;
        return !it.header || m_headerSwitch == 1;
    }
    static bool inWhere(const Item& it) { return fnBit_Check(it.flags, FLD_KEY); }

    // A number goes in unquoted only when it is one; anything else refuses the whole statement.
    QString number(const QString& value)
    {
        // Blanks around the number are dropped first because fnIsNumber accepts none: " 12 " goes
        // in as 12. A blank text has no digit and is refused.
        const QString v = value.trimmed();
        if (!recvalues::fnIsNumber(v)) {
            m_refused = true;
            return QString();
        }
        return v;
    }

    // Runs one piece with the builders' handler: an error shows the box and drops the piece.
    template <typename Write> void piece(const Item& it, Write&& write)
    {
        fnTryStep([&] { write(it.read()); });
    }

    // The value of an insert or set item: "0" for an empty number, null for empty text.
    void appendValue(QString& sql, const Piece& p)
    {
        switch (p.kind) {
        case Kind::Check:
            appendQuoted(sql, p.value);
            break;
        case Kind::Number:
            // Emptiness is tested first because number() would refuse a blank text and with it the
            // whole statement.
            sql += p.empty ? QStringLiteral("0") : number(p.value);
            break;
        case Kind::Text:
            if (p.empty)
                sql += QStringLiteral("null");
            else
                appendQuoted(sql, p.value);
            break;
        }
    }

    QString insertText()
    {
        // Room for usual names and values up front, so the texts are not regrown item by item.
        QString names;
        QString values;
        names.reserve(qsizetype(m_items.size()) * 16);
        values.reserve(qsizetype(m_items.size()) * 32);
        for (const Item& it : m_items) {
            if (!inInsert(it))
                continue;
            names += it.name % QLatin1Char(',');
            piece(it, [&](const Piece& p) {
                appendValue(values, p);
                values += QStringLiteral(", ");
            });
        }
        // Both lists arrive with a trailing comma, which the fixed ins_scode and ins_date columns
        // and their two values complete. A single NAME cell holding kim gives (NAME,ins_scode,
        // ins_date) and values('kim', then the user and getdate().
        QString sql = QStringLiteral("insert into ") % m_table % LF % QStringLiteral("         (") % names %
                      QStringLiteral("ins_scode, ins_date)") % LF % QStringLiteral("      values(") % values;
        appendQuoted(sql, gsUserID);
        sql += QStringLiteral(", getdate())");
        return sql;
    }

    // Serves update and clear alike: only the set items differ. For a text column NAME holding
    // kim, the update writes "name = 'kim', " and clearing writes "name = null, "; the closing
    // columns and the where part are the same.
    QString updateText(bool clearing)
    {
        QString sql;
        sql.reserve(160 + qsizetype(m_items.size()) * 48);
        sql += QStringLiteral("update ") % m_table % QStringLiteral(" set") % LF;
        for (const Item& it : m_items) {
            if (!inSet(it))
                continue;
            const QString name = it.name.toLower();
            if (clearing) {
                // Every non-key column is nulled whatever it holds, so nothing is read.
                sql += name % QStringLiteral(" = null, ") % LF;
                continue;
            }
            piece(it, [&](const Piece& p) {
                sql += name % QStringLiteral(" = ");
                appendValue(sql, p);
                sql += QStringLiteral(", ") % LF;
            });
        }
        // These two columns always follow, so the comma after the last item is valid and the set
        // list is never empty, even if the record has nothing but keys.
        sql += QStringLiteral("up_scode = ");
        appendQuoted(sql, gsUserID);
        sql += QStringLiteral(", ") % LF % QStringLiteral("up_date = getdate()") % LF % LF %
               QStringLiteral(" where 1 = 1") % LF;
        appendWhereItems(sql);
        return sql;
    }

    void appendWhereItems(QString& sql)
    {
        for (const Item& it : m_items) {
            if (!inWhere(it))
                continue;
            const QString name = it.name.toLower();
            piece(it, [&](const Piece& p) {
                sql += QStringLiteral(" and ") % name % QStringLiteral(" = ");
                // Unlike in appendValue, no 0 is put in for an empty number key. If the cell's
                // value is blank, number() refuses the statement, so the key is not taken for 0.
                if (p.kind == Kind::Number)
                    sql += number(p.keyText);
                else
                    appendQuoted(sql, p.keyText);
                sql += LF;
            });
        }
    }

    const QString& m_table;
    const std::vector<Item>& m_items;
    int m_headerSwitch;
    bool m_refused = false;
};

void addControls(std::vector<Item>& items, const std::vector<FieldInfo>& fields, bool header)
{
    for (const FieldInfo& f : fields)
        items.push_back({.name = f.name, .flags = f.flags, .header = header, .control = f.control});
}

void addCells(std::vector<Item>& items, const std::vector<SSFieldInfo>& columns, QWidget* grid,
              recvalues::CellTrim trim)
{
    // Position decides the grid column: the first entry reads column 1, the second column 2. The
    // list must keep the grid's column order, with display-only columns left in to hold their
    // places.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        items.push_back({.name = columns[i].name,
                         .flags = columns[i].flags,
                         .cell = true,
                         .grid = grid,
                         .col = int(i) + 1,
                         .trim = trim});
    }
}

std::vector<Item> gridItems(const std::vector<SSFieldInfo>& columns, QWidget* grid, long row)
{
    // Must happen before build() reads the cells, since a cell item carries its column but no row.
    // Moving the grid's row in between would make the statement read another row.
    fnTryStep([&] { recvalues::sbGridSetRow(grid, row); });
    std::vector<Item> items;
    items.reserve(columns.size());
    addCells(items, columns, grid, recvalues::CellTrim::Trailing);
    return items;
}

std::vector<Item> masterDetailItems(const std::vector<FieldInfo>& header,
                                    const std::vector<SSFieldInfo>& columns, QWidget* grid, long row)
{
    fnTryStep([&] { recvalues::sbGridSetRow(grid, row); });
    std::vector<Item> items;
    items.reserve(header.size() + columns.size());
    addControls(items, header, true);
    addCells(items, columns, grid, recvalues::CellTrim::Leading);
    return items;
}

std::vector<Item> recordItems(const std::vector<FieldInfo>& fields)
{
    std::vector<Item> items;
    items.reserve(fields.size());
    addControls(items, fields, false);
    return items;
}

// The existence test through a record component of its own on the shared connection. Only a
// check that reached the row test and found a row reports True.
bool exists(const QString& sql)
{
    if (sql.isEmpty())
        return false; // a key that cannot be written cannot be stored either
    bool found = false;
    clsRecord record;
    fnTryStep([&] {
        if (!gclsSession)
            throw RuntimeError(gsMsgDbNoConnection);
        record.SetConnection(gclsSession->GetConnection());
    });
    fnTryStep([&] { record.OpenResult(sql, 1, 3); });
    fnTryStep([&] { found = !record.Eof(); });
    fnTryStep([&] { record.MClose(); });
    return found;
}

// Wraps a whole build: when fn raises, result keeps its initial empty text, the same answer as for
// a refused number, so callers need to test only for empty.
template <typename Fn> QString guarded(Fn&& fn)
{
    QString result;
    fnTryStep([&] { result = fn(); });
    return result;
}

} // namespace

QString fnReplace(const QString& source, const QString& find, const QString& replacement)
{
    // An empty find would match at every position without moving from forward, so the loop would
    // not end.
    if (find.isEmpty())
        return source;
    // One pass that copies the text between hits: rebuilding the whole text at every hit made a
    // long value quadratic.
    qsizetype pos = source.indexOf(find);
    if (pos < 0)
        return source;
    QString text;
    text.reserve(source.size() + qMax<qsizetype>(0, replacement.size() - find.size()) * 16);
    qsizetype from = 0;
    while (pos >= 0) {
        text += QStringView(source).mid(from, pos - from);
        text += replacement;
        // Goes on behind the hit in the source, so inserted text is not searched again. Doubling
        // the quote in a'b finds it at 1, copies "a" and two quotes, sets from to 2, and the last
        // append adds "b".
        from = pos + find.size();
        pos = source.indexOf(find, from);
    }
    text += QStringView(source).mid(from);
    return text;
}

namespace {

// Chooses in this order: an expression, without the alias; a name whose second character is a dot,
// taken as already qualified; else the name behind the alias. With alias b, "a.code" stays as it
// is and "code" becomes "b.code".
QString selectItem(const QString& alias, const QString& name, const QString& expression,
                   const QString& asWord)
{
    if (!expression.isEmpty())
        return expression + asWord + name;
    if (name.size() >= 2 && name.at(1) == QLatin1Char('.'))
        return name;
    return alias + QLatin1Char('.') + name;
}

} // namespace

QString fnSQL_SelectField(const QString& alias, const std::vector<FieldInfo>& fields)
{
    QStringList items;
    for (const FieldInfo& f : fields)
        items << selectItem(alias, f.name, f.expression, QStringLiteral("as "));
    return QStringLiteral("select   ") + items.join(QStringLiteral(", "));
}

QString fnSQL_SelectSS(const QString& alias, const std::vector<SSFieldInfo>& columns)
{
    QStringList items;
    for (const SSFieldInfo& c : columns)
        items << selectItem(alias, c.name, c.expression, QStringLiteral(" as "));
    return QStringLiteral("select ") + items.join(QStringLiteral(", "));
}

// ---- single-grid family ----

QString fnSQL_Insert(const QString& table, const std::vector<SSFieldInfo>& columns, QWidget* grid, long row)
{
    return guarded([&] { return Builder(table, gridItems(columns, grid, row), 0).build(Stmt::Insert); });
}

QString fnSQL_Update(const QString& table, const std::vector<SSFieldInfo>& columns, QWidget* grid, long row)
{
    return guarded([&] { return Builder(table, gridItems(columns, grid, row), 0).build(Stmt::Update); });
}

QString fnSQL_Delete(const QString& table, const std::vector<SSFieldInfo>& columns, QWidget* grid, long row)
{
    return guarded([&] { return Builder(table, gridItems(columns, grid, row), 0).build(Stmt::Delete); });
}

QString fnSQL_Clear(const QString& table, const std::vector<SSFieldInfo>& columns, QWidget* grid, long row)
{
    return guarded([&] { return Builder(table, gridItems(columns, grid, row), 0).build(Stmt::Clear); });
}

QString fnSQL_ExistsText(const QString& table, const std::vector<SSFieldInfo>& columns, QWidget* grid,
                         long row)
{
    return guarded([&] { return Builder(table, gridItems(columns, grid, row), 0).build(Stmt::Exists); });
}

bool fnSQL_Exists(const QString& table, const std::vector<SSFieldInfo>& columns, QWidget* grid, long row)
{
    return exists(fnSQL_ExistsText(table, columns, grid, row));
}

// ---- master-detail family ----

QString fnSQL_Insert2(const QString& table, const std::vector<FieldInfo>& header,
                      const std::vector<SSFieldInfo>& columns, QWidget* grid, long row, int headerSwitch)
{
    return guarded([&] {
        return Builder(table, masterDetailItems(header, columns, grid, row), headerSwitch)
            .build(Stmt::Insert);
    });
}

// With switch 0 the update sets only detail columns, while header keys still take part in the
// where clause. With 1 the header's other fields are written to the detail row as well.
QString fnSQL_Update2(const QString& table, const std::vector<FieldInfo>& header,
                      const std::vector<SSFieldInfo>& columns, QWidget* grid, long row, int headerSwitch)
{
    return guarded([&] {
        return Builder(table, masterDetailItems(header, columns, grid, row), headerSwitch)
            .build(Stmt::Update);
    });
}

QString fnSQL_Clear2(const QString& table, const std::vector<FieldInfo>& header,
                     const std::vector<SSFieldInfo>& columns, QWidget* grid, long row, int headerSwitch)
{
    return guarded([&] {
        return Builder(table, masterDetailItems(header, columns, grid, row), headerSwitch).build(Stmt::Clear);
    });
}

// The switch is passed as 0 because a delete uses only the where part, which goes by the key flag
// alone; header keys and cell keys both count.
QString fnSQL_Delete2(const QString& table, const std::vector<FieldInfo>& header,
                      const std::vector<SSFieldInfo>& columns, QWidget* grid, long row)
{
    return guarded(
        [&] { return Builder(table, masterDetailItems(header, columns, grid, row), 0).build(Stmt::Delete); });
}

QString fnSQL_ExistsText2(const QString& table, const std::vector<FieldInfo>& header,
                          const std::vector<SSFieldInfo>& columns, QWidget* grid, long row)
{
    return guarded(
        [&] { return Builder(table, masterDetailItems(header, columns, grid, row), 0).build(Stmt::Exists); });
}

// Looks the row up by header keys and cell keys together, so the same detail key stored under
// another header is not taken for this row.
bool fnSQL_Exists2(const QString& table, const std::vector<FieldInfo>& header,
                   const std::vector<SSFieldInfo>& columns, QWidget* grid, long row)
{
    return exists(fnSQL_ExistsText2(table, header, columns, grid, row));
}

// ---- single-record statements ----

QString fnSQL_InsertRec(const QString& table, const std::vector<FieldInfo>& fields)
{
    return guarded([&] { return Builder(table, recordItems(fields), 0).build(Stmt::Insert); });
}

QString fnSQL_UpdateRec(const QString& table, const std::vector<FieldInfo>& fields)
{
    return guarded([&] { return Builder(table, recordItems(fields), 0).build(Stmt::Update); });
}

// fnData_Save takes this instead of the delete when clearing is 1: the row stays, with its key and
// display-only columns untouched and up_scode and up_date renewed.
QString fnSQL_ClearRec(const QString& table, const std::vector<FieldInfo>& fields)
{
    return guarded([&] { return Builder(table, recordItems(fields), 0).build(Stmt::Clear); });
}

QString fnSQL_DeleteRec(const QString& table, const std::vector<FieldInfo>& fields)
{
    return guarded([&] { return Builder(table, recordItems(fields), 0).build(Stmt::Delete); });
}
