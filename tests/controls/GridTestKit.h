// Small helpers of the grid tests: a shown, focused grid and keys typed into whatever widget has
// the focus (the grid, or the cell editor it opened), as the user's keyboard would.
#pragma once

#include "components/controls/SpreadBase.h"
#include "components/controls/SpreadModel.h"
#include "components/db/clsRecord.h"
#include "components/db/clsSession.h"
#include "core/Globals.h"

#include <QApplication>
#include <QTest>

namespace gridtest {

inline bool showAndFocus(QWidget& w)
{
    w.resize(700, 320);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return false;
    w.activateWindow();
    w.setFocus(Qt::OtherFocusReason);
    return QTest::qWaitFor([&w]() { return w.hasFocus(); }, 2000);
}

inline QWidget* focus()
{
    return QApplication::focusWidget();
}

inline void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(focus(), k, m);
}

inline void type(const QString& text)
{
    for (QChar c : text)
        QTest::keyClick(focus(), char(c.toLatin1()));
}

// Puts the active cell on (col, row) the way a program does (Col, Row, Action 0).
inline void goTo(SpreadBase& grid, long col, long row)
{
    grid.setCol(col);
    grid.setRow(row);
    grid.setAction(0);
}

inline void clickCell(SpreadBase& grid, long col, long row, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    const QRect r = grid.visualRect(grid.model()->index(int(row - 1), int(col - 1)));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, m, r.center());
}

// An open result over the given rows, read through clsRecord from the test database's table
// tcfprg (columns prg_code, Prg_name, tlx).
inline bool openRows(clsRecord& record, const QString& sql)
{
    record.SetConnection(gclsSession->GetConnection());
    return record.OpenResult(sql, 1, 3);
}

} // namespace gridtest
