// The small utilities of the windows: the popup menu driven with real keys and clicks, the tool
// tip's settings and its window, and the byte queue's ring.
#include "platform/RuntimeError.h"
#include "windows/PopupMenu.h"
#include "windows/ToolTip.h"
#include "windows/vbQueue.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidgetAction>

#include <functional>
#include <memory>

namespace {

// Runs act on the popup menu once it is open (the menu loop is modal).
void whenMenuOpen(std::function<void(QMenu&)> act)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        act(*menu);
    });
    poll->start();
}

QAction* actionText(QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

void clickAction(QMenu& menu, QAction* action)
{
    QVERIFY(action);
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
}

// What an open menu holds: entries as their texts, "-" for separators, "[title]" for the title.
QStringList menuContent(QMenu& menu)
{
    QStringList out;
    for (QAction* action : menu.actions()) {
        if (auto* heading = qobject_cast<QWidgetAction*>(action))
            out << QLatin1Char('[') + qobject_cast<QLabel*>(heading->defaultWidget())->text() +
                       QLatin1Char(']');
        else if (action->isSeparator())
            out << QStringLiteral("-");
        else
            out << action->text();
    }
    return out;
}

} // namespace

class TestUtilities : public QObject
{
    Q_OBJECT

private slots:
    // Items by index with separators for "-", the title entry and its separator ahead of them.
    void popupChoices_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("choose");
        QTest::addColumn<QStringList>("content");
        QTest::addColumn<long>("result");
        const QStringList plain{QStringLiteral("A"), QStringLiteral("-"), QStringLiteral("B")};
        QStringList titled{QStringLiteral("[ 메뉴 ]"), QStringLiteral("-")};
        titled += plain;
        QTest::newRow("A") << QString() << QStringLiteral("A") << plain << 1L;
        QTest::newRow("B after the separator") << QString() << QStringLiteral("B") << plain << 3L;
        QTest::newRow("blank title is no title")
            << QStringLiteral("   ") << QStringLiteral("B") << plain << 3L;
        QTest::newRow("with a title") << QStringLiteral(" 메뉴 ") << QStringLiteral("B") << titled << 3L;
        QTest::newRow("with a title, A") << QStringLiteral(" 메뉴 ") << QStringLiteral("A") << titled << 1L;
    }

    void popupChoices()
    {
        QFETCH(QString, title);
        QFETCH(QString, choose);
        QFETCH(QStringList, content);
        QFETCH(long, result);
        QStringList seen;
        whenMenuOpen([&](QMenu& menu) {
            seen = menuContent(menu);
            clickAction(menu, actionText(menu, choose));
        });
        PopupMenu popup;
        QCOMPARE(popup.CreatPopup({QStringLiteral("A"), QStringLiteral(" - "), QStringLiteral("B")},
                                  {true, true, true}, {false, false, false}, title, 100, 80),
                 result);
        QCOMPARE(seen, content);
    }

    // Every separator the caller places is drawn: leading, side by side and trailing ones, and one
    // right after the title's own.
    void popupKeepsEverySeparator_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("separators");
        QTest::newRow("no title") << QString() << 4;
        QTest::newRow("with a title") << QStringLiteral("메뉴") << 5;
    }

    void popupKeepsEverySeparator()
    {
        QFETCH(QString, title);
        QFETCH(int, separators);
        int drawn = -1;
        whenMenuOpen([&](QMenu& menu) {
            drawn = 0;
            for (QAction* action : menu.actions())
                if (action->isSeparator() && !menu.actionGeometry(action).isEmpty())
                    ++drawn;
            QTest::keyClick(&menu, Qt::Key_Escape);
        });
        PopupMenu popup;
        const QStringList items{QStringLiteral("-"), QStringLiteral("A"), QStringLiteral("-"),
                                QStringLiteral("-"), QStringLiteral("B"), QStringLiteral("-")};
        QCOMPARE(popup.CreatPopup(items, QList<bool>(6, true), QList<bool>(6, false), title, 100, 80), 0L);
        QCOMPARE(drawn, separators);
    }

    // Greyed entries and the title cannot be chosen; the menu stays open until Escape, a click
    // outside, or a real choice.
    void popupGreyedCheckedAndDismissed_data()
    {
        QTest::addColumn<QString>("dismiss");
        QTest::newRow("escape") << QStringLiteral("escape");
        QTest::newRow("click outside") << QStringLiteral("outside");
    }

    void popupGreyedCheckedAndDismissed()
    {
        QFETCH(QString, dismiss);
        bool greyed = false, checkedShown = false, uncheckedPlain = false, stayedOpen = false;
        whenMenuOpen([&](QMenu& menu) {
            QAction* off = actionText(menu, QStringLiteral("끄기"));
            QAction* on = actionText(menu, QStringLiteral("켜기"));
            greyed = off && !off->isEnabled();
            checkedShown = on && on->isEnabled() && on->isCheckable() && on->isChecked();
            uncheckedPlain = !actionText(menu, QStringLiteral("보통"))->isChecked();
            clickAction(menu, off);
            QTest::mouseClick(&menu, Qt::LeftButton, {},
                              menu.actions().first()->isSeparator()
                                  ? QPoint(5, 5)
                                  : menu.actionGeometry(menu.actions().first()).center());
            QTest::qWait(20);
            stayedOpen = menu.isVisible();
            if (dismiss == QLatin1String("escape"))
                QTest::keyClick(&menu, Qt::Key_Escape);
            else
                QTest::mouseClick(&menu, Qt::LeftButton, {}, QPoint(-30, -30));
        });
        PopupMenu popup;
        const long chosen =
            popup.CreatPopup({QStringLiteral("끄기"), QStringLiteral("켜기"), QStringLiteral("보통")},
                             {false, true, true}, {false, true, false}, QStringLiteral("제목"), 50, 50);
        QCOMPARE(chosen, 0L);
        QVERIFY(greyed);
        QVERIFY(checkedShown);
        QVERIFY(uncheckedPlain);
        QVERIFY(stayedOpen);
    }

    // Keys choose as well: Down twice past the separator, then Return.
    void popupByKeys()
    {
        whenMenuOpen([](QMenu& menu) {
            QTest::keyClick(&menu, Qt::Key_Down);
            QTest::keyClick(&menu, Qt::Key_Down);
            QTest::keyClick(&menu, Qt::Key_Return);
        });
        PopupMenu popup;
        QCOMPARE(popup.CreatPopup({QStringLiteral("A"), QStringLiteral("-"), QStringLiteral("B")},
                                  {true, true, true}, {false, false, false}, QString(), 60, 60),
                 3L);
    }

    // x or y of -1 opens the menu at the pointer; otherwise at (x, y).
    void popupPosition_data()
    {
        QTest::addColumn<long>("x");
        QTest::addColumn<long>("y");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("x -1") << -1L << 400L << QPoint(210, 170);
        QTest::newRow("y -1") << 30L << -1L << QPoint(210, 170);
        QTest::newRow("given") << 120L << 90L << QPoint(120, 90);
    }

    void popupPosition()
    {
        QFETCH(long, x);
        QFETCH(long, y);
        QFETCH(QPoint, expected);
        QCursor::setPos(210, 170);
        QPoint at;
        whenMenuOpen([&](QMenu& menu) {
            at = menu.pos();
            QTest::keyClick(&menu, Qt::Key_Escape);
        });
        PopupMenu popup;
        QCOMPARE(popup.CreatPopup({QStringLiteral("A")}, {true}, {false}, QString(), x, y), 0L);
        QCOMPARE(at, expected);
    }

    // Flags shorter than the items are the caller's error, and no menu opens.
    void popupShortFlags()
    {
        PopupMenu popup;
        QVERIFY_THROWS_EXCEPTION(RuntimeError, popup.CreatPopup({QStringLiteral("A"), QStringLiteral("B")},
                                                                {true}, {false, false}, QString(), 10, 10));
        QVERIFY(!QApplication::activePopupWidget());
    }

    // The tip text set before Create is shown once it has run; set afterwards it updates the
    // shown text. Style and Centered take effect at Create.
    void toolTipText()
    {
        QWidget parent;
        parent.resize(200, 40);
        ToolTip tip;
        tip.setStyle(1);
        tip.setCentered(true);
        tip.setParentControl(&parent);
        tip.setTipText(QStringLiteral("먼저"));
        QVERIFY(!tip.Window());
        tip.Create();
        QVERIFY(tip.Window());
        QCOMPARE(tip.Window()->Text(), QStringLiteral("먼저"));
        QVERIFY(tip.Window()->Balloon());
        QVERIFY(tip.Window()->Centred());
        QCOMPARE(tip.Window()->Owner(), &parent);
        tip.setTipText(QStringLiteral("나중"));
        QCOMPARE(tip.TipText(), QStringLiteral("나중"));
        QCOMPARE(tip.Window()->Text(), QStringLiteral("나중"));
        tip.setStyle(0);
        QVERIFY(tip.Window()->Balloon()); // only at the next Create
        tip.Create();
        QVERIFY(!tip.Window()->Balloon());
        QCOMPARE(tip.Window()->Text(), QStringLiteral("나중"));
    }

    // A title with icon 0 is shown by Create; a later title with icon 0 is not sent, a later
    // icon with the title is.
    void toolTipTitleAndIcon()
    {
        QWidget parent;
        ToolTip tip;
        tip.setParentControl(&parent);
        tip.setTitle(QStringLiteral("도움말"));
        tip.Create();
        QCOMPARE(tip.Window()->ShownTitle(), QStringLiteral("도움말"));
        QCOMPARE(tip.Window()->ShownIcon(), 0);
        tip.setTitle(QStringLiteral("바뀐 제목"));
        QCOMPARE(tip.Title(), QStringLiteral("바뀐 제목"));
        QCOMPARE(tip.Window()->ShownTitle(), QStringLiteral("도움말"));
        tip.setIcon(2);
        QCOMPARE(tip.Window()->ShownTitle(), QStringLiteral("바뀐 제목"));
        QCOMPARE(tip.Window()->ShownIcon(), 2);
        tip.setTitle(QString()); // an empty title is not sent
        QCOMPARE(tip.Window()->ShownTitle(), QStringLiteral("바뀐 제목"));
    }

    // Colours: Create sends only the ones that are not 0; setters send with a window.
    void toolTipColours()
    {
        QWidget parent;
        ToolTip tip;
        tip.setParentControl(&parent);
        tip.setBackColor(0x00C0FFFF);
        tip.Create();
        QCOMPARE(tip.Window()->BackColour(), QColor(0xFF, 0xFF, 0xC0));
        QCOMPARE(tip.Window()->TextColour(), parent.palette().color(QPalette::ToolTipText));
        tip.setForeColor(0x000000FF);
        QCOMPARE(tip.ForeColor(), 0x000000FFL);
        QCOMPARE(tip.Window()->TextColour(), QColor(0xFF, 0, 0));
    }

    // Without a parent there is no window, and setters send nothing; the window goes with the
    // object, and a parent destroyed first takes its tip with it.
    void toolTipWindowLifetime()
    {
        {
            ToolTip tip;
            tip.setTitle(QStringLiteral("제목"));
            tip.setIcon(1);
            tip.Create();
            QVERIFY(!tip.Window());
            tip.setTipText(QStringLiteral("글"));
            tip.setForeColor(0xFF);
            QVERIFY(!tip.Window());
            QCOMPARE(tip.TipText(), QStringLiteral("글"));
        }
        QWidget parent;
        QPointer<ToolTipWindow> window;
        {
            ToolTip tip;
            tip.setParentControl(&parent);
            tip.Create();
            window = tip.Window();
            QVERIFY(window);
            tip.Create(); // the first window is destroyed, a new one made
            QVERIFY(!window);
            window = tip.Window();
        }
        QVERIFY(!window);
        auto* owner = new QWidget;
        ToolTip orphan;
        orphan.setParentControl(owner);
        orphan.Create();
        delete owner;
        QVERIFY(!orphan.Window());
        orphan.setTipText(QStringLiteral("아무 일 없음"));
    }

    // The tip appears when the pointer rests on its control, centred below it or below the
    // pointer, and goes when the pointer leaves.
    void toolTipShowsOnHover_data()
    {
        QTest::addColumn<long>("style");
        QTest::addColumn<bool>("centred");
        QTest::newRow("rectangle, centred") << 0L << true;
        QTest::newRow("balloon, centred") << 1L << true;
        QTest::newRow("rectangle, at the pointer") << 0L << false;
    }

    void toolTipShowsOnHover()
    {
        QFETCH(long, style);
        QFETCH(bool, centred);
        QWidget top;
        top.resize(400, 300);
        auto* button = new QPushButton(QStringLiteral("저장"), &top);
        button->setGeometry(100, 100, 120, 30);
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        ToolTip tip;
        tip.setParentControl(button);
        tip.setStyle(style);
        tip.setCentered(centred);
        tip.setTipText(QStringLiteral("자료를 저장합니다."));
        tip.Create();
        QTest::mouseMove(&top, QPoint(10, 10));
        QTest::mouseMove(button, QPoint(20, 10));
        QTRY_VERIFY(tip.Window()->isVisible());
        const QPoint expected =
            centred ? button->mapToGlobal(QPoint(60, 30)) - QPoint(tip.Window()->width() / 2, 0)
                    : button->mapToGlobal(QPoint(20, 10)) + QPoint(0, 20);
        QCOMPARE(tip.Window()->pos(), expected);
        QTest::mouseMove(&top, QPoint(10, 10));
        QTRY_VERIFY(!tip.Window()->isVisible());
    }

    // The ring holds 1023 bytes; the 1024th is refused and the size stays.
    void queueFullThenOrder()
    {
        vbQueue q;
        QCOMPARE(q.QueueSize(), 0);
        for (int i = 0; i < 1023; ++i)
            QVERIFY(q.PutByte(std::uint8_t(i * 7)));
        QCOMPARE(q.QueueSize(), 1023);
        QVERIFY(!q.PutByte(99));
        QCOMPARE(q.QueueSize(), 1023);
        std::uint8_t b = 0;
        for (int i = 0; i < 1023; ++i) {
            QVERIFY(q.GetByte(b));
            QCOMPARE(b, std::uint8_t(i * 7));
        }
        QCOMPARE(q.QueueSize(), 0);
        b = 42;
        QVERIFY(!q.GetByte(b));
        QCOMPARE(b, std::uint8_t(0));
    }

    // Putting and getting across position 1023 wraps to 0, with the order and size kept; Clear
    // empties.
    void queueWraps()
    {
        vbQueue q;
        std::uint8_t b = 0;
        for (int i = 0; i < 1000; ++i) {
            QVERIFY(q.PutByte(1));
            QVERIFY(q.GetByte(b));
        }
        QCOMPARE(q.QueueSize(), 0);
        for (int i = 0; i < 100; ++i)
            QVERIFY(q.PutByte(std::uint8_t(i)));
        QCOMPARE(q.QueueSize(), 100);
        for (int i = 0; i < 100; ++i) {
            QVERIFY(q.GetByte(b));
            QCOMPARE(b, std::uint8_t(i));
        }
        // Full again across the wrap.
        for (int i = 0; i < 1023; ++i)
            QVERIFY(q.PutByte(std::uint8_t(255 - i % 256)));
        QVERIFY(!q.PutByte(0));
        QVERIFY(q.GetByte(b));
        QCOMPARE(b, std::uint8_t(255));
        QVERIFY(q.PutByte(5));
        QCOMPARE(q.QueueSize(), 1023);
        q.Clear();
        QCOMPARE(q.QueueSize(), 0);
        QVERIFY(!q.GetByte(b));
    }
};

QTEST_MAIN(TestUtilities)
#include "tst_utilities.moc"
