/*
 * Builds a select statement from column definitions, lets the user pick a row in a
 * CodeSearchDialog and copies its values to controls or grid cells. Columns are added and ordered
 * first, then ShowPopup runs, then one of the Apply methods. A column's place in m_columns ties
 * the steps together: it is its place in the select list, in the dialog, in the sort positions and
 * in m_chosen. m_cancelled tells the Apply methods whether there is a choice to copy.
 */
#include "components/codehelp/clsCodeFind.h"

#include "components/codehelp/BoxText.h"
#include "components/codehelp/CodeSearchDialog.h"
#include "components/db/SqlText.h"
#include "platform/ModalService.h"
#include "platform/RuntimeError.h"

#include <QApplication>
#include <QRegularExpression>

#include <algorithm>

void clsCodeFind::addColumn(int& counter, Column column)
{
    m_columns.push_back(std::move(column));
    // The caller gets the new count, one more than the index SetOrder takes: after the third
    // column counter is 3, and that column's index is 2.
    counter = int(m_columns.size());
}

void clsCodeFind::AddColumn(int& counter, const QString& field, const QString& heading,
                            const QString& alignment, int width, int secondNumber, QWidget*& target,
                            const QString& expression, bool keyFlag)
{
    Column c;
    c.field = field;
    c.heading = heading;
    c.alignment = alignment;
    c.width = width;
    c.secondNumber = secondNumber;
    // The widget is taken at this moment; pointing the caller's variable elsewhere later does not
    // change where ApplyToControls writes.
    c.control = target;
    c.expression = expression;
    c.keyFlag = keyFlag;
    addColumn(counter, std::move(c));
}

void clsCodeFind::AddGridColumn(int& counter, const QString& field, const QString& heading,
                                const QString& alignment, int width, int secondNumber, int targetColumn,
                                const QString& expression, bool keyFlag)
{
    Column c;
    c.field = field;
    c.heading = heading;
    c.alignment = alignment;
    c.width = width;
    c.secondNumber = secondNumber;
    // Column 0 means no target, because ApplyToGrid skips it.
    c.gridColumn = targetColumn;
    c.expression = expression;
    c.keyFlag = keyFlag;
    addColumn(counter, std::move(c));
}

void clsCodeFind::SetOrder(int index, int order)
{
    // An index outside the list is ignored. An order of 0 or less leaves the column out of the
    // sort.
    if (index >= 0 && index < int(m_columns.size()))
        m_columns[std::size_t(index)].order = order;
}

namespace {

// True when the from text already holds a where clause (outside its quoted literals), so that
// search conditions join it with "and".
bool hasWhere(const QString& fromWhere)
{
    QString bare;
    bool quoted = false;
    for (const QChar ch : fromWhere) {
        // A doubled quote inside a literal switches the flag off and on again, so in 'it''s' the s
        // still counts as quoted.
        if (ch == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted)
            bare += ch;
    }
    // The word boundaries keep a name such as where_used from counting as a clause.
    static const QRegularExpression where(QStringLiteral("\\bwhere\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    return where.match(bare).hasMatch();
}

} // namespace

QString clsCodeFind::fnListSql(const QString& search) const
{
    QString sql = QStringLiteral("select ");
    if (m_kind.trimmed().toUpper() == QLatin1String("D"))
        sql += QStringLiteral("DISTINCT ");
    QStringList items;
    // An expression is given the field's name as its alias; a plain field is listed as it is.
    for (const Column& c : m_columns)
        items << (c.expression.isEmpty() ? c.field : c.expression + QStringLiteral(" as ") + c.field);
    sql += items.join(QStringLiteral(", "));

    // A given from text replaces the table name altogether; m_table is used only when that text is
    // blank.
    QString from = m_fromWhere;
    if (from.trimmed().isEmpty())
        from = QStringLiteral("  from ") + m_table;
    // The line break keeps the last select item from running into the word "from".
    if (!from.startsWith(QLatin1Char('\n')) && !from.startsWith(QLatin1Char('\r')))
        sql += QLatin1Char('\n');
    sql += from;
    if (!sql.endsWith(QLatin1Char('\n')))
        sql += QLatin1Char('\n');

    if (!search.isEmpty() && !m_columns.empty()) {
        const QString doubled = fnSqlEscape(search);
        QString condition;
        // Mode N compares the start of one column, like '12%'; any other mode looks for the text
        // anywhere in every column, like '%12%'.
        if (m_modeA.trimmed().toUpper() == QLatin1String("N")) {
            // The first sort column, else the first column.
            const Column* first = &m_columns.front();
            int best = 0;
            for (const Column& c : m_columns) {
                // best is 0 until a sorted column is found. The strict comparison keeps the
                // earlier of two columns with the same order.
                if (c.order > 0 && (best == 0 || c.order < best)) {
                    best = c.order;
                    first = &c;
                }
            }
            condition = QStringLiteral("(") + first->listed() + QStringLiteral(") like '") + doubled +
                        QStringLiteral("%'");
        } else {
            QStringList any;
            for (const Column& c : m_columns)
                any << QStringLiteral("(") + c.listed() + QStringLiteral(") like '%") + doubled +
                           QStringLiteral("%'");
            // The outer brackets hold the "or" list together. Joined to an existing where by "and"
            // without them, a match in a later column would let in rows that fail the caller's own
            // condition.
            condition = QStringLiteral("(") + any.join(QStringLiteral(" or ")) + QStringLiteral(")");
        }
        // The condition goes right behind the from text, so that text must end where a where
        // clause can start or continue.
        sql += (hasWhere(from) ? QStringLiteral("   and ") : QStringLiteral(" where ")) + condition +
               QLatin1Char('\n');
    }

    std::vector<std::pair<int, int>> sorts; // (order, 1-based position)
    for (int i = 0; i < int(m_columns.size()); ++i) {
        if (m_columns[std::size_t(i)].order > 0)
            sorts.emplace_back(m_columns[std::size_t(i)].order, i + 1);
    }
    // Orders 2, 0 and 1 on three columns give the pairs (2, 1) and (1, 3), sorted to "order by 3,
    // 1". Being stable, the sort leaves columns of equal order in the order they were added.
    std::stable_sort(sorts.begin(), sorts.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    if (!sorts.empty()) {
        QStringList positions;
        for (const auto& s : sorts)
            positions << QString::number(s.second);
        sql += QStringLiteral(" order by ") + positions.join(QStringLiteral(", "));
    }
    return sql;
}

void clsCodeFind::ShowPopup(const std::optional<QVariant>& argument)
{
    // Set before anything can throw or return, so that after a failed or abandoned popup the Apply
    // methods do nothing instead of writing the previous choice again.
    m_cancelled = true;
    m_chosen.clear();

    std::vector<codehelp::ListColumn> columns;
    for (const Column& c : m_columns)
        columns.push_back({c.heading, c.width, codehelp::fnAlignmentOf(c.alignment)});
    DbConnection* connection = m_connection;
    const int count = int(m_columns.size());
    codehelp::Lister lister = [this, connection, count](const QString& search, std::vector<QStringList>& rows,
                                                        QString& error) {
        // The statement is built anew for each search text. Capturing this is sound because the
        // dialog that holds the lister ends within this call.
        return codehelp::fnListRows(connection, fnListSql(search), count, rows, error);
    };
    codehelp::CodeSearchDialog dialog(m_caption, std::move(columns), lister, QApplication::activeWindow());
    // Both flags come before SetSearchText, whose listing already depends on them.
    dialog.setWaitForText(m_optionA == 0);
    dialog.setFirstRowCurrent(m_optionB == 1);

    const QString start = argument ? argument->toString() : QString();
    // A refusal of this first listing raises before the window appears; one that comes while the
    // user types only shows in the dialog's status line.
    if (!dialog.SetSearchText(start))
        throw RuntimeError(dialog.ErrorText());

    // The second test covers a dialog handler that answers Accepted without having chosen a row.
    if (platform::ExecModal(dialog) != QDialog::Accepted || dialog.ChosenValues().isEmpty())
        return;
    m_chosen = dialog.ChosenValues();
    m_cancelled = false;
}

void clsCodeFind::ApplyToControls()
{
    if (m_cancelled)
        return;
    for (int i = 0; i < int(m_columns.size()); ++i) {
        const Column& c = m_columns[std::size_t(i)];
        // Only key columns with a control are written; value(i) gives an empty text if the chosen
        // row is shorter than the column list.
        if (c.keyFlag && c.control)
            codehelp::sbBoxSetText(c.control, m_chosen.value(i));
    }
}

void clsCodeFind::ApplyToGrid()
{
    if (m_cancelled)
        return;
    // Tested after the cancel check, so a missing grid raises only when there is a choice to
    // write.
    if (!m_targetGrid)
        codehelp::sbRaiseNoObject();
    for (int i = 0; i < int(m_columns.size()); ++i) {
        const Column& c = m_columns[std::size_t(i)];
        // All values go to the single row m_targetRow, each in its own column's gridColumn.
        if (c.keyFlag && c.gridColumn != 0)
            codehelp::sbGridSetText(m_targetGrid, c.gridColumn, m_targetRow, m_chosen.value(i));
    }
}
