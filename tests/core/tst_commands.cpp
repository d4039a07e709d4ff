// The function keys and the dispatcher: the key filter and key table as one table of cases, key
// preview on a screen's controls, commands called by name on the active screen, the button
// switches, and a toolbar press while no screen is active.
#include "CoreFixture.h"

#include "components/controls/StatusBar.h"
#include "components/controls/xToolbar.h"
#include "core/FYFMAIN.h"
#include "core/Globals.h"
#include "core/ScreenCommands.h"
#include "core/ScreenRegistry.h"
#include "platform/ModalService.h"
#include "platform/RuntimeError.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using coretest::AllCommandsScreen;
using coretest::GridScreen;
using coretest::MainWindowWorld;

// Drives the key handler, the command dispatcher and the toolbar switches through a real main
// window. Most tests open the screen FCFI0201 with openAll(), send a key, a command index or a
// toolbar press, and compare the calls the screen recorded with the expected names. Keys go either
// straight to sbForm_KeyDown() or through Qt events on controls inside the screen. The flags in
// gbBtnEnabled are global state, so a case that switches one off does so after opening the screen.
// A ScriptedResponder collects the message boxes, which lets a test prove that a path stays silent
// or raises exactly one.
class TestCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keyTable_data();
    void keyTable();
    void keyPreview_data();
    void keyPreview();
    void keyPreviewOff();
    void keyPreviewReachesLaterControls();
    void dispatcherCallsByName();
    void dispatcherMissingOperation();
    void dispatcherOperationError();
    void dispatcherIndexOutside();
    void buttonSwitches();
    void pressWithNoScreenActive_data();
    void pressWithNoScreenActive();

private:
    AllCommandsScreen* openAll();

    std::unique_ptr<MainWindowWorld> m_world;
    // Borrowed from m_world; it must not be used once cleanup() has reset that object.
    FYFMAIN* m_main = nullptr;
};

// Qt Test runs init() and cleanup() around every test function and every data row, so each key in
// the table meets a newly built window. The window is shown because pressWithNoScreenActive()
// later checks that it has become hidden.
void TestCommands::init()
{
    m_world = std::make_unique<MainWindowWorld>(QStringLiteral("ADMIN"));
    m_main = m_world->main();
    m_main->show();
}

void TestCommands::cleanup()
{
    m_main = nullptr;
    m_world.reset();
}

// Opens FCFI0201 through its menu handler and then looks it up by name. The cast gives null when
// the screen is not open or is of another class. QVERIFY returns from the enclosing void function,
// so it cannot be used here and the caller has to test the pointer.
AllCommandsScreen* TestCommands::openAll()
{
    m_main->mnusub02_Click(0);
    return qobject_cast<AllCommandsScreen*>(m_main->FindScreen(QStringLiteral("FCFI0201")));
}

// Each row gives a raw key code, a modifier mask, a command index to switch off and the one
// command expected to run. The rows fall into four groups: keys that run a command, keys that do
// nothing, keys with several modifiers, and keys whose command is off.
void TestCommands::keyTable_data()
{
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<int>("shift");
    QTest::addColumn<int>("switchedOff"); // a command whose key flag is off, -1 none
    QTest::addColumn<QString>("runs");    // "" nothing

    // The modifiers are separate bits, so they combine by addition: Ctrl+Shift is 2 + 1 = 3 and
    // all three together are 7.
    const int shift = 1, ctrl = 2, alt = 4;
    // The codes are Windows virtual-key values, not Qt::Key values. F1 is 112, so F2 is 113 and
    // F12 is 123; letters use their upper-case character code, so P is 80.
    QTest::newRow("F2") << 113 << 0 << -1 << QStringLiteral("Data_query");
    QTest::newRow("Shift+F2") << 113 << shift << -1 << QStringLiteral("Data_Find");
    QTest::newRow("Shift+F11") << 122 << shift << -1 << QStringLiteral("Data_top");
    QTest::newRow("F11") << 122 << 0 << -1 << QStringLiteral("Data_previous");
    QTest::newRow("F12") << 123 << 0 << -1 << QStringLiteral("Data_next");
    QTest::newRow("Shift+F12") << 123 << shift << -1 << QStringLiteral("Data_bottom");
    QTest::newRow("F3") << 114 << 0 << -1 << QStringLiteral("Data_insert");
    QTest::newRow("F5") << 116 << 0 << -1 << QStringLiteral("Data_save");
    QTest::newRow("F4") << 115 << 0 << -1 << QStringLiteral("Data_del");
    QTest::newRow("F10") << 121 << 0 << -1 << QStringLiteral("Data_print");
    QTest::newRow("Ctrl+P") << 80 << ctrl << -1 << QStringLiteral("Data_print");
    QTest::newRow("Alt+X") << 88 << alt << -1 << QStringLiteral("Data_Exit");

    // These combinations are close to valid ones but must stay silent. A single Ctrl blocks F2,
    // and P and X work only with exactly Ctrl or exactly Alt: Ctrl+Shift+P has mask 3, not 2, and
    // runs nothing.
    QTest::newRow("Shift+F3") << 114 << shift << -1 << QString();
    QTest::newRow("Ctrl+F2") << 113 << ctrl << -1 << QString();
    QTest::newRow("Ctrl+Shift+P") << 80 << ctrl + shift << -1 << QString();
    QTest::newRow("P alone") << 80 << 0 << -1 << QString();
    QTest::newRow("X alone") << 88 << 0 << -1 << QString();
    QTest::newRow("Shift+Alt+X") << 88 << shift + alt << -1 << QString();
    QTest::newRow("Ctrl+Alt+X") << 88 << ctrl + alt << -1 << QString();
    QTest::newRow("F9") << 120 << 0 << -1 << QString();
    QTest::newRow("F1") << 112 << 0 << -1 << QString();
    QTest::newRow("F6") << 117 << 0 << -1 << QString();
    QTest::newRow("F7") << 118 << 0 << -1 << QString();
    QTest::newRow("F8") << 119 << 0 << -1 << QString();
    QTest::newRow("Enter") << 13 << 0 << -1 << QString();

    // Two or three modifiers take the general filter, and the mapping ignores Ctrl.
    QTest::newRow("Ctrl+Alt+F2") << 113 << ctrl + alt << -1 << QStringLiteral("Data_query");
    // With Alt also held, Shift still selects the shifted command: mask 5 on F2 gives Data_Find,
    // while mask 6 (Ctrl+Alt) gives the plain Data_query.
    QTest::newRow("Shift+Alt+F2") << 113 << shift + alt << -1 << QStringLiteral("Data_Find");
    QTest::newRow("Ctrl+Shift+F12") << 123 << ctrl + shift << -1 << QStringLiteral("Data_bottom");
    QTest::newRow("Ctrl+Shift+Alt+F2") << 113 << ctrl + shift + alt << -1 << QStringLiteral("Data_Find");
    QTest::newRow("Ctrl+Alt+F5") << 116 << ctrl + alt << -1 << QStringLiteral("Data_save");

    // A key whose command is switched off does nothing, and does not fall back to another.
    QTest::newRow("F2, query off") << 113 << 0 << 0 << QString();
    QTest::newRow("Shift+F2, find off") << 113 << shift << 1 << QString();
    QTest::newRow("F11, previous off") << 122 << 0 << 3 << QString();
    QTest::newRow("Shift+F11, top off") << 122 << shift << 2 << QString();
    QTest::newRow("Ctrl+P, print off") << 80 << ctrl << 9 << QString();
    QTest::newRow("Alt+X, exit off") << 88 << alt << 10 << QString();
    // The reverse case: switching off command 1 must not affect F2, because each key depends on
    // the flag of its own command only.
    QTest::newRow("F2, find off") << 113 << 0 << 1 << QStringLiteral("Data_query");
}

// Calls the handler directly, so no Qt key translation or event delivery is involved. The flag is
// cleared after openAll() because activating a screen writes button states and could turn it on
// again.
void TestCommands::keyTable()
{
    QFETCH(int, keyCode);
    QFETCH(int, shift);
    QFETCH(int, switchedOff);
    QFETCH(QString, runs);
    QPointer<AllCommandsScreen> screen = openAll();
    QVERIFY(screen);
    if (switchedOff >= 0)
        gbBtnEnabled[std::size_t(switchedOff)] = false;
    // Created before the key is sent, so that a box raised by the handler ends up in this list.
    platform::ScriptedResponder boxes;
    sbForm_KeyDown(keyCode, shift);
    QVERIFY(boxes.boxes().empty());
    // Comparing the whole list also catches a second command run by the same key. For Alt+X the
    // screen has already handled Data_Exit, but no event loop has run since, so its call list can
    // still be read.
    QCOMPARE(screen->calls, runs.isEmpty() ? QStringList() : QStringList{runs});
}

// Here the keys are Qt codes sent as real events, so these rows also cover the translation to the
// raw codes and modifier mask used in keyTable().
void TestCommands::keyPreview_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("runs");
    QTest::newRow("F2") << int(Qt::Key_F2) << Qt::KeyboardModifiers()
                        << QStringList{QStringLiteral("Data_query")};
    // Qt Test checks that a streamed value has exactly the column's type, so the single modifier
    // is wrapped in Qt::KeyboardModifiers and the key is cast to int.
    QTest::newRow("Shift+F12") << int(Qt::Key_F12) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                               << QStringList{QStringLiteral("Data_bottom")};
    QTest::newRow("Ctrl+P") << int(Qt::Key_P) << Qt::KeyboardModifiers(Qt::ControlModifier)
                            << QStringList{QStringLiteral("Data_print")};
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << QStringList{};
    // Qt has separate codes for the main Return key and the keypad Enter key, so each needs its
    // own row.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << QStringList{};
    QTest::newRow("letter") << int(Qt::Key_A) << Qt::KeyboardModifiers() << QStringList{};
}

void TestCommands::keyPreview()
{
    QFETCH(int, qtKey);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, runs);
    AllCommandsScreen* screen = openAll();
    // A control inside a panel: the key arrives at the control first and, left by it, travels
    // up through the panel to the screen; it must run its command once.
    auto* panel = new QWidget(screen);
    // Both widgets are added after the screen has opened, so the preview must also cover controls
    // that did not exist at that time.
    auto* edit = new QLineEdit(panel);
    edit->setObjectName(QStringLiteral("TxtCode"));
    QTest::keyClick(edit, Qt::Key(qtKey), modifiers);
    QCOMPARE(screen->calls, runs);
    // The next press of the same key runs again.
    QTest::keyClick(edit, Qt::Key(qtKey), modifiers);
    // For F2 the list is now Data_query twice. A guard against double delivery that remembered the
    // key for too long would leave only one entry; rows without a command stay empty.
    QCOMPARE(screen->calls, runs + runs);
}

// With preview off, neither a key sent to a control nor one sent to the screen itself may run a
// command. The toolbar press at the end shows that the screen can still receive commands, so the
// empty list is not due to a dead screen.
void TestCommands::keyPreviewOff()
{
    AllCommandsScreen* screen = openAll();
    screen->setKeyPreview(false);
    auto* edit = new QLineEdit(screen);
    QTest::keyClick(edit, Qt::Key_F2);
    QTest::keyClick(screen, Qt::Key_F5);
    QCOMPARE(screen->calls, QStringList());
    // The toolbar still reaches the screen.
    m_main->MyToolBar1_ButtonClick(0);
    QCOMPARE(screen->calls, QStringList{QStringLiteral("Data_query")});
}

// Differs from keyPreview() in how the controls get their parent: they are created without one and
// the layouts move them into the screen. The key must still reach the screen from two levels down.
void TestCommands::keyPreviewReachesLaterControls()
{
    AllCommandsScreen* screen = openAll();
    auto* layout = new QVBoxLayout(screen);
    auto* panel = new QWidget;
    layout->addWidget(panel); // reparented into the screen after its creation
    auto* edit = new QLineEdit;
    auto* inner = new QVBoxLayout(panel);
    inner->addWidget(edit);
    QTest::keyClick(edit, Qt::Key_F3);
    QCOMPARE(screen->calls, QStringList{QStringLiteral("Data_insert")});
}

// The position in the expected list is the button index: 0 is Data_query, 6 is Data_insert, 9 is
// Data_print. Index 10 is run apart from the loop because it closes the screen the others are
// recorded on.
void TestCommands::dispatcherCallsByName()
{
    AllCommandsScreen* screen = openAll();
    platform::ScriptedResponder boxes;
    for (int i = 0; i <= 9; ++i)
        sbBtn_Run(i);
    QCOMPARE(screen->calls, (QStringList{QStringLiteral("Data_query"), QStringLiteral("Data_Find"),
                                         QStringLiteral("Data_top"), QStringLiteral("Data_previous"),
                                         QStringLiteral("Data_next"), QStringLiteral("Data_bottom"),
                                         QStringLiteral("Data_insert"), QStringLiteral("Data_save"),
                                         QStringLiteral("Data_del"), QStringLiteral("Data_print")}));
    QVERIFY(boxes.boxes().empty());

    // Button 10 closes the screen through its closing protocol.
    QPointer<AllCommandsScreen> watched = screen;
    sbBtn_Run(10);
    // The closed screen is deleted through a posted event, which is sent here by hand because the
    // test runs no event loop. From here on the raw pointer screen is dangling and only the
    // QPointer may be looked at.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!watched);
    QCOMPARE(m_main->StsBar()->PanelText(4), QStringLiteral("FYFMAIN"));
    QVERIFY(m_main->MdiArea()->subWindowList().isEmpty());
}

void TestCommands::dispatcherMissingOperation()
{
    m_main->mnusub01_Click(0);
    auto* screen = qobject_cast<GridScreen*>(m_main->FindScreen(QStringLiteral("FCFI0101")));
    QVERIFY(screen);
    // Kept to prove that the failed call leaves the status text as it was.
    const QString panel1 = m_main->StsBar()->PanelText(1);
    platform::ScriptedResponder boxes;
    sbBtn_Run(8); // the grid screen has no Data_del
    QCOMPARE(boxes.boxes().size(), std::size_t(1));
    QCOMPARE(boxes.boxes()[0].style, int(platform::vbExclamation));
    QCOMPARE(boxes.boxes()[0].title, QStringLiteral("자료 관리"));
    QCOMPARE(boxes.boxes()[0].text, QStringLiteral("Object doesn't support this property or method"));
    // The command never started, so nothing was recorded, and the checks below show that the
    // screen and its display survive the error.
    QCOMPARE(screen->calls, QStringList());
    QCOMPARE(m_main->StsBar()->PanelText(1), panel1);
    QCOMPARE(m_main->FindScreen(QStringLiteral("FCFI0101")), screen);
}

// Unlike a missing operation, Data_save exists and is entered, so it appears in the call list
// before its error is turned into a box carrying the operation's own message.
void TestCommands::dispatcherOperationError()
{
    m_main->mnusub01_Click(0);
    auto* screen = qobject_cast<GridScreen*>(m_main->FindScreen(QStringLiteral("FCFI0101")));
    platform::ScriptedResponder boxes;
    // Changed just before the command runs, so the title must be read from the global when the box
    // is built.
    gsMsgTitle = QStringLiteral("Quan ly du lieu");
    sbBtn_Run(7);
    QCOMPARE(screen->calls, QStringList{QStringLiteral("Data_save")});
    QCOMPARE(boxes.boxes().size(), std::size_t(1));
    QCOMPARE(boxes.boxes()[0].text, QStringLiteral("the save failed"));
    QCOMPARE(boxes.boxes()[0].title, QStringLiteral("Quan ly du lieu"));
}

// Valid indexes are 0 to 10. One past the end, a negative value and a large value are all ignored
// without a call or a box.
void TestCommands::dispatcherIndexOutside()
{
    AllCommandsScreen* screen = openAll();
    platform::ScriptedResponder boxes;
    sbBtn_Run(11);
    sbBtn_Run(-1);
    sbBtn_Run(9999);
    QCOMPARE(screen->calls, QStringList());
    QVERIFY(boxes.boxes().empty());
}

// Each command has two states, the toolbar button and the flag in gbBtnEnabled. sbBtn_Enabled()
// and sbBtn_EnableAll() must change both together.
void TestCommands::buttonSwitches()
{
    xToolbar* toolbar = m_main->MyToolBar1();
    sbBtn_Enabled(0, 10, false);
    sbBtn_EnableAll();
    for (int i = 0; i <= 9; ++i) {
        QVERIFY(toolbar->BtnEnabled(i));
        QVERIFY(gbBtnEnabled[std::size_t(i)]);
    }
    // Exit is never touched by EnableAll.
    QVERIFY(!toolbar->BtnEnabled(10));
    QVERIFY(!gbBtnEnabled[10]);

    sbBtn_Enabled(2, 4, false);
    for (int i = 0; i <= 9; ++i) {
        // Both ends of the range are included: switching off 2 to 4 leaves 0, 1 and 5 to 9 on.
        const bool on = i < 2 || i > 4;
        QCOMPARE(toolbar->BtnEnabled(i), on);
        QCOMPARE(gbBtnEnabled[std::size_t(i)], on);
    }
    // Unlike sbBtn_Run(), this call reports a bad range by throwing. The range 9 to 11 starts at a
    // valid button but ends beyond 10.
    QVERIFY_THROWS_EXCEPTION(RuntimeError, sbBtn_Enabled(9, 11, true));
    QVERIFY_THROWS_EXCEPTION(RuntimeError, sbBtn_Enabled(-1, 0, true));

    // The displays touch the toolbar only.
    sbBtn_EnableAll();
    // No screen is open here; the call only writes the closed display. It greys buttons 0 to 9
    // while the flags stay true, so one state cannot be derived from the other.
    sbForm_Close(QStringLiteral("FCFI0101"));
    for (int i = 0; i <= 9; ++i) {
        QVERIFY(!toolbar->BtnEnabled(i));
        QVERIFY(gbBtnEnabled[std::size_t(i)]);
    }
}

void TestCommands::pressWithNoScreenActive_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("query") << 0;
    QTest::newRow("save") << 7;
    QTest::newRow("exit") << 10;
}

// With no screen to receive the command, a press closes the main window whichever of the three
// buttons it was, exit or not.
void TestCommands::pressWithNoScreenActive()
{
    QFETCH(int, button);
    // Checks the starting condition: panel 4 names the main window itself, so no screen is active.
    QCOMPARE(m_main->StsBar()->PanelText(4), QStringLiteral("FYFMAIN"));
    platform::ScriptedResponder boxes;
    m_main->MyToolBar1_ButtonClick(button);
    QVERIFY(!m_main->isVisible());
    QVERIFY(boxes.boxes().empty());
}

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
