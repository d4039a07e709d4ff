// CodeSearchDialog: the window of both code-search popups (clsCodeHelp, clsCodeFind). A search
// box above a list of candidate rows; the owning popup component supplies the columns and a
// lister that reads the rows for a search text through a clsRecord.
//
// Typing into the search box lists again with the new text. Enter (in the box or the list) or a
// double click chooses the current row; Escape or the close box leaves without a choice. The
// popups show it through platform::ExecModal, so a test's dialog handler can call ChooseRow or
// Cancel instead of a user.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class DbConnection;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace codehelp {

// One listed column as the dialog shows it.
struct ListColumn
{
    QString heading;
    int width = 0;                              // in characters of the dialog's font
    Qt::Alignment alignment = Qt::AlignHCenter; // of the cells
};

// The alignment letter of a popup column: "L" left, "R" right, anything else ("C") centred.
Qt::Alignment fnAlignmentOf(const QString& letter);

// Reads the rows for a search text. Returns false with an error text when the listing query was
// refused.
using Lister = std::function<bool(const QString& search, std::vector<QStringList>& rows, QString& error)>;

// Runs a listing query through a clsRecord of its own on the connection and reads columnCount
// fields of every row. False with the database's text when the query was refused.
bool fnListRows(DbConnection* connection, const QString& sql, int columnCount, std::vector<QStringList>& rows,
                QString& error);

class CodeSearchDialog : public QDialog
{
    Q_OBJECT

public:
    CodeSearchDialog(const QString& caption, std::vector<ListColumn> columns, Lister lister,
                     QWidget* parent = nullptr);

    // waitForText: an empty search text lists nothing (the user must type first).
    void setWaitForText(bool wait) { m_waitForText = wait; }
    // firstRowCurrent: after each listing the first row is current, so Enter takes it at once.
    void setFirstRowCurrent(bool first) { m_firstRowCurrent = first; }

    // Puts the text into the search box and lists again. Returns false when the listing was
    // refused (ErrorText() says why; the list is then empty).
    bool SetSearchText(const QString& text);
    QString SearchText() const;
    bool Relist();

    int RowCount() const;
    QString CellText(int row, int column) const;
    QString ErrorText() const { return m_error; }

    // What a user's choice does: row (0-based) becomes the choice and the dialog is accepted.
    // A row outside the list chooses nothing and leaves the dialog open. Returns the dialog's
    // result code so that a ScriptedResponder handler can return it.
    int ChooseRow(int row);
    // What Escape or the close box does.
    int Cancel();

    // The chosen row's values, in column order; empty when nothing was chosen.
    const QStringList& ChosenValues() const { return m_chosen; }

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillList(const std::vector<QStringList>& rows);

    std::vector<ListColumn> m_columns;
    Lister m_lister;
    bool m_waitForText = false;
    bool m_firstRowCurrent = false;
    QLineEdit* m_search = nullptr;
    QTableWidget* m_list = nullptr;
    QLabel* m_status = nullptr;
    std::vector<QStringList> m_rows;
    QStringList m_chosen;
    QString m_error;
};

} // namespace codehelp
