// clsCodeFind: the multi-column code-search popup. A screen creates one per search, gives it the
// from-and-where text of the listing and one column per listed field, shows it modally and, on a
// choice, lets it write the values of the key columns into their target controls, or into their
// target columns of one grid row. The rows are read through a clsRecord on the shared connection,
// again for every change of the search text.
//
// Settings and what they mean here:
//   ModeA       how the typed text searches:
//                 "N"  rows whose first ordered column (lowest order number above 0, else the
//                      first column) begins with the text;
//                 "H"  rows in which any listed column contains the text;
//               any other letter searches as "H".
//   Kind        "D": rows listed distinct (select DISTINCT); anything else ("A"): all rows.
//   OptionA     1: every row is listed when the popup opens; 0: nothing is listed until the
//               user types a search text.
//   OptionB, GridOptionB
//               1: after each listing the first row is current, so Enter takes it at once;
//               0: no row is current until the user picks one.
//   AddColumn / AddGridColumn
//               field: a column or an SQL expression; expression, when not "", is listed in its
//               place under the field as its alias; alignment "L", "R", else centred; width in
//               characters; the second number is kept with the column and changes nothing in the
//               list; key flag True: the column's value is written back on a choice.
//   SetOrder / SetGridOrder
//               the columns with an order number above 0 sort the list, lowest number first;
//               0 = not a sort column.
//   ShowPopup   its optional argument, when given, is the search text the popup opens with.
//   TableName   used for the from text when FromWhere is "".
// Every typed text enters the listing query as a quoted literal with its single quotes doubled.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

class DbConnection;
class QWidget;

class clsCodeFind
{
public:
    clsCodeFind() = default;

    // The connection the listing reads through (the shared one of the run).
    DbConnection* Connection() const { return m_connection; }
    void setConnection(DbConnection* connection) { m_connection = connection; }

    QString ModeA() const { return m_modeA; }
    void setModeA(const QString& letter) { m_modeA = letter; }
    QString Kind() const { return m_kind; }
    void setKind(const QString& letter) { m_kind = letter; }
    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption) { m_caption = caption; }
    QString TableName() const { return m_table; }
    void setTableName(const QString& table) { m_table = table; }
    QString FromWhere() const { return m_fromWhere; }
    void setFromWhere(const QString& text) { m_fromWhere = text; }
    int OptionA() const { return m_optionA; }
    void setOptionA(int option) { m_optionA = option; }
    int OptionB() const { return m_optionB; }
    void setOptionB(int option) { m_optionB = option; }
    int GridOptionB() const { return m_optionB; }
    void setGridOptionB(int option) { m_optionB = option; }
    long TargetRow() const { return m_targetRow; }
    void setTargetRow(long row) { m_targetRow = row; }
    QWidget* TargetGrid() const { return m_targetGrid; }
    void setTargetGrid(QWidget* grid) { m_targetGrid = grid; }

    // A column bound to a control (nullptr = none). The counter is the caller's column count:
    // 0 before the first column, raised by one per call. The control is left as given.
    void AddColumn(int& counter, const QString& field, const QString& heading, const QString& alignment,
                   int width, int secondNumber, QWidget*& target, const QString& expression, bool keyFlag);
    // A column bound to a column of the target grid (0 = none).
    void AddGridColumn(int& counter, const QString& field, const QString& heading, const QString& alignment,
                       int width, int secondNumber, int targetColumn, const QString& expression,
                       bool keyFlag);
    // index: the column's position from 0; an index outside the columns is ignored.
    void SetOrder(int index, int order);
    void SetGridOrder(int index, int order) { SetOrder(index, order); }

    // The listing query for a search text.
    QString fnListSql(const QString& search) const;

    // Shows the popup modally through the platform's modal service. Raises RuntimeError when the
    // first listing is refused (the popup is then not shown and nothing is chosen).
    void ShowPopup(const std::optional<QVariant>& argument = std::nullopt);
    void IsCancelled(bool& cancelled) const { cancelled = m_cancelled; }
    bool IsCancelled() const { return m_cancelled; }

    // Every key column writes the chosen row's value into its target control.
    void ApplyToControls();
    // Every key column writes the chosen row's value into its column of the target row of the
    // target grid.
    void ApplyToGrid();

    // The chosen row's values in column order; empty when nothing was chosen.
    const QStringList& ChosenValues() const { return m_chosen; }
    int ColumnCount() const { return int(m_columns.size()); }

private:
    DbConnection* m_connection = nullptr;
    struct Column
    {
        QString field;
        QString heading;
        QString alignment;
        int width = 0;
        int secondNumber = 0;
        QWidget* control = nullptr;
        int gridColumn = 0;
        QString expression;
        bool keyFlag = false;
        int order = 0;
        QString listed() const { return expression.isEmpty() ? field : expression; }
    };
    void addColumn(int& counter, Column column);

    QString m_modeA = QStringLiteral("H");
    QString m_kind = QStringLiteral("A");
    QString m_caption;
    QString m_table;
    QString m_fromWhere;
    int m_optionA = 1;
    int m_optionB = 0;
    long m_targetRow = 0;
    QWidget* m_targetGrid = nullptr;
    std::vector<Column> m_columns;
    bool m_cancelled = true;
    QStringList m_chosen;
};
