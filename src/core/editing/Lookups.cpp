/*
 * Finds codes and names in database tables and puts them into controls, grid cells or combo lists.
 * The popup procedures describe their columns and query to a clsCodeHelp or clsCodeFind object,
 * show it, ask whether it was cancelled, and only then write the choice back and queue a Tab. Two
 * ways of handling errors run through the code: runOrEnd shows the error and drops the rest of the
 * procedure, while nextStatement reports a failing step and carries on with the next. Result flags
 * are therefore declared outside the steps, starting at the value that fits a failure.
 */
#include "core/editing/Lookups.h"

#include "components/codehelp/BoxText.h"
#include "components/codehelp/clsCodeFind.h"
#include "components/codehelp/clsCodeHelp.h"
#include "components/controls/SpreadBase.h"
#include "components/db/SqlText.h"
#include "components/db/clsRecord.h"
#include "components/db/clsSession.h"
#include "core/ErrorBox.h"
#include "core/Globals.h"
#include "core/editing/Binding.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QWidget>

namespace {

DbConnection* sharedConnection()
{
    return gclsSession ? gclsSession->GetConnection() : nullptr;
}

QString modeOr(const QString& letter, const QString& fallback)
{
    return letter.isEmpty() ? fallback : letter;
}

// Runs the steps of a procedure whose handler shows the error box and ends it.
template <typename F> void runOrEnd(F&& body)
{
    try {
        // A return inside body ends body only, so the calling procedure still reaches its own
        // return statement.
        body();
    } catch (...) {
        sbShowError(fnErrorText(std::current_exception()));
    }
}

// The part shared by the two multi-column popups bound to controls. A handler that ends the
// procedure wraps the whole; the zip search goes on statement by statement instead, which
// `step` provides.
template <typename Step>
bool runFindMulti(std::vector<FindColInfo>& columns, const QString& caption, const QString& table,
                  const QString& fromWhere, const QString& kind, int optionB, int noTab, const QString& mode,
                  int optionA, const std::optional<QVariant>& popupArgument, Step step)
{
    bool nothingChosen = true;
    clsCodeFind find;
    // Here step decides what an error does: ownHandler lets it leave this function at once,
    // nextStatement shows it and execution resumes at the following step. Statements grouped in
    // one step are dropped together from the failing one on.
    step([&] {
        find.setConnection(sharedConnection());
        find.setModeA(modeOr(mode, QStringLiteral("H")));
        find.setKind(kind);
        find.setTableName(table);
        find.setFromWhere(fromWhere);
        find.setCaption(caption);
        find.setOptionA(optionA);
    });
    step([&] {
        int counter = 0;
        for (FindColInfo& c : columns) {
            QWidget* target = c.TargetControl();
            find.AddColumn(counter, c.field, c.caption, c.alignment, c.width, c.secondNumber, target,
                           c.expression, c.keyFlag);
            // The control found is kept in the caller's entry, so it is still known there after
            // the popup is gone.
            if (target)
                c.target = target;
        }
    });
    step([&] {
        // Orders go by position from 0, so this has to follow the loop that adds the columns.
        for (int i = 0; i < int(columns.size()); ++i)
            find.SetOrder(i, columns[std::size_t(i)].order);
    });
    step([&] { find.setOptionB(optionB); });
    step([&] { find.ShowPopup(popupArgument); });
    // Starts as true so that a failing IsCancelled counts as cancelled and no control is written.
    bool cancelled = true;
    step([&] { find.IsCancelled(cancelled); });
    if (!cancelled) {
        bool applied = false;
        step([&] {
            find.ApplyToControls();
            // Reached only when ApplyToControls came back without an error; otherwise the result
            // stays True and no Tab is queued.
            applied = true;
        });
        if (applied) {
            nothingChosen = false;
            if (noTab == 0)
                step([] { sbSendKeys(QStringLiteral("{TAB}"), false); });
        }
    }
    return nothingChosen;
}

// The combo list of grid column col, rows 1 to the last (the grid keeps it for rows added later).
void sbSSComboList(QWidget* grid, int col, const QString& tabList)
{
    SpreadBase* spread = codehelp::fnGridOf(grid);
    spread->setCol(col);
    spread->setRow(1);
    spread->setCOL2(col);
    spread->setrow2(-1);
    spread->setBlockMode(true);
    spread->setTypeComboBoxList(tabList);
    spread->setBlockMode(false);
}

// A step whose error shows the box and lets the procedure go on.
void nextStatement(const std::function<void()>& s)
{
    fnTryStep(s);
}
// A step whose error travels to the procedure's own handler, which ends it.
void ownHandler(const std::function<void()>& s)
{
    s();
}

} // namespace

bool fnCode_Find(const QString& caption, const QString& table, const QString& codeField,
                 const QString& nameField, const QString& where, const QString& kind, QWidget* codeBox,
                 const QString& col1Heading, int col1Width, const QString& col2Heading, int col2Width,
                 QWidget* nameBox, int noTab, const QString& modeA, const QString& modeB, int option)
{
    // Set to false only after ApplyChoice has returned, so a cancelled popup or an error before
    // that point reports nothing chosen.
    bool nothingChosen = true;
    runOrEnd([&] {
        clsCodeHelp help;
        help.setConnection(sharedConnection());
        help.setModeA(modeOr(modeA, QStringLiteral("H")));
        help.setModeB(modeOr(modeB, QStringLiteral("C")));
        help.setListOption(option == 0 ? 1 : option);
        help.setKind(kind);
        help.setCaption(caption);
        help.SetColumn(1, col1Heading, col1Width);
        help.SetColumn(2, col2Heading, col2Width);
        help.setTableName(table);
        help.setCodeField(codeField);
        help.setNameField(nameField);
        help.setWhereText(where);
        help.setCodeBox(codeBox);
        help.setNameBox(nameBox);
        help.ShowPopup();
        bool cancelled = true;
        help.IsCancelled(cancelled);
        if (cancelled)
            return;
        help.ApplyChoice();
        nothingChosen = false;
        if (noTab == 0)
            sbSendKeys(QStringLiteral("{TAB}"), false);
    });
    return nothingChosen;
}

bool fnCode_FindMulti(std::vector<FindColInfo>& columns, const QString& caption, const QString& table,
                      const QString& fromWhere, const QString& kind, int optionB, int noTab,
                      const QString& mode, int optionA, const std::optional<QVariant>& popupArgument)
{
    bool nothingChosen = true;
    runOrEnd([&] {
        // An error thrown in runFindMulti skips this assignment, leaving the result at True, and
        // runOrEnd shows it.
        nothingChosen = runFindMulti(columns, caption, table, fromWhere, kind, optionB, noTab, mode, optionA,
                                     popupArgument, ownHandler);
    });
    return nothingChosen;
}

bool fnCode_FindZip(QWidget* postcodeBox, QWidget* addressBox, QWidget* districtBox, int noTab)
{
    std::vector<FindColInfo> columns;
    nextStatement([&] {
        int index = 0;
        sbFindCol_Add(columns, QStringLiteral("ZipCode"), QStringLiteral("C"), QStringLiteral("우편번호"), 8,
                      0, index, postcodeBox, 0, QString(), true);
        sbFindCol_Add(columns, QStringLiteral("dong"), QStringLiteral("C"), QStringLiteral("지 역 명"), 28, 0,
                      index, districtBox, 0, QString(), false);
        // Both this column and the next target addressBox. This one adds the parcel number bunji,
        // the next leaves it out. isnull is needed because joining a null with + normally makes
        // the whole text null in SQL Server.
        sbFindCol_Add(columns, QStringLiteral("sido + ' ' + gugun + ' ' + dong + ' '  + isnull(bunji, '')"),
                      QStringLiteral("C"), QStringLiteral("시/군/도 시/군/구 읍/면/동"), 46, 0, index,
                      addressBox, 0, QString(), false);
        sbFindCol_Add(columns, QStringLiteral("sido + ' ' + gugun + ' ' + dong "), QStringLiteral("C"),
                      QStringLiteral("시/군/도 시/군/구 읍/면/동"), 40, 0, index, addressBox, 0, QString(),
                      true);
        // Only the district name sorts the list.
        columns[1].order = 1;
    });
    // The condition 1 = 1 holds for every row, so it filters nothing and lets further text begin
    // with "and".
    return runFindMulti(columns, QStringLiteral("우편번호찾기"), QStringLiteral("tcfzip"),
                        QStringLiteral("  from tcfzip") + QLatin1Char('\n') + QStringLiteral(" where 1 = 1"),
                        QStringLiteral("A"), 0, noTab, QStringLiteral("H"), 1, std::nullopt, nextStatement);
}

bool fnCode_FindSS(std::vector<FindColInfo>& columns, QWidget* grid, const QString& caption,
                   const QString& table, const QString& fromWhere, const QString& kind, long targetRow,
                   int optionB, int noTab, const QString& mode, int optionA,
                   const std::optional<QVariant>& popupArgument)
{
    bool nothingChosen = true;
    clsCodeFind find;
    nextStatement([&] {
        find.setConnection(sharedConnection());
        find.setModeA(modeOr(mode, QStringLiteral("H")));
        find.setKind(kind);
        find.setCaption(caption);
        find.setTableName(table);
        find.setFromWhere(fromWhere);
        find.setTargetRow(targetRow);
        find.setOptionA(optionA);
        find.setTargetGrid(grid);
    });
    nextStatement([&] {
        int counter = 0;
        for (const FindColInfo& c : columns)
            find.AddGridColumn(counter, c.field, c.caption, c.alignment, c.width, c.secondNumber,
                               c.TargetColumn(), c.expression, c.keyFlag);
    });
    nextStatement([&] {
        for (int i = 0; i < int(columns.size()); ++i)
            find.SetGridOrder(i, columns[std::size_t(i)].order);
    });
    nextStatement([&] { find.setGridOptionB(optionB); });
    nextStatement([&] { find.ShowPopup(popupArgument); });
    bool cancelled = true;
    nextStatement([&] { find.IsCancelled(cancelled); });
    if (!cancelled) {
        bool applied = false;
        nextStatement([&] {
            find.ApplyToGrid();
            applied = true;
        });
        if (applied) {
            nothingChosen = false;
            if (noTab == 0)
                nextStatement([] { sbSendKeys(QStringLiteral("{TAB}"), false); });
        }
    }
    // Runs on every path, a cancelled popup included. A null grid is turned into an error inside
    // the step, so the box appears and the result is still returned.
    nextStatement([&] {
        if (!grid)
            codehelp::sbRaiseNoObject();
        grid->setFocus();
    });
    return nothingChosen;
}

long fnCode_GetName(QWidget* codeBox, QWidget* nameBox, const QString& table, const QString& codeField,
                    const QString& nameField, int mode, const QString& where, const QVariant& /*eighth*/)
{
    long found = 0;
    QWidget* looked = mode == 1 ? codeBox : nameBox;
    QWidget* other = mode == 1 ? nameBox : codeBox;

    QString text;
    bool empty = false;
    nextStatement([&] {
        text = codehelp::fnBoxText(looked);
        empty = text.isEmpty();
    });
    if (empty) {
        nextStatement([&] { codehelp::sbBoxSetText(other, QString()); });
        return 0;
    }

    // In mode 1 with fields cd and nm, table t and text O'Neil, this gives select DISTINCT cd, nm
    // from t where cd = 'O''Neil'. The where text is added after "and", so it must not begin with
    // "and" itself. DISTINCT merges repeated pairs, so three rows with the same code and name
    // count as one.
    const QString sql = QStringLiteral("select DISTINCT ") + codeField + QStringLiteral(", ") + nameField +
                        QStringLiteral(" from ") + table + QLatin1Char('\n') + QStringLiteral(" where ") +
                        (mode == 1 ? codeField : nameField) + QStringLiteral(" = ") +
                        fnSqlQuote(fnTrimBlanks(text)) + QLatin1Char('\n') +
                        (where.isEmpty() ? QString() : QStringLiteral("  and ") + where);

    clsRecord record(sharedConnection());
    // Stays false both when OpenResult refuses and when it throws, so either case returns -1 with
    // the boxes untouched.
    bool opened = false;
    nextStatement([&] { opened = record.OpenResult(sql, 1, 3); });
    if (!opened)
        return -1;
    if (!record.Eof()) {
        // Both fields are read before a box changes, and each box is written in a step of its own,
        // so one failing does not stop the other.
        const QString code = record.GData(0);
        const QString name = record.GData(1);
        nextStatement([&] { codehelp::sbBoxSetText(codeBox, code); });
        nextStatement([&] { codehelp::sbBoxSetText(nameBox, name); });
    } else {
        nextStatement([&] { codehelp::sbBoxSetText(other, QString()); });
    }
    found = record.RecordCount();
    record.MClose();
    return found;
}

void sbCombo_SelectText(QComboBox* combo, const QString& text)
{
    nextStatement([&] {
        if (!combo)
            codehelp::sbRaiseNoObject();
        // Step by step: a screen's reaction to a selection change runs for every item tried.
        for (int i = 0; i < combo->count(); ++i) {
            combo->setCurrentIndex(i);
            // Only the item is trimmed, so a text with outer blanks finds no match. The return
            // leaves the found item selected and skips the reset below.
            if (combo->itemText(i).trimmed() == text)
                return;
        }
        combo->setCurrentIndex(-1);
    });
}

void sbCombo_Fill2(QComboBox* codeCombo, QComboBox* nameCombo, const QString& sql)
{
    runOrEnd([&] {
        clsRecord record(sharedConnection());
        // Runs before the combos are cleared, so a query that throws leaves the old items in
        // place, while one that merely returns false empties both.
        const bool opened = record.OpenResult(sql, 1, 3);
        if (!codeCombo || !nameCombo)
            codehelp::sbRaiseNoObject();
        codeCombo->clear();
        nameCombo->clear();
        if (opened && !record.Eof()) {
            // Adding items selects none, as the screens expect of a freshly filled pair.
            const QSignalBlocker blockCode(codeCombo);
            const QSignalBlocker blockName(nameCombo);
            while (!record.Eof()) {
                nameCombo->addItem(record.GData(1));
                codeCombo->addItem(record.GData(0));
                record.MoveNext();
            }
            // Qt selects the first item added to an empty combo, so the selection is taken away
            // here, with signals still blocked.
            codeCombo->setCurrentIndex(-1);
            nameCombo->setCurrentIndex(-1);
        }
        record.MClose();
    });
}

void sbSSCombo_Fill(QWidget* grid, int column, QString& codes, QString& names, clsRecord* record)
{
    runOrEnd([&] {
        if (record) {
            // codes still holds the query at this point, so it must be run before the two strings
            // are cleared for their results.
            record->OpenResult(codes, 1, 3);
            codes.clear();
            names.clear();
            while (!record->Eof()) {
                // Rows A1/Alpha and B2/Beta give A1, tab, B2, tab in codes and Alpha, tab, Beta,
                // tab in names; entries at the same position belong together.
                codes += record->GData(0).trimmed() + QLatin1Char('\t');
                names += record->GData(1).trimmed() + QLatin1Char('\t');
                record->MoveNext();
            }
            record->MClose();
        }
        sbSSComboList(grid, column, codes);
        sbSSComboList(grid, column + 1, names);
    });
}
