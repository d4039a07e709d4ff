#include "core/UserRights.h"

#include "components/controls/xToolbar.h"
#include "components/db/SqlText.h"
#include "components/db/clsRecord.h"
#include "components/db/clsSession.h"
#include "core/ErrorBox.h"
#include "core/FYFMAIN.h"
#include "core/Globals.h"
#include "core/ScreenCommands.h"
#include "platform/ModalService.h"
#include "platform/RuntimeError.h"

#include <QWidget>

#include <memory>

namespace {

// Switches off buttons from..to on the toolbar and in the key flags.
void grey(xToolbar* toolbar, int from, int to)
{
    fnTryStep([&] {
        if (!toolbar)
            raiseNotSet();
        for (int i = from; i <= to; ++i) {
            toolbar->SetBtnEnabled(i, false);
            gbBtnEnabled[std::size_t(i)] = false;
        }
    });
}

bool isAdmin()
{
    // An empty setting never makes everyone the administrator.
    const QString admin = gsAdminID.isEmpty() ? QStringLiteral("ADMIN") : gsAdminID;
    return gsUserID.toUpper() == admin.toUpper();
}

QString fnSQL_AuthRow(const QString& program)
{
    return QStringLiteral("select pms_save, pms_del, pms_qry, pms_print from tcfpms \n") +
           QStringLiteral(" where emp_code = ") + fnSqlQuote(gsUserID) + QLatin1Char('\n') +
           QStringLiteral("   and prg_code = ") + fnSqlQuote(fnTrimBlanks(program).toUpper());
}

// The flags of the row fnSQL_AuthRow opened (read = false when there is none).
UserFlags fnAuth_RowOf(const clsRecord& record)
{
    UserFlags result;
    if (record.RecordCount() == 0)
        return result;
    result.read = true;
    for (int i = 0; i < 4; ++i)
        result.flags[std::size_t(i)] = record.GData(i);
    return result;
}

} // namespace

bool UserFlags::mayOpen() const
{
    if (!read)
        return false;
    return !(flags[0] == QLatin1String("0") && flags[1] == QLatin1String("0") &&
             flags[2] == QLatin1String("0") && flags[3] == QLatin1String("0"));
}

bool UserFlags::allows(std::initializer_list<int> indexes) const
{
    if (!mayOpen())
        return false;
    for (int i : indexes) {
        if (flags[std::size_t(i)] != QLatin1String("1"))
            return false;
    }
    return true;
}

UserFlags fnAuth_Flags(const QString& program)
{
    UserFlags result;
    if (isAdmin()) {
        result.read = true;
        result.flags.fill(QStringLiteral("1"));
        return result;
    }
    // Without a session the record is bound to nothing, and its query fails with its own reason.
    clsRecord record(gclsSession ? gclsSession->GetConnection() : nullptr);
    if (!record.OpenResult(fnSQL_AuthRow(program), 1, 3)) {
        result.error = record.LastError();
        result.locked = record.LastLocked();
        return result;
    }
    return fnAuth_RowOf(record);
}

void sbAuth_Refused()
{
    platform::MsgBox(QStringLiteral("해당 사용자는 권한이 없습니다. 관리자에게 문의하십시요."),
                     platform::vbOKOnly, QStringLiteral("사용권한"));
}

bool fnAuth_Set(QWidget* form, int /*kind*/, bool* mayDelete)
{
    if (mayDelete)
        *mayDelete = false;
    fnTryStep(sbBtn_EnableAll);
    bool allowed = false;
    fnTryStep([&] { allowed = fnAuth_Read(form, gfrmMain ? gfrmMain->MyToolBar1() : nullptr, mayDelete); });
    return allowed;
}

bool fnAuth_Read(QWidget* form, xToolbar* toolbar, bool* mayDelete)
{
    if (mayDelete)
        *mayDelete = false;
    if (isAdmin()) {
        if (mayDelete)
            *mayDelete = true;
        return true;
    }

    std::unique_ptr<clsRecord> record;
    fnTryStep([&] {
        if (!gclsSession)
            raiseNotSet();
        record = std::make_unique<clsRecord>(gclsSession->GetConnection());
    });

    bool opened = false;
    const bool stepRan = fnTryStep([&] {
        if (!record || !form)
            raiseNotSet();
        opened = record->OpenResult(fnSQL_AuthRow(form->objectName()), 1, 3);
    });

    // A query the database refused (no connection, no such table, a damaged file) is a database
    // failure, not missing rights: its reason is shown before the refusal. An open that raised
    // an error has shown its box already.
    if (stepRan && !opened && record) {
        const QString cause = record->LastError();
        sbShowError(cause.isEmpty() ? QStringLiteral("권한 조회를 데이터베이스가 거부했습니다.") : cause);
    }

    UserFlags row;
    // A row that cannot be read counts as no row.
    if (opened)
        fnTryStep([&] { row = fnAuth_RowOf(*record); });

    if (!row.mayOpen()) {
        sbAuth_Refused();
        record.reset();
        return false;
    }

    if (!row.allows({0}))
        grey(toolbar, 6, 7);
    if (!row.allows({1}))
        grey(toolbar, 8, 8);
    if (!row.allows({2}))
        grey(toolbar, 0, 5);
    if (!row.allows({3}))
        grey(toolbar, 9, 9);
    if (mayDelete)
        *mayDelete = row.allows({1});
    record.reset();
    return true;
}
