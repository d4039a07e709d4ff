#include "core/editing/SaveDrivers.h"

#include "components/controls/SpreadBase.h"
#include "components/controls/StatusBar.h"
#include "components/controls/sSpread.h"
#include "components/db/SqlText.h"
#include "components/db/clsRecord.h"
#include "core/ErrorBox.h"
#include "core/FYFMAIN.h"
#include "core/Globals.h"
#include "core/UserRights.h"
#include "core/editing/GridHelpers.h"
#include "core/editing/InputChecks.h"
#include "core/editing/RecordValues.h"
#include "core/editing/StatementBuilders.h"
#include "platform/ModalService.h"

#include <functional>
#include <optional>

namespace {

// The save command can come while the user is still typing in a cell (F5 from the cell editor,
// a toolbar press, which leaves the focus where it is): that edit belongs to the save.
void sbGrid_FinishEdit(QWidget* grid)
{
    if (auto* spread = qobject_cast<SpreadBase*>(grid))
        spread->commitEditor();
}

// Box titles: fixed Korean texts in both languages.
QString titleInputError()
{
    return QString::fromUtf8("자료에러");
}
QString titleInsert()
{
    return QString::fromUtf8("자료입력");
}
QString titleUpdate()
{
    return QString::fromUtf8("자료수정");
}
QString titleDelete()
{
    return QString::fromUtf8("자료삭제");
}
QString titleSave()
{
    return QString::fromUtf8("자료저장");
}

constexpr int QUESTION = platform::vbOKCancel | platform::vbQuestion; // 33
constexpr int POINTER_WAIT = 11;
constexpr int POINTER_DEFAULT = 0;

void sbPanel1(const QString& text)
{
    if (gfrmMain && gfrmMain->StsBar())
        gfrmMain->StsBar()->SetPanelText(1, text);
}

// Only the Cancel answer stops.
bool fnAsk(const QString& question, const QString& title)
{
    return platform::MsgBox(question, QUESTION, title) != platform::vbCancel;
}

// What a driver runs for one record or row. An update must change a row: one that changes none
// found its row deleted, or its key changed, by someone else since the screen read it.
struct Statement
{
    QString sql;
    bool mustChange = false;
};

// The reason without the hidden values, as written and as quoted in the statement.
QString fnReason_Hide(QString reason, const QStringList& hidden)
{
    for (const QString& value : hidden) {
        if (value.isEmpty())
            continue;
        const QString quoted = fnSqlQuote(value);
        reason.replace(quoted.mid(1, quoted.size() - 2), QStringLiteral("****"));
        reason.replace(value, QStringLiteral("****"));
    }
    return reason;
}

// The texts of the row's password cells.
QStringList fnRow_Passwords(QWidget* grid, long row)
{
    QStringList passwords;
    auto* spread = qobject_cast<SpreadBase*>(grid);
    if (!spread)
        return passwords;
    for (long col = 1; col <= spread->MaxCols(); ++col) {
        spread->setCol(col);
        spread->setRow(row);
        if (spread->TypeEditPassword())
            passwords << spread->Text();
    }
    return passwords;
}

QString fnRowGoneText()
{
    return QStringLiteral(
        "수정할 자료가 더 이상 없습니다. 다른 사용자가 그 사이에 삭제했거나 키를 바꾸었습니다.");
}

// Runs one statement. An empty text is a row the builders refused to write; an error raised by
// the record component shows the error box and counts as not run. A statement the database
// refuses shows the database's reason, beside the driver's own failure text in panel 1; hidden are
// the values (a row's passwords, read only when a reason is shown) that it may quote but no box
// shows.
bool fnRun(clsRecord& record, const Statement& statement, const std::function<QStringList()>& hidden = {})
{
    if (statement.sql.isEmpty())
        return false;
    bool ran = false;
    if (!fnTryStep([&] { ran = record.MExecute(statement.sql); }))
        return false;
    if (!ran) {
        const QString cause = record.LastError();
        if (!cause.isEmpty())
            sbShowError(hidden ? fnReason_Hide(cause, hidden()) : cause);
        return false;
    }
    if (statement.mustChange && record.RecordsAffected() == 0) {
        sbShowError(fnRowGoneText());
        return false;
    }
    return true;
}

QString fnRowFailText(long row)
{
    return gsMsgSaveFail + QLatin1Char('(') + QString::number(row) + QString::fromUtf8("라인)");
}

// The refused required check, shared by the record driver and the header/detail driver.
bool fnRequiredMissing(const std::vector<FieldInfo>& fields)
{
    if (fnChk_InputEmpty(fields) == -1)
        return false;
    platform::MsgBox(gsMsgBaseMissing, platform::vbExclamation, titleInputError());
    sbPanel1(gsMsgInsCancel);
    return true;
}

// The question of the grid drivers; False when the user cancelled.
bool fnAskGrid(int mode)
{
    if (mode == 1 && !fnAsk(gsMsgSaveAsk, titleSave())) {
        sbPanel1(gsMsgSaveCancel);
        return false;
    }
    if (mode == 2 && !fnAsk(gsMsgDelAsk, titleDelete())) {
        sbPanel1(gsMsgDelCancel);
        return false;
    }
    return true;
}

bool isMark(const QString& mark)
{
    return mark == QLatin1String("I") || mark == QLatin1String("U") || mark == QLatin1String("D");
}

QString fnRowMark(QWidget* grid, long row)
{
    QString mark;
    fnTryStep([&] { mark = fnSSGetText(grid, 0, row); });
    return mark;
}

long fnRowCount(QWidget* grid)
{
    long rows = 0;
    fnTryStep([&] { rows = recvalues::fnGridMaxRows(grid); });
    return rows;
}

// A save that would delete a row of a grid on which the user may not delete: the grid marks no
// row for that user, but a mark can outlast the right (set before the right was taken away). The
// rights check's refusal, before anything is written. Only a complete row marked "D" would be
// deleted (or cleared); an empty one is passed over and a partly filled one stops the save anyway.
bool fnDeleteRefused(QWidget* grid, const std::vector<SSFieldInfo>& columns)
{
    const auto* spread = qobject_cast<const sSpread*>(grid);
    if (!spread || spread->RowDeleteAllowed())
        return false;
    const long rows = fnRowCount(grid);
    for (long row = 1; row <= rows; ++row) {
        if (fnRowMark(grid, row) != QLatin1String("D"))
            continue;
        bool complete = false;
        fnTryStep([&] { complete = fnChk_SSRowInput(grid, columns, row) == ROW_COMPLETE; });
        if (complete) {
            sbAuth_Refused();
            sbPanel1(gsMsgSaveCancel);
            return true;
        }
    }
    return false;
}

// The walk over the rows shared by both grid drivers. statementFor(mark, row) gives the
// statement a driver runs for one complete row; nullopt = the row is passed over.
template <typename RowStatement>
bool fnWalkRows(QWidget* grid, clsRecord& record, const std::vector<SSFieldInfo>& columns,
                bool stopAtUnmarkedPartial, const RowStatement& statementFor)
{
    platform::SetMousePointer(POINTER_WAIT);
    const long rows = fnRowCount(grid);
    for (long row = 1; row <= rows; ++row) {
        const int check = fnChk_SSRowInput(grid, columns, row);
        if (check == ROW_EMPTY)
            continue;
        const QString mark = fnRowMark(grid, row);
        bool failed = false;
        if (check == ROW_PARTIAL) {
            failed = stopAtUnmarkedPartial || isMark(mark);
            if (!failed)
                continue;
        } else {
            std::optional<Statement> statement;
            fnTryStep([&] { statement = statementFor(mark, row); });
            if (!statement)
                continue;
            failed = !fnRun(record, *statement, [&] { return fnRow_Passwords(grid, row); });
        }
        if (failed) {
            sbPanel1(fnRowFailText(row));
            platform::SetMousePointer(POINTER_DEFAULT);
            return true;
        }
    }
    platform::SetMousePointer(POINTER_DEFAULT);
    sbPanel1(gsMsgSaveOk);
    return false;
}

} // namespace

QString fnModeInsert()
{
    return QString::fromUtf8("추가");
}
QString fnModeQuery()
{
    return QString::fromUtf8("조회");
}
QString fnModeDelete()
{
    return QString::fromUtf8("삭제");
}
QString fnTitleDelete()
{
    return titleDelete();
}

bool fnData_Save(const QString& mode, const QString& table, std::vector<FieldInfo>& fields, clsRecord& record,
                 int confirm, int clearing)
{
    if (fnRequiredMissing(fields))
        return true;

    struct Step
    {
        QString ask, title, cancel, fail, ok;
        bool wait;
        std::function<QString()> statement;
        bool mustChange = false;
    };
    std::optional<Step> step;
    if (mode == fnModeInsert()) {
        step = Step{gsMsgInsAsk, titleInsert(), gsMsgInsCancel, gsMsgInsFail, gsMsgInsOk, true, [&] {
                        return fnSQL_InsertRec(table, fields);
                    }};
    } else if (mode == fnModeQuery()) {
        step = Step{gsMsgUpdAsk,
                    titleUpdate(),
                    gsMsgUpdCancel,
                    gsMsgUpdFail,
                    gsMsgUpdOk,
                    false,
                    [&] { return fnSQL_UpdateRec(table, fields); },
                    true};
    } else if (mode == fnModeDelete()) {
        step = Step{gsMsgDelAsk, titleDelete(), gsMsgDelCancel, gsMsgDelFail, gsMsgDelOk, false, [&] {
                        return clearing == 1 ? fnSQL_ClearRec(table, fields) : fnSQL_DeleteRec(table, fields);
                    }};
    }

    if (step) {
        if (confirm == 1 && !fnAsk(step->ask, step->title)) {
            sbPanel1(step->cancel);
            return true;
        }
        if (step->wait)
            platform::SetMousePointer(POINTER_WAIT);
        if (!fnRun(record, Statement{step->statement(), step->mustChange})) {
            sbPanel1(step->fail);
            platform::SetMousePointer(POINTER_DEFAULT);
            return true;
        }
        sbPanel1(step->ok);
    }
    platform::SetMousePointer(POINTER_DEFAULT);
    return false;
}

bool fnDataSS_Save(const QString& table, std::vector<SSFieldInfo>& columns, QWidget* grid, clsRecord& record,
                   int mode, int upsert)
{
    sbGrid_FinishEdit(grid);
    if (fnDeleteRefused(grid, columns))
        return true;
    if (!fnAskGrid(mode))
        return true;
    return fnWalkRows(grid, record, columns, false,
                      [&](const QString& mark, long row) -> std::optional<Statement> {
                          if (mark == QLatin1String("I") || mark == QLatin1String("U")) {
                              const bool update = upsert == 1 ? fnSQL_Exists(table, columns, grid, row)
                                                              : mark == QLatin1String("U");
                              if (update)
                                  return Statement{fnSQL_Update(table, columns, grid, row), true};
                              return Statement{fnSQL_Insert(table, columns, grid, row)};
                          }
                          // A row already gone is as good as deleted (or cleared).
                          if (mark == QLatin1String("D"))
                              return Statement{upsert == 1 ? fnSQL_Clear(table, columns, grid, row)
                                                           : fnSQL_Delete(table, columns, grid, row)};
                          return std::nullopt;
                      });
}

bool fnDataSS_Save2(const QString& table, std::vector<FieldInfo>& header, std::vector<SSFieldInfo>& columns,
                    QWidget* grid, clsRecord& record, int mode, int upsert, int headerSwitch)
{
    sbGrid_FinishEdit(grid);
    if (fnDeleteRefused(grid, columns))
        return true;
    if (fnRequiredMissing(header))
        return true;
    if (!fnAskGrid(mode))
        return true;
    return fnWalkRows(
        grid, record, columns, true, [&](const QString& mark, long row) -> std::optional<Statement> {
            if (mark == QLatin1String("I") || mark == QLatin1String("U")) {
                if (fnSQL_Exists2(table, header, columns, grid, row))
                    return Statement{fnSQL_Update2(table, header, columns, grid, row, headerSwitch), true};
                return Statement{fnSQL_Insert2(table, header, columns, grid, row, headerSwitch)};
            }
            if (mark == QLatin1String("D")) {
                return Statement{upsert == 1 ? fnSQL_Clear2(table, header, columns, grid, row, headerSwitch)
                                             : fnSQL_Delete2(table, header, columns, grid, row)};
            }
            return std::nullopt;
        });
}

namespace {

// Rolls the transaction back unless it was committed, also when the driver raises.
class TransGuard
{
public:
    explicit TransGuard(clsRecord& record) : m_record(record) {}
    ~TransGuard()
    {
        if (m_open)
            m_record.RollbackTrans();
    }
    TransGuard(const TransGuard&) = delete;
    TransGuard& operator=(const TransGuard&) = delete;

    bool begin() { return m_open = m_record.BeginTrans(); }
    bool commit()
    {
        if (!m_record.CommitTrans())
            return false;
        m_open = false;
        return true;
    }
    void rollback()
    {
        m_open = false;
        m_record.RollbackTrans();
    }

private:
    clsRecord& m_record;
    bool m_open = false;
};

QString fnDbErrorText(const clsRecord& record)
{
    const QString text = record.LastError();
    return text.isEmpty() ? gsMsgDbTrans : text;
}

} // namespace

bool fnSave_InTrans(clsRecord& record, const std::function<bool()>& driver)
{
    TransGuard trans(record);
    // Without a transaction the rows before a failing one could not be taken back.
    if (!trans.begin()) {
        sbShowError(fnDbErrorText(record));
        return false;
    }
    if (driver()) {
        trans.rollback();
        return false;
    }
    if (!trans.commit()) {
        // The driver has already reported success; the refused commit must not stand as one.
        // Panel 1 keeps the database's reason once its box is gone, as a refused row keeps its
        // row number.
        const QString cause = fnDbErrorText(record);
        sbShowError(cause);
        sbPanel1(gsMsgSaveFail + QLatin1Char('(') + cause + QLatin1Char(')'));
        return false;
    }
    return true;
}
