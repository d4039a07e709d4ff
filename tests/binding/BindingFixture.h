// Shared pieces of the binding and look-up tests: a temporary database installed as the session,
// the shared message title, a scripted responder, and query results made from literal rows.
#pragma once

#include "components/db/clsRecord.h"
#include "components/db/clsSession.h"
#include "core/Globals.h"
#include "platform/ModalService.h"
#include "platform/RuntimeError.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <memory>

namespace bindingtest {

// A result of literal rows: "select 'a', 'b' union all select ..." in the given order.
inline QString literalRows(const QList<QStringList>& rows)
{
    QStringList selects;
    int n = 0;
    for (const QStringList& row : rows) {
        QStringList items;
        for (const QString& v : row)
            items << QLatin1Char('\'') + QString(v).replace(QLatin1Char('\''), QStringLiteral("''")) +
                         QLatin1Char('\'');
        // The sequence number keeps the order through the union.
        selects << QStringLiteral("select ") + items.join(QStringLiteral(", ")) + QStringLiteral(", ") +
                       QString::number(n++) + QStringLiteral(" as seq");
    }
    return QStringLiteral("select * from (") + selects.join(QStringLiteral(" union all ")) +
           QStringLiteral(") order by seq");
}

// n rows of three columns "r<i>c1", "r<i>c2", "r<i>c3".
inline QList<QStringList> numberedRows(int n)
{
    QList<QStringList> rows;
    for (int i = 1; i <= n; ++i)
        rows << QStringList{QStringLiteral("r%1c1").arg(i), QStringLiteral("r%1c2").arg(i),
                            QStringLiteral("r%1c3").arg(i)};
    return rows;
}

// The run-wide state put back before the database installs its session, and again afterwards.
struct CleanGlobals
{
    CleanGlobals()
    {
        sbGlobals_Reset();
        sbMsg_Load(QStringLiteral("0"));
    }
    ~CleanGlobals() { sbGlobals_Reset(); }
};

// Test database + responder + message table for one test function.
struct Fixture
{
    bool ready() const { return db.ok(); }
    clsRecord record() const { return clsRecord(gclsSession->GetConnection()); }

    CleanGlobals globals;
    testsupport::TestDatabase db;
    platform::ScriptedResponder responder;
};

// A window that takes the focus in the offscreen platform, for the keystroke tests.
inline bool showActive(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

} // namespace bindingtest
