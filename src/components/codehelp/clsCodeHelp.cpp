/*
 * Turns the popup's settings into a select statement, runs the modal search dialog over it and
 * hands the choice back. ShowPopup gives the dialog a lister that calls fnListSql and
 * codehelp::fnListRows for a search text, then keeps the chosen code and name. ApplyChoice copies
 * them into the boxes as a separate step, so a screen calls ShowPopup first and may look at the
 * result before anything is written.
 */
#include "components/codehelp/clsCodeHelp.h"

#include "components/codehelp/BoxText.h"
#include "components/codehelp/CodeSearchDialog.h"
#include "components/db/SqlText.h"
#include "platform/ModalService.h"
#include "platform/RuntimeError.h"

#include <QApplication>

void clsCodeHelp::SetColumn(int column, const QString& heading, int width)
{
    if (column == 1) {
        m_heading1 = heading;
        m_width1 = width;
    } else if (column == 2) {
        m_heading2 = heading;
        m_width2 = width;
    }
}

// For a search text kim, ModeA "E" and a name field NM, the added line reads: and NM like 'kim%'.
// An empty search text adds no condition, which lists the whole table within the where text.
QString clsCodeHelp::fnListSql(const QString& search) const
{
    QString sql = QStringLiteral("select ");
    if (m_kind.trimmed().toUpper() == QLatin1String("D"))
        sql += QStringLiteral("DISTINCT ");
    sql += m_codeField + QStringLiteral(", ") + m_nameField + QLatin1Char('\n');
    sql += QStringLiteral("  from ") + m_table + QLatin1Char('\n');
    // A condition that holds for every row, so the optional parts below can each begin with "and"
    // whichever of them are present.
    sql += QStringLiteral(" where 1 = 1") + QLatin1Char('\n');
    if (!m_where.trimmed().isEmpty())
        sql += QStringLiteral("   and (") + m_where + QStringLiteral(")") + QLatin1Char('\n');
    if (!search.isEmpty()) {
        const QString mode = m_modeA.trimmed().toUpper();
        const QString doubled = fnSqlEscape(search);
        if (mode == QLatin1String("N"))
            sql += QStringLiteral("   and ") + m_codeField + QStringLiteral(" like '") + doubled +
                   QStringLiteral("%'");
        else if (mode == QLatin1String("E"))
            sql += QStringLiteral("   and ") + m_nameField + QStringLiteral(" like '") + doubled +
                   QStringLiteral("%'");
        else
            sql += QStringLiteral("   and ") + m_nameField + QStringLiteral(" like '%") + doubled +
                   QStringLiteral("%'");
        sql += QLatin1Char('\n');
    }
    // By position, so that a name given as an expression sorts without being written twice.
    sql += m_modeB.trimmed().toUpper() == QLatin1String("N") ? QStringLiteral(" order by 2, 1")
                                                             : QStringLiteral(" order by 1, 2");
    return sql;
}

void clsCodeHelp::ShowPopup()
{
    // The old choice is dropped before anything can fail, so a refused listing or a closed dialog
    // leaves the object cancelled with empty values.
    m_cancelled = true;
    m_chosenCode.clear();
    m_chosenName.clear();

    std::vector<codehelp::ListColumn> columns{{m_heading1, m_width1, Qt::AlignHCenter},
                                              {m_heading2, m_width2, Qt::AlignLeft}};
    DbConnection* connection = m_connection;
    // The lister holds this object and reads its settings at each call; the dialog that uses it is
    // a local, so it is gone before ShowPopup returns.
    codehelp::Lister lister = [this, connection](const QString& search, std::vector<QStringList>& rows,
                                                 QString& error) {
        return codehelp::fnListRows(connection, fnListSql(search), 2, rows, error);
    };
    codehelp::CodeSearchDialog dialog(m_caption, std::move(columns), lister, QApplication::activeWindow());
    dialog.setFirstRowCurrent(true);

    QString start;
    if (m_listOption == 2) {
        QWidget* searched = m_modeA.trimmed().toUpper() == QLatin1String("N") ? m_codeBox : m_nameBox;
        if (searched)
            start = codehelp::fnBoxText(searched).trimmed();
    }
    if (!dialog.SetSearchText(start))
        throw RuntimeError(dialog.ErrorText());

    // An accepted dialog without a chosen row counts as cancelled too.
    if (platform::ExecModal(dialog) != QDialog::Accepted || dialog.ChosenValues().isEmpty())
        return;
    m_chosenCode = dialog.ChosenValues().value(0);
    m_chosenName = dialog.ChosenValues().value(1);
    m_cancelled = false;
}

void clsCodeHelp::ApplyChoice()
{
    if (m_cancelled)
        return;
    if (m_codeBox)
        codehelp::sbBoxSetText(m_codeBox, m_chosenCode);
    if (m_nameBox)
        codehelp::sbBoxSetText(m_nameBox, m_chosenName);
}
