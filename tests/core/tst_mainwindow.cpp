// The main window: menus and their captions, opening a screen once, activation and closing
// displays with two screens, shutdown through each screen's closing protocol, arranging, the
// window list, the logo at the toolbar's right end and the clock text.
#include "CoreFixture.h"

#include "components/controls/StatusBar.h"
#include "components/controls/Twips.h"
#include "components/controls/xToolbar.h"
#include "core/FYFMAIN.h"
#include "core/Globals.h"
#include "core/ScreenCommands.h"
#include "core/ScreenRegistry.h"
#include "platform/ModalService.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>

using coretest::AllCommandsScreen;
using coretest::GridScreen;
using coretest::MainWindowWorld;

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menus_data();
    void menus();
    void openingTwiceKeepsOneInstance();
    void menuWithoutScreenDoesNothing();
    void closingOneOfTwo();
    void reopeningBringsToFront();
    void shutdownClosesEveryScreen();
    void screenCloseBox();
    void arrange_data();
    void arrange();
    void maximisedAfterArranging();
    void minimisedIcons();
    void windowList();
    void logoKeepsToRightEnd();
    void clockText_data();
    void clockText();
    void clockPanelShowsWholeText();

private:
    // Looks the screen up anew on each call, so it returns null after the screen has closed
    // instead of a stale pointer.
    AllCommandsScreen* allScreen() const
    {
        return qobject_cast<AllCommandsScreen*>(m_main->FindScreen(QStringLiteral("FCFI0201")));
    }
    GridScreen* gridScreen() const
    {
        return qobject_cast<GridScreen*>(m_main->FindScreen(QStringLiteral("FCFI0101")));
    }

    std::unique_ptr<MainWindowWorld> m_world;
    FYFMAIN* m_main = nullptr;
};

// The fixed size gives the MDI area enough room for the tiling checks in arrange().
void TestMainWindow::init()
{
    m_world = std::make_unique<MainWindowWorld>(QStringLiteral("admin"));
    m_main = m_world->main();
    m_main->resize(1200, 800);
    m_main->show();
}

void TestMainWindow::cleanup()
{
    m_main = nullptr;
    m_world.reset();
}

void TestMainWindow::menus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("mnumain01") << QStringLiteral("mnumain01") << QStringLiteral("기초정보") << true;
    QTest::newRow("mnusub01(0)") << QStringLiteral("mnusub01(0)") << QStringLiteral("업무분류정보") << true;
    QTest::newRow("mnusub01(1)") << QStringLiteral("mnusub01(1)") << QStringLiteral("분류코드정보") << true;
    QTest::newRow("mnusub01(2)") << QStringLiteral("mnusub01(2)") << QStringLiteral("프로그램정보") << true;
    // The only entry expected to be disabled. menuWithoutScreenDoesNothing() calls its handler
    // directly, since a disabled action cannot be triggered.
    QTest::newRow("mnusub01(3)") << QStringLiteral("mnusub01(3)") << QStringLiteral("우편번호정보") << false;
    QTest::newRow("mnusub01(4)") << QStringLiteral("mnusub01(4)") << QStringLiteral("세무서정보") << true;
    QTest::newRow("mnumain02") << QStringLiteral("mnumain02") << QStringLiteral("사용업체정보") << true;
    QTest::newRow("mnusub02(0)") << QStringLiteral("mnusub02(0)") << QStringLiteral("사용업체정보") << true;
    QTest::newRow("mnumain03") << QStringLiteral("mnumain03") << QStringLiteral("권한정보") << true;
    QTest::newRow("mnusub03(0)") << QStringLiteral("mnusub03(0)") << QStringLiteral("사용자정보") << true;
    QTest::newRow("mnusub03(1)") << QStringLiteral("mnusub03(1)") << QStringLiteral("권한설정정보") << true;
    QTest::newRow("mnuwin") << QStringLiteral("mnuwin") << QStringLiteral("윈도우") << true;
    QTest::newRow("mnuwinsub(0)") << QStringLiteral("mnuwinsub(0)") << QStringLiteral("화면수직배열") << true;
    QTest::newRow("mnuwinsub(1)") << QStringLiteral("mnuwinsub(1)") << QStringLiteral("화면수평배열") << true;
    QTest::newRow("mnuwinsub(2)") << QStringLiteral("mnuwinsub(2)") << QStringLiteral("계단식배열") << true;
    QTest::newRow("mnuwinsub(3)") << QStringLiteral("mnuwinsub(3)") << QStringLiteral("바둑판식배열") << true;
    QTest::newRow("mnuwinsub(4)") << QStringLiteral("mnuwinsub(4)") << QStringLiteral("작업업무목록") << true;
    QTest::newRow("mnuend") << QStringLiteral("mnuend") << QStringLiteral("종료") << true;
}

// Several actions may share one object name, so those without a caption are passed over; with more
// than one captioned match the last one is used.
void TestMainWindow::menus()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    QAction* action = nullptr;
    for (QAction* candidate : m_main->findChildren<QAction*>(name)) {
        if (!candidate->text().isEmpty())
            action = candidate;
    }
    QVERIFY2(action, qPrintable(name));
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->isEnabled(), enabled);
}

// Goes through the real menu action rather than the handler, so the connection between the two is
// tested as well.
void TestMainWindow::openingTwiceKeepsOneInstance()
{
    m_main->findChild<QAction*>(QStringLiteral("mnusub02(0)"))->trigger();
    AllCommandsScreen* first = allScreen();
    QVERIFY(first);
    QCOMPARE(m_main->ActiveForm(), first);
    QVERIFY(first->SubWindow()->isMaximized());
    QCOMPARE(first->activations, 1);
    // Pointer 0 is the normal one, so opening a screen must not leave a busy pointer behind.
    QCOMPARE(platform::MousePointer(), 0);

    // A second trigger must find the open screen by name. The same pointer and a single sub-window
    // show that it was neither duplicated nor replaced.
    m_main->findChild<QAction*>(QStringLiteral("mnusub02(0)"))->trigger();
    QCOMPARE(m_main->MdiArea()->subWindowList().size(), 1);
    QCOMPARE(allScreen(), first);
    QCOMPARE(m_main->ActiveForm(), first);
    // Already active: no second activation.
    QCOMPARE(first->activations, 1);
}

// Both handlers have no screen to open, and they must return quietly: no box, no empty sub-window,
// no change of display and no busy pointer left.
void TestMainWindow::menuWithoutScreenDoesNothing()
{
    platform::ScriptedResponder boxes;
    m_main->mnusub03_Click(1); // FCFI0302 has no factory here
    m_main->mnusub01_Click(3);
    QVERIFY(m_main->MdiArea()->subWindowList().isEmpty());
    QVERIFY(boxes.boxes().empty());
    QCOMPARE(m_main->StsBar()->PanelText(4), QStringLiteral("FYFMAIN"));
    QCOMPARE(platform::MousePointer(), 0);
}

// The order of events matters here. Closing the active screen first writes the main window's
// display and then activates the remaining screen, which writes its own over it. In the reverse
// order the status bar would name the main window while a screen is still open.
void TestMainWindow::closingOneOfTwo()
{
    m_main->mnusub02_Click(0); // all commands, nothing greyed
    m_main->mnusub01_Click(0); // grid screen, greys 1..5 and 8..9
    AllCommandsScreen* all = allScreen();
    GridScreen* grid = gridScreen();
    QCOMPARE(m_main->ActiveForm(), grid);
    QCOMPARE(m_main->StsBar()->PanelText(4), QStringLiteral("FCFI0101"));
    QCOMPARE(m_main->StsBar()->PanelText(1), QStringLiteral("업무분류정보 화면 입니다."));
    QCOMPARE(m_main->SpnTitle()->text(), QStringLiteral("업무분류정보"));
    // A screen's title uses 14 points and the main window's own title 16, so the size must change
    // along with the text in both directions.
    QCOMPARE(m_main->SpnTitle()->font().pointSize(), 14);
    // What is left after greying 1 to 5 and 8 to 9 is query (0), insert (6), save (7) and exit
    // (10).
    for (int i = 0; i <= 10; ++i)
        QCOMPARE(m_main->MyToolBar1()->BtnEnabled(i), i == 0 || i == 6 || i == 7 || i == 10);

    // The count is taken first so that the check below proves exactly one new activation, however
    // many happened while the two screens were opened.
    const qsizetype before = all->activationStarts.size();
    grid->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!gridScreen());
    // The closing wrote the main window's display before the other screen's activation ran.
    QCOMPARE(all->activationStarts.size(), before + 1);
    // The entry was recorded when the activation began, so it still shows the main window's name.
    // Looking at the status bar now would be too late, as the screen has overwritten it.
    QCOMPARE(all->activationStarts.last(), QStringLiteral("FYFMAIN-0"));
    // Then the remaining screen wrote its own display and button states.
    QCOMPARE(m_main->ActiveForm(), all);
    QCOMPARE(m_main->StsBar()->PanelText(4), QStringLiteral("FCFI0201"));
    QCOMPARE(m_main->StsBar()->PanelText(1), QStringLiteral("사용업체정보 화면 입니다."));
    QCOMPARE(m_main->StsBar()->PanelText(3), QStringLiteral("관리자"));
    // The grid screen had greyed seven buttons; the activation of the remaining screen must turn
    // them on again and not inherit them.
    for (int i = 0; i <= 10; ++i)
        QVERIFY(m_main->MyToolBar1()->BtnEnabled(i));

    // Closing the last one leaves the main window's display.
    all->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_main->StsBar()->PanelText(4), QStringLiteral("FYFMAIN"));
    QCOMPARE(m_main->StsBar()->PanelText(1), QStringLiteral("기준정보 시스템 화면 입니다."));
    QCOMPARE(m_main->SpnTitle()->text(), QStringLiteral("기준정보 시스템"));
    QCOMPARE(m_main->SpnTitle()->font().pointSize(), 16);
    // With no screen open the commands 0 to 9 have no target and are off. Exit stays on, because
    // it still closes the main window.
    for (int i = 0; i <= 9; ++i)
        QVERIFY(!m_main->MyToolBar1()->BtnEnabled(i));
    QVERIFY(m_main->MyToolBar1()->BtnEnabled(10));
}

// The counterpart of openingTwiceKeepsOneInstance(): here the screen lies behind another one, so
// choosing its menu again does activate it, and the count goes from 1 to 2.
void TestMainWindow::reopeningBringsToFront()
{
    m_main->mnusub02_Click(0);
    m_main->mnusub01_Click(0);
    AllCommandsScreen* all = allScreen();
    QCOMPARE(all->activations, 1);
    m_main->mnusub02_Click(0);
    QCOMPARE(m_main->MdiArea()->subWindowList().size(), 2);
    QCOMPARE(m_main->ActiveForm(), all);
    QCOMPARE(all->activations, 2);
    QCOMPARE(m_main->StsBar()->PanelText(4), QStringLiteral("FCFI0201"));
}

// The journal lives in the test and not in the screen, because the screen's own record is gone
// once it is deleted.
void TestMainWindow::shutdownClosesEveryScreen()
{
    QStringList journal;
    m_main->mnusub02_Click(0);
    allScreen()->journal = &journal;
    m_main->mnusub01_Click(0);
    // Brings FCFI0201 to the front again, so that the shutdown has to close one active screen and
    // one lying behind it.
    m_main->mnusub02_Click(0);
    QPointer<AllCommandsScreen> all = allScreen();

    platform::ScriptedResponder boxes;
    m_main->findChild<QAction*>(QStringLiteral("mnuend"))->trigger();
    QVERIFY(!m_main->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_main->MdiArea()->subWindowList().isEmpty());
    QVERIFY(!all);
    // One entry shows that Data_Exit ran, and ran only once, although the screen was closed by the
    // main window and not by its own command.
    QCOMPARE(journal, QStringList{QStringLiteral("FCFI0201:Data_Exit")});
    QVERIFY(boxes.boxes().empty());
    QCOMPARE(m_main->StsBar()->PanelText(4), QStringLiteral("FYFMAIN"));
}

// Closing from the window frame never passes the dispatcher, yet Data_Exit must still run once and
// the display must return to the main window.
void TestMainWindow::screenCloseBox()
{
    QStringList journal;
    m_main->mnusub02_Click(0);
    AllCommandsScreen* all = allScreen();
    all->journal = &journal;
    // The sub-window's own close box runs the same protocol.
    all->SubWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(journal, QStringList{QStringLiteral("FCFI0201:Data_Exit")});
    QCOMPARE(m_main->StsBar()->PanelText(4), QStringLiteral("FYFMAIN"));
    QVERIFY(m_main->MdiArea()->subWindowList().isEmpty());
}

// Opens the first count test screens (FCFI0201, FCFI0101, FCFI0105) in that order.
static QList<QMdiSubWindow*> openScreens(FYFMAIN* main, int count)
{
    main->mnusub02_Click(0);
    if (count > 1)
        main->mnusub01_Click(0);
    if (count > 2)
        main->mnusub01_Click(4);
    return main->MdiArea()->subWindowList(QMdiArea::CreationOrder);
}

void TestMainWindow::arrange_data()
{
    QTest::addColumn<int>("screens");
    QTest::addColumn<int>("item"); // mnuwinsub index
    QTest::addColumn<QSize>("window");
    for (int n : {2, 3}) {
        const QByteArray tag = QByteArray::number(n) + " screens";
        QTest::newRow(tag + ", side by side") << n << 0 << QSize(1400, 900);
        QTest::newRow(tag + ", one above the other") << n << 1 << QSize(1400, 900);
        QTest::newRow(tag + ", cascade") << n << 2 << QSize(1400, 900);
        QTest::newRow(tag + ", cascade, window before maximising") << n << 2 << QSize(1066, 666);
    }
}

// Tiling shares the workspace between the screens; cascading shows each at its client area,
// offset, and never beyond the workspace (a screen cut by its edge scrolls instead).
void TestMainWindow::arrange()
{
    QFETCH(int, screens);
    QFETCH(int, item);
    QFETCH(QSize, window);
    m_main->resize(window);
    QTest::qWait(0);
    const QList<QMdiSubWindow*> subs = openScreens(m_main, screens);
    QCOMPARE(subs.size(), screens);
    const QRect area = m_main->MdiArea()->viewport()->rect();

    m_main->mnuwinsub_Click(item);
    QCOMPARE(platform::MousePointer(), 0);
    QCoreApplication::processEvents(); // the windows' layouts
    for (int i = 0; i < screens; ++i) {
        QMdiSubWindow* sub = subs.at(i);
        QVERIFY(!sub->isMaximized());
        QVERIFY(sub->isVisible());
        QVERIFY2(area.contains(sub->geometry()), qPrintable(QStringLiteral("%1").arg(i)));
        // The screen keeps its client area at least; where its window is smaller it scrolls.
        ScreenForm* screen = ScreenForm::fnScreen_Of(sub);
        QVERIFY(screen);
        const QSize shown = screen->Frame()->viewport()->size();
        QCOMPARE(screen->size(), ScreenForm::ClientSize().expandedTo(shown));
        QCOMPARE(screen->Frame()->horizontalScrollBar()->isVisible(),
                 shown.width() < ScreenForm::ClientSize().width());
        QCOMPARE(screen->Frame()->verticalScrollBar()->isVisible(),
                 shown.height() < ScreenForm::ClientSize().height());
        if (item == 0) {
            const int left = area.width() * i / screens;
            QCOMPARE(sub->geometry(), QRect(left, 0, area.width() * (i + 1) / screens - left, area.height()));
        } else if (item == 1) {
            const int top = area.height() * i / screens;
            QCOMPARE(sub->geometry(), QRect(0, top, area.width(), area.height() * (i + 1) / screens - top));
        }
    }
    if (item != 2)
        return;
    // Cascaded: stepped down and right in the order they were stacked, the active screen on top.
    const QList<QMdiSubWindow*> stack = m_main->MdiArea()->subWindowList(QMdiArea::StackingOrder);
    for (int i = 1; i < screens; ++i) {
        QVERIFY(stack.at(i)->x() > stack.at(i - 1)->x());
        QVERIFY(stack.at(i)->y() > stack.at(i - 1)->y());
        // At least a title bar apart, so every title stays readable.
        QVERIFY(stack.at(i)->y() - stack.at(i - 1)->y() >= 15);
    }
    QCOMPARE(stack.last(), m_main->MdiArea()->activeSubWindow());
    for (QMdiSubWindow* sub : subs) {
        ScreenForm* screen = ScreenForm::fnScreen_Of(sub);
        QVERIFY(screen);
        if (window.height() >= 900) {
            // Room for it: the screen shows its whole client area.
            QCOMPARE(screen->size(), ScreenForm::ClientSize());
            QCOMPARE(screen->Frame()->viewport()->size(), ScreenForm::ClientSize());
        } else {
            // Cut by the workspace: kept inside it, never shrunk below the client area.
            QCOMPARE(sub->geometry().bottom(), area.bottom());
            QCOMPARE(screen->size(), ScreenForm::ClientSize());
            QVERIFY(screen->Frame()->viewport()->height() < ScreenForm::ClientSize().height());
        }
    }
}

// After an arrangement a screen maximised again stays so while the user moves between screens;
// restored, it comes back at its normal size.
void TestMainWindow::maximisedAfterArranging()
{
    const QList<QMdiSubWindow*> subs = openScreens(m_main, 3);
    m_main->mnuwinsub_Click(2);
    subs[0]->showMaximized();
    m_main->MdiArea()->setActiveSubWindow(subs[0]);
    QTest::qWait(0);
    m_main->mnusub01_Click(0); // brings FCFI0101 to the front
    m_main->mnusub02_Click(0); // and FCFI0201 back
    QTest::qWait(0);
    ScreenForm* first = ScreenForm::fnScreen_Of(subs[0]);
    QCOMPARE(m_main->ActiveForm(), first);
    QVERIFY(subs[0]->isMaximized());
    QCOMPARE(first->size(), first->Frame()->viewport()->size());
    subs[0]->showNormal();
    QCOMPARE(first->size(), ScreenForm::ClientSize());
}

void TestMainWindow::minimisedIcons()
{
    const QList<QMdiSubWindow*> subs = openScreens(m_main, 2);
    const QRect area = m_main->MdiArea()->viewport()->rect();
    m_main->mnuwinsub_Click(0);
    subs[0]->showMinimized();
    subs[1]->showMinimized();
    m_main->mnuwinsub_Click(3); // icons in a row at the bottom
    QCOMPARE(subs[0]->geometry().bottom(), area.bottom());
    QCOMPARE(subs[1]->geometry().left(), subs[0]->geometry().right() + 1);
    QCOMPARE(platform::MousePointer(), 0);
}

void TestMainWindow::windowList()
{
    m_main->mnusub02_Click(0);
    m_main->mnusub01_Click(0);
    auto* list = m_main->findChild<QMenu*>(QStringLiteral("mnuwinsub(4)"));
    QVERIFY(list);
    // The list is filled when the menu is about to show, so the signal is emitted by hand instead
    // of popping up a menu.
    emit list->aboutToShow();
    QCOMPARE(list->actions().size(), 2);
    QCOMPARE(list->actions().at(0)->text(), QStringLiteral("사용업체정보"));
    QVERIFY(!list->actions().at(0)->isChecked());
    // The check mark follows the active screen, not the position: FCFI0101 was opened last and is
    // therefore active.
    QVERIFY(list->actions().at(1)->isChecked());
    list->actions().at(0)->trigger();
    QCOMPARE(m_main->ActiveForm(), allScreen());
}

// Tries a narrow and a wide window, since the logo has to move with the toolbar's right edge while
// keeping its own size.
void TestMainWindow::logoKeepsToRightEnd()
{
    for (int width : {1000, 1400}) {
        m_main->showNormal();
        m_main->resize(width, 700);
        // The toolbar is laid out by events after the resize, so the test waits for its width
        // before it measures the logo.
        QTRY_COMPARE(m_main->MyToolBar1()->width(), m_main->width());
        QLabel* picture = m_main->PicBackImg();
        // The gap is the number of columns to the right of the picture. With a toolbar 1000 wide
        // and a picture whose last column is 983, it is 1000 - 983 - 1 = 16, inside the allowed 12
        // to 24.
        QTRY_COMPARE(m_main->MyToolBar1()->width() - picture->geometry().right() - 1 >= 12, true);
        QVERIFY(m_main->MyToolBar1()->width() - picture->geometry().right() - 1 <= 24);
        QCOMPARE(picture->size(), QSize(301, 35));
        QCOMPARE(m_main->SpnTitle()->parentWidget(), picture);
    }
}

// The rows cover the edges of the 12-hour clock: hour 13 is shown as 01, while hours 0 and 12 are
// both shown as 12 and differ only in the last field. Month, day and hour keep their leading
// zeros.
void TestMainWindow::clockText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("text");
    const QDate day(2024, 3, 7);
    QTest::newRow("afternoon, C") << QStringLiteral("C") << QDateTime(day, QTime(13, 5, 9))
                                  << QStringLiteral("2024/03/07  01:05:09  PM");
    QTest::newRow("midnight is 12 AM") << QStringLiteral("C") << QDateTime(day, QTime(0, 0, 1))
                                       << QStringLiteral("2024/03/07  12:00:01  AM");
    QTest::newRow("noon is 12 PM") << QStringLiteral("C") << QDateTime(day, QTime(12, 30, 0))
                                   << QStringLiteral("2024/03/07  12:30:00  PM");
    // The separators are written out, but the afternoon text is asked from QLocale, so the row
    // follows the locale data of the Qt in use.
    QTest::newRow("German separators")
        << QStringLiteral("de_DE") << QDateTime(day, QTime(23, 59, 59))
        << QStringLiteral("2024.03.07  11:59:59  ") + QLocale(QStringLiteral("de_DE")).pmText();
    QTest::newRow("Korean texts") << QStringLiteral("ko_KR") << QDateTime(day, QTime(9, 1, 2))
                                  << QStringLiteral("2024. 03. 07  09:01:02  오전");
}

// The time and the locale are passed in, so the result depends neither on the machine's clock nor
// on its language settings.
void TestMainWindow::clockText()
{
    QFETCH(QString, locale);
    QFETCH(QDateTime, now);
    QFETCH(QString, text);
    QCOMPARE(FYFMAIN::fnClock_Text(now, QLocale(locale)), text);
}

// The clock's text must not be cut at the panel's design width: its last field is the
// before/after-noon text.
void TestMainWindow::clockPanelShowsWholeText()
{
    StatusBar* bar = m_main->StsBar();
    auto* panel5 = bar->findChild<QLabel*>(QStringLiteral("Panel5"));
    QVERIFY(panel5);
    bar->SetPanelText(5, QStringLiteral("2024/03/07  01:05:09  PM"));
    // Compares the room inside the label's frame with the width of the text in its current font,
    // so the check holds on machines with different fonts.
    QVERIFY(panel5->contentsRect().width() >= panel5->fontMetrics().horizontalAdvance(panel5->text()));
    // A short text gives the panel its design width back.
    bar->SetPanelText(5, QStringLiteral("x"));
    // The width goes through the same twips conversion as the layout, so no pixel count is tied to
    // one screen resolution.
    QCOMPARE(panel5->width(), twips::px(2120));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
