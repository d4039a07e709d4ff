// The screen tests' world: a temporary database installed as the session, the message table and
// key table of a started program, a shown main window as gfrmMain whose menus open the screens
// of sbScreens_Register, and a scripted responder for the boxes. Helpers drive the screens as
// the user does: menu items, toolbar buttons, keys, and typing into the grid.
#pragma once

#include "components/controls/StatusBar.h"
#include "components/controls/sSpread.h"
#include "components/controls/xToolbar.h"
#include "core/FYFMAIN.h"
#include "core/Globals.h"
#include "core/ScreenCommands.h"
#include "core/ScreenRegistry.h"
#include "platform/ModalService.h"
#include "screens/ScreenList.h"
#include "screens/reference/GridScreen.h"
#include "support/InputEntry.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <memory>

namespace screentest {

// Puts the run-wide state back before the database is installed and after everything is gone.
struct GlobalsGuard
{
    GlobalsGuard() { sbGlobals_Reset(); }
    ~GlobalsGuard() { sbGlobals_Reset(); }
    GlobalsGuard(const GlobalsGuard&) = delete;
    GlobalsGuard& operator=(const GlobalsGuard&) = delete;
};

class ScreenFixture
{
public:
    explicit ScreenFixture(bool demoData = false, const QString& userId = QStringLiteral("ADMIN"))
        : db(demoData)
    {
        sbMsg_Load(QStringLiteral("0"));
        sbKey_Init();
        gsUserID = userId;
        gsUserName = QStringLiteral("시험사용자");
        sbScreens_Register(registry);
        main = std::make_unique<FYFMAIN>();
        gfrmMain = main.get();
        main->SetScreens(&registry);
        main->resize(1400, 900);
        main->show();
        QApplication::setActiveWindow(main.get());
        main->activateWindow();
        windowActive = QTest::qWaitForWindowActive(main.get());
    }
    ~ScreenFixture()
    {
        main.reset();
        gfrmMain = nullptr;
    }
    ScreenFixture(const ScreenFixture&) = delete;
    ScreenFixture& operator=(const ScreenFixture&) = delete;

    bool ready() const { return db.ok() && windowActive; }

    // The 기초정보 item of the screen; nullptr when there is none.
    QAction* menuItem(int index) const
    {
        return main->findChild<QAction*>(QStringLiteral("mnusub01(%1)").arg(index));
    }

    // Opens a screen as the user does: its menu item when the item can be chosen, else (the
    // switched-off postal-code item) the main window's open-by-name entry. Events are processed,
    // so a refused screen has closed again when this returns.
    template <typename T = GridScreen> T* open(const QString& name)
    {
        static const QStringList items = {QStringLiteral("FCFI0101"), QStringLiteral("FCFI0102"),
                                          QStringLiteral("FCFI0103"), QStringLiteral("FCFI0104"),
                                          QStringLiteral("FCFI0105")};
        QAction* item = menuItem(int(items.indexOf(name)));
        if (item && item->isEnabled())
            item->trigger();
        else
            main->OpenScreen(name);
        settle();
        return screen<T>(name);
    }

    template <typename T = GridScreen> T* screen(const QString& name) const
    {
        return qobject_cast<T*>(main->FindScreen(name));
    }

    // Lets queued closes and deferred deletes run.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    QString panel(int i) const { return main->StsBar()->PanelText(i); }
    xToolbar* toolbar() const { return main->MyToolBar1(); }

    // The toolbar's enabled buttons, as their indexes.
    QList<int> enabledButtons() const
    {
        QList<int> on;
        for (int i = 0; i < xToolbar::ButtonCount; ++i) {
            if (toolbar()->BtnEnabled(i))
                on << i;
        }
        return on;
    }

    // A permission row of the rights check.
    void grant(const QString& user, const QString& program, const QString& flags)
    {
        db.exec(
            QStringLiteral("insert into tcfpms (emp_code, prg_code, pms_save, pms_del, pms_qry, pms_print) "
                           "values ('%1', '%2', '%3', '%4', '%5', '%6')")
                .arg(QString(user).replace(QLatin1Char('\''), QStringLiteral("''")), program, flags.mid(0, 1),
                     flags.mid(1, 1), flags.mid(2, 1), flags.mid(3, 1)));
    }

    // The permission row of a rights case (see rightsCases) for the fixture's user; the
    // administrator's case (no flags) needs none.
    void grantCase(const QString& program, const QString& flags)
    {
        if (!flags.isEmpty())
            grant(gsUserID, program, flags);
    }

    // The focus widget, where the user's keys arrive.
    static QWidget* focus() { return QApplication::focusWidget(); }

    static void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = focus();
        QVERIFY(target);
        QTest::keyClick(target, k, modifiers);
    }

    // Types text character by character into whatever has the focus (a cell editor opens with
    // the first character), Hangul included.
    static void type(const QString& text)
    {
        for (const QChar ch : text) {
            QWidget* target = focus();
            QVERIFY(target);
            Qt::Key k = Qt::Key_unknown;
            if (ch.isDigit())
                k = Qt::Key(Qt::Key_0 + ch.digitValue());
            else if (ch.unicode() < 128 && ch.isLetter())
                k = Qt::Key(Qt::Key_A + (ch.toUpper().unicode() - u'A'));
            else if (ch == QLatin1Char(' '))
                k = Qt::Key_Space;
            QTest::sendKeyEvent(QTest::Click, target, k, QString(ch), Qt::NoModifier);
        }
    }

    // Makes (col, row) the grid's active cell and gives the grid the focus.
    static void go(sSpread* grid, long col, long row)
    {
        grid->setFocus();
        grid->setCol(col);
        grid->setRow(row);
        grid->setAction(0);
    }

    // Types into cell (col, row) and leaves it with Tab, which commits the edit.
    static void typeCell(sSpread* grid, long col, long row, const QString& text)
    {
        go(grid, col, row);
        type(text);
        key(Qt::Key_Tab);
    }

    // Opens cell (col, row) with the first character of text typed (it replaces what the cell
    // held), enters the rest the given way and leaves the cell with Tab.
    static void enterCell(sSpread* grid, long col, long row, testsupport::Entry entry, const QString& text)
    {
        go(grid, col, row);
        type(text.left(1));
        QVERIFY(testsupport::enter(entry, text.mid(1)));
        key(Qt::Key_Tab);
    }

    static QString mark(sSpread* grid, long row) { return grid->GetText(0, row); }

    static QStringList column(sSpread* grid, long col)
    {
        QStringList texts;
        for (long r = 1; r <= grid->MaxRows(); ++r)
            texts << grid->GetText(col, r);
        return texts;
    }

    GlobalsGuard guard;
    testsupport::TestDatabase db;
    platform::ScriptedResponder responder;
    ScreenRegistry registry;
    std::unique_ptr<FYFMAIN> main;
    bool windowActive = false;
};

// The cases of the delete right, one set per screen: "name", the user's "flags" on it (save,
// delete, query, print; "" = the administrator, who needs no row) and whether the user
// "mayDelete". Rows are named after the screen and the case.
inline void rightsCases(const QStringList& screens)
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<bool>("mayDelete");
    for (const QString& name : screens) {
        const QByteArray n = name.toLatin1();
        QTest::addRow("%s save and delete", n.constData()) << name << QStringLiteral("1111") << true;
        QTest::addRow("%s save only", n.constData()) << name << QStringLiteral("1011") << false;
        QTest::addRow("%s save, delete 2", n.constData()) << name << QStringLiteral("1211") << false;
        QTest::addRow("%s administrator", n.constData()) << name << QString() << true;
    }
}

// The user of a rights case: the administrator where the case has no flags, else `user`.
inline QString caseUser(const QString& flags, const QString& user)
{
    return flags.isEmpty() ? QStringLiteral("ADMIN") : user;
}

} // namespace screentest
