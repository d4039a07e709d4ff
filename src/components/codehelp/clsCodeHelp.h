// clsCodeHelp: the two-column code-search popup (code and name). A screen creates one per
// search, sets it up, shows it modally and, on a choice, lets it write the chosen code and name
// into its boxes. The rows come from a listing query over the given table, run through a
// clsRecord on the shared connection, again for every change of the search text.
//
// Settings and what they mean here:
//   ModeA       the column the typed text searches:
//                 "N"  the code column, rows whose code begins with the text;
//                 "H"  the name column, rows whose name contains the text;
//                 "E"  the name column, rows whose name begins with the text;
//               any other letter searches as "H".
//   ModeB       the order of the list: "N" by name, anything else ("C") by code.
//   ListOption  1: the popup opens with an empty search text and lists every row of the table
//               and the where text; 2: it opens with the searched box's present text (code box
//               for ModeA "N", else the name box) as the search text. Other values act as 1.
//   Kind        "D": rows listed distinct (select DISTINCT); anything else ("A"): all rows.
//   SetColumn   column 1 is the code, column 2 the name; widths in characters.
//   WhereText   an extra condition written by the caller, put in brackets; "" = none.
// Every typed text enters the listing query as a quoted literal with its single quotes doubled.
#pragma once

#include <QString>

#include <optional>

class DbConnection;
class QWidget;

class clsCodeHelp
{
public:
    clsCodeHelp() = default;

    // The connection the listing reads through (the shared one of the run).
    DbConnection* Connection() const { return m_connection; }
    void setConnection(DbConnection* connection) { m_connection = connection; }

    QString ModeA() const { return m_modeA; }
    void setModeA(const QString& letter) { m_modeA = letter; }
    QString ModeB() const { return m_modeB; }
    void setModeB(const QString& letter) { m_modeB = letter; }
    int ListOption() const { return m_listOption; }
    void setListOption(int option) { m_listOption = option; }
    QString Kind() const { return m_kind; }
    void setKind(const QString& letter) { m_kind = letter; }
    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption) { m_caption = caption; }

    // column 1 (code) or 2 (name); any other number is ignored.
    void SetColumn(int column, const QString& heading, int width);

    QString TableName() const { return m_table; }
    void setTableName(const QString& table) { m_table = table; }
    QString CodeField() const { return m_codeField; }
    void setCodeField(const QString& field) { m_codeField = field; }
    QString NameField() const { return m_nameField; }
    void setNameField(const QString& field) { m_nameField = field; }
    QString WhereText() const { return m_where; }
    void setWhereText(const QString& where) { m_where = where; }

    QWidget* CodeBox() const { return m_codeBox; }
    void setCodeBox(QWidget* box) { m_codeBox = box; }
    QWidget* NameBox() const { return m_nameBox; }
    void setNameBox(QWidget* box) { m_nameBox = box; }

    // The listing query for a search text (what the popup runs).
    QString fnListSql(const QString& search) const;

    // Shows the popup modally through the platform's modal service. Raises RuntimeError when the
    // first listing is refused (the popup is then not shown and nothing is chosen).
    void ShowPopup();
    // True when the user chose nothing (also before ShowPopup).
    void IsCancelled(bool& cancelled) const { cancelled = m_cancelled; }
    bool IsCancelled() const { return m_cancelled; }

    // Writes the chosen code into the code box and the chosen name into the name box (when there
    // is one). Nothing when nothing was chosen.
    void ApplyChoice();

    QString ChosenCode() const { return m_chosenCode; }
    QString ChosenName() const { return m_chosenName; }

private:
    DbConnection* m_connection = nullptr;
    QString m_modeA = QStringLiteral("H");
    QString m_modeB = QStringLiteral("C");
    int m_listOption = 1;
    QString m_kind = QStringLiteral("A");
    QString m_caption;
    QString m_heading1, m_heading2;
    int m_width1 = 10, m_width2 = 30;
    QString m_table, m_codeField, m_nameField, m_where;
    QWidget* m_codeBox = nullptr;
    QWidget* m_nameBox = nullptr;
    bool m_cancelled = true;
    QString m_chosenCode, m_chosenName;
};
