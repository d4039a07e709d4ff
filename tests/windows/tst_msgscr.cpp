// The message window: its layout in twips, the results of the buttons pressed with real clicks
// and keys, the default button's focus and the pointer's glide, the wait and progress windows
// with their updates, and the calls that fail.
#include "core/FYFMAIN.h"
#include "core/Globals.h"
#include "platform/ModalService.h"
#include "windows/FrmMsgScr.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString lines(int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << QStringLiteral("줄 %1").arg(i);
    return out.join(kCrLf);
}

FrmMsgScr& asMsgScr(QDialog& dialog)
{
    return *qobject_cast<FrmMsgScr*>(&dialog);
}

// Where the pointer must end on a button placed at (left, top) in twips.
QPoint glideTarget(const QWidget& form, int left, int top)
{
    const int x = int(std::lround((left + 1335 / 100.0 * 87) / 15));
    const int y = int(std::lround((top + 435 / 100.0 * 60) / 15));
    return form.mapToGlobal(QPoint(x, y));
}

void clickButton(FrmMsgScr& form, int index)
{
    QAbstractButton* button = form.cmdCLOSE(index);
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

} // namespace

class TestMsgScr : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FYFMAIN> m_main;

    bool windowGone()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Unloading destroys the window, which the main window owned.
        return gfrmMsgScr() == nullptr && m_main->findChildren<FrmMsgScr*>().isEmpty();
    }

private slots:
    void initTestCase()
    {
        m_main = std::make_unique<FYFMAIN>();
        gfrmMain = m_main.get();
        m_main->setGeometry(40, 30, 1100, 760);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    }

    void cleanupTestCase()
    {
        fnMsgScr_Show(1, 0, 0, {}, {}, 0, 0, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gfrmMain = nullptr;
        m_main.reset();
    }

    void cleanup()
    {
        fnMsgScr_Show(1, 0, 0, {}, {}, 0, 0, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(gfrmMsgScr() == nullptr);
    }

    // The text height and with it the window height follow the number of lines; labels stand
    // 270 twips apart from 750.
    void layoutByLines_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<int>("textHeight");
        QTest::newRow("one line") << 1 << 1 << 1140;
        QTest::newRow("three lines keep the minimum") << 1 << 3 << 1140;
        QTest::newRow("five lines") << 1 << 5 << 1140;
        QTest::newRow("six lines grow by 270") << 1 << 6 << 1410;
        QTest::newRow("question, two lines") << 3 << 2 << 1140;
        QTest::newRow("progress, one line") << 4 << 1 << 1140;
        QTest::newRow("progress, three lines") << 4 << 3 << 1410;
        QTest::newRow("wait window, seven lines") << 0 << 7 << 1680;
    }

    void layoutByLines()
    {
        QFETCH(int, style);
        QFETCH(int, lineCount);
        QFETCH(int, textHeight);
        FrmMsgScr form;
        form.sbContent_Set(style, 1, QStringLiteral("제목"), lines(lineCount));
        form.sbForm_InitPosition(style);

        QCOMPARE(form.lblTextCount(), lineCount);
        for (int i = 0; i < lineCount; ++i) {
            QCOMPARE(form.TwipsRect(QStringLiteral("lblText(%1)").arg(i)).topLeft(),
                     QPoint(1290, 750 + 270 * i));
            QCOMPARE(form.lblText(i)->text(), QStringLiteral("줄 %1").arg(i + 1));
        }
        const int w = 4050; // every test line is narrower than the minimum
        const int h = textHeight;
        const int fw = w + 1400, fh = h + 1200, tw = w + 120, th = h + 240;
        QCOMPARE(form.TwipsRect(QStringLiteral("FrmMsgScr")).size(),
                 QSize(fw + 300 + 90, 240 + fh + 750 + 480));
        QCOMPARE(form.TwipsRect(QStringLiteral("picProgr")), QRect(1290, h + 480, w, 390));
        QCOMPARE(form.TwipsRect(QStringLiteral("imgProgr(1)")), QRect(30, 0, w - 60, 390));
        QCOMPARE(form.TwipsRect(QStringLiteral("imgProgr(2)")).left(), w - 30);
        QCOMPARE(form.TwipsRect(QStringLiteral("shpProgr")), QRect(30, 0, w - 30, 390));
        QCOMPARE(form.TwipsRect(QStringLiteral("lblProgr")).top(), h + 240);
        QCOMPARE(form.TwipsRect(QStringLiteral("imgFrmBack_Mid(1)")), QRect(150, 240, fw, fh));
        QCOMPARE(form.TwipsRect(QStringLiteral("imgFrmBack_Btm(2)")).topLeft(), QPoint(fw + 150, fh + 240));
        QCOMPARE(form.TwipsRect(QStringLiteral("imgTxtBack_Mid(1)")), QRect(1230, 690, tw, th));
        QCOMPARE(form.TwipsRect(QStringLiteral("imgTxtBack_Btm(2)")).topLeft(), QPoint(tw + 1230, th + 690));
        QCOMPARE(form.TwipsRect(QStringLiteral("imgIcon")), QRect(220, 600, 780, 780));
        QCOMPARE(form.TwipsRect(QStringLiteral("imgText")), QRect(90, 1500, 1020, 675));
        QCOMPARE(form.TwipsRect(QStringLiteral("lblTitle")), QRect(1125, 240, tw + 180, 240));
        const QRect infor = form.TwipsRect(QStringLiteral("lblInfor"));
        QCOMPARE(infor.left() + infor.width(), tw + 1230 + 90);
        QCOMPARE(infor.top(), fh + 240 - 285);
        const QRect logo = form.TwipsRect(QStringLiteral("imgBottom"));
        QCOMPARE(logo, QRect(fw + 150 - 825, fh + 240 + 90, 825, 600));

        const bool progress = style == 4;
        QCOMPARE(form.findChild<QWidget*>(QStringLiteral("picProgr"))->isVisibleTo(&form), progress);
        QCOMPARE(form.lblProgr()->isVisibleTo(&form), progress);
        QCOMPARE(form.lblInfor()->text(), style >= 1 && style <= 3
                                              ? QStringLiteral("버튼을 선택하십시오.")
                                              : QStringLiteral("잠시만 기다려 주십시오."));
    }

    // The one button is centred; the pair of style 3 stands about the centre, 300 twips apart.
    void buttonPlaces_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QList<int>>("visible");
        QTest::addColumn<int>("left0");
        QTest::addColumn<int>("left3");
        // inner width 5750: c = round(4415 / 2) = 2208, d = round(667.5 + 150) = 818
        QTest::newRow("OK") << 1 << QList<int>{0} << 2208 << 2208;
        QTest::newRow("close") << 2 << QList<int>{1} << 2208 << 2208;
        QTest::newRow("yes and no") << 3 << QList<int>{2, 3} << 2208 - 818 << 2208 + 818;
        QTest::newRow("wait window has none") << 0 << QList<int>{} << 2208 << 2208;
        QTest::newRow("progress window has none") << 4 << QList<int>{} << 2208 << 2208;
    }

    void buttonPlaces()
    {
        QFETCH(int, style);
        QFETCH(QList<int>, visible);
        QFETCH(int, left0);
        QFETCH(int, left3);
        FrmMsgScr form;
        form.sbContent_Set(style, 2, QStringLiteral("질문"), QStringLiteral("한 줄"));
        form.sbForm_InitPosition(style);
        const int bt = 1140 + 1200 + 240 + 180;
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(form.cmdCLOSE(i)->isVisibleTo(&form), visible.contains(i));
            QCOMPARE(form.TwipsRect(QStringLiteral("cmdCLOSE(%1)").arg(i)),
                     QRect(i == 3 ? left3 : left0, bt, 1335, 435));
        }
        static const char* const faces[4] = {"확 인", "닫 기", "예", "아니오"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(form.cmdCLOSE(i)->text(), QString::fromUtf8(faces[i]));
    }

    // A line wider than the minimum widens the window, both skins and the progress bar by the
    // excess.
    void wideLineWidensEverything()
    {
        FrmMsgScr form;
        const QString wide = QString(70, QLatin1Char('W'));
        form.sbContent_Set(4, 1, QStringLiteral("제목"), QStringLiteral("짧은 줄") + kCrLf + wide);
        form.sbForm_InitPosition(4);
        const int w = form.TwipsRect(QStringLiteral("lblText(1)")).width();
        QVERIFY2(w > 4050, qPrintable(QString::number(w)));
        QCOMPARE(form.TwipsRect(QStringLiteral("FrmMsgScr")).width(), w + 1400 + 300 + 90);
        QCOMPARE(form.TwipsRect(QStringLiteral("imgFrmBack_Top(1)")).width(), w + 1400);
        QCOMPARE(form.TwipsRect(QStringLiteral("imgTxtBack_Top(1)")).width(), w + 120);
        QCOMPARE(form.TwipsRect(QStringLiteral("picProgr")).width(), w);
        QCOMPARE(form.TwipsRect(QStringLiteral("shpProgr")).width(), w - 30);
        // The pixel window follows: its inner area holds the skin.
        QCOMPARE(form.width(), int(std::lround((w + 1400 + 300) / 15.0)));
    }

    // The window centres on the main window, in twips.
    void centresOnMainWindow()
    {
        FrmMsgScr form;
        form.sbContent_Set(1, 1, QStringLiteral("제목"), QStringLiteral("가운데"));
        form.sbForm_InitPosition(1);
        const QRect main = m_main->frameGeometry();
        const QRect own = form.TwipsRect(QStringLiteral("FrmMsgScr"));
        QCOMPARE(own.left(), (main.width() * 15 - own.width()) / 2 + main.left() * 15);
        QCOMPARE(own.top(), (main.height() * 15 - own.height()) / 2 + main.top() * 15);
        QCOMPARE(form.pos(), QPoint(int(std::lround(own.left() / 15.0)), int(std::lround(own.top() / 15.0))));
    }

    // Style 1 with the warning icon: pictures, the orange-brown title, one centred OK button
    // that has the focus and under the pointer; clicking it gives 1.
    void warningNoticeAnsweredWithOK()
    {
        platform::ScriptedResponder responder;
        QCursor::setPos(m_main->mapToGlobal(QPoint(5, 5)));
        bool checked = false;
        responder.queueShownDialog([&](QDialog& dialog) {
            FrmMsgScr& form = asMsgScr(dialog);
            [&] {
                QVERIFY(form.isVisible());
                QVERIFY(form.isModal());
                QCOMPARE(form.property("msgStyle").toInt(), 1);
                QCOMPARE(form.property("msgIcon").toInt(), 3);
                QCOMPARE(form.property("msgTitle").toString(), QStringLiteral("경고"));
                QCOMPARE(form.property("msgText").toString(), QStringLiteral("저장할 수 없습니다."));
                QCOMPARE(form.IconShown(), 3);
                QVERIFY(!form.imgIcon()->pixmap().isNull());
                QCOMPARE(form.imgIcon()->pixmap().size(), QSize(52, 52));
                QCOMPARE(form.imgText()->pixmap().size(), QSize(68, 45));
                QCOMPARE(form.lblTitle()->palette().color(QPalette::WindowText), QColor(0xC0, 0x40, 0x00));
                QCOMPARE(form.lblTitle()->text(), QStringLiteral("경고"));
                QCOMPARE(form.lblText(0)->text(), QStringLiteral("저장할 수 없습니다."));
                QCOMPARE(glMsgDefault, 1);
                QCOMPARE(glMsgResult, -1);
                QTRY_COMPARE(QCursor::pos(), glideTarget(form, 2208, 2760));
                QCOMPARE(form.focusWidget(), form.cmdCLOSE(0));
                clickButton(form, 0);
                checked = true;
            }();
            return dialog.result();
        });
        const int result =
            fnMsgScr_Show(0, 1, 3, QStringLiteral("경고"), QStringLiteral("저장할 수 없습니다."), 0, 1, 0);
        QVERIFY(checked);
        QCOMPARE(result, 1);
        QCOMPARE(glMsgResult, 1);
        QVERIFY(windowGone());
    }

    // Style 3: yes gives 3 and no 4, by click or by key on the focused button; default 2 gives
    // the no button the focus and the pointer, default 1 the yes button's place, 0 moves nothing.
    void questionAnswers_data()
    {
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("press"); // button index, pressed with the mouse; -1 Space on the focus
        QTest::addColumn<int>("focused");
        QTest::addColumn<int>("result");
        QTest::newRow("default no, click yes") << 2 << 2 << 3 << 3;
        QTest::newRow("default no, click no") << 2 << 3 << 3 << 4;
        QTest::newRow("default no, space") << 2 << -1 << 3 << 4;
        QTest::newRow("default yes, space") << 1 << -1 << 2 << 3;
        QTest::newRow("no default, click no") << 0 << 3 << -1 << 4;
    }

    void questionAnswers()
    {
        QFETCH(int, defaultButton);
        QFETCH(int, press);
        QFETCH(int, focused);
        QFETCH(int, result);
        platform::ScriptedResponder responder;
        const QPoint start = m_main->mapToGlobal(QPoint(10, 10));
        QCursor::setPos(start);
        bool checked = false;
        responder.queueShownDialog([&](QDialog& dialog) {
            FrmMsgScr& form = asMsgScr(dialog);
            [&] {
                QCOMPARE(glMsgDefault, defaultButton);
                QCOMPARE(form.lblTitle()->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0xC0));
                const int bt = 2760;
                if (defaultButton == 2)
                    QTRY_COMPARE(QCursor::pos(), glideTarget(form, 2208 + 818, bt));
                else if (defaultButton == 1)
                    QTRY_COMPARE(QCursor::pos(), glideTarget(form, 2208 - 818, bt));
                else {
                    QTest::qWait(150);
                    QCOMPARE(QCursor::pos(), start);
                }
                if (focused >= 0)
                    QCOMPARE(form.focusWidget(), form.cmdCLOSE(focused));
                if (press >= 0)
                    clickButton(form, press);
                else
                    QTest::keyClick(form.focusWidget(), Qt::Key_Space);
                checked = true;
            }();
            return dialog.result();
        });
        QCOMPARE(fnMsgScr_Show(0, 3, 2, QStringLiteral("확인"), QStringLiteral("저장하시겠습니까?"), 0,
                               defaultButton, 0),
                 result);
        QVERIFY(checked);
        QCOMPARE(glMsgResult, result);
    }

    // Enter and the keypad's Enter press the default button that has the focus, on every style.
    void enterPressesFocusedButton_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<int>("focused");
        for (bool keypad : {false, true}) {
            const char* key = keypad ? "keypad Enter" : "Enter";
            QTest::addRow("OK, %s", key) << 1 << 1 << keypad << 0;
            QTest::addRow("close, %s", key) << 2 << 1 << keypad << 1;
            QTest::addRow("default yes, %s", key) << 3 << 1 << keypad << 2;
            QTest::addRow("default no, %s", key) << 3 << 2 << keypad << 3;
        }
    }

    void enterPressesFocusedButton()
    {
        QFETCH(int, style);
        QFETCH(int, defaultButton);
        QFETCH(bool, keypad);
        QFETCH(int, focused);
        platform::ScriptedResponder responder;
        bool checked = false;
        responder.queueShownDialog([&](QDialog& dialog) {
            FrmMsgScr& form = asMsgScr(dialog);
            [&] {
                QTRY_COMPARE(form.focusWidget(), form.cmdCLOSE(focused));
                if (keypad)
                    QTest::keyClick(form.focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
                else
                    QTest::keyClick(form.focusWidget(), Qt::Key_Return);
                checked = true;
            }();
            // Left open by a key that pressed nothing: closed without a button.
            if (dialog.isVisible())
                dialog.close();
            return dialog.result();
        });
        QCOMPARE(fnMsgScr_Show(0, style, 2, QStringLiteral("확인"), QStringLiteral("계속하시겠습니까?"), 0,
                               defaultButton, 0),
                 focused + 1);
        QVERIFY(checked);
        QCOMPARE(glMsgResult, focused + 1);
    }

    // Closed without a button: 0. Escape is no button and leaves the window open.
    void closedWithoutButton()
    {
        platform::ScriptedResponder responder;
        bool stayedOpen = false;
        responder.queueShownDialog([&](QDialog& dialog) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
            stayedOpen = dialog.isVisible();
            dialog.close();
            return 0;
        });
        QCOMPARE(fnMsgScr_Show(0, 2, 1, QStringLiteral("알림"), QStringLiteral("끝"), 0, 0, 0), 0);
        QVERIFY(stayedOpen);
        QCOMPARE(glMsgResult, 0);
        QVERIFY(windowGone());
        // An unanswered showing (no handler) is closed without a button too.
        QCOMPARE(fnMsgScr_Show(0, 3, 2, QStringLiteral("질문"), QStringLiteral("?"), 0, 1, 0), 0);
        QCOMPARE(responder.dialogsShown(), 2);
    }

    // While a question waits, a second showing fails and leaves it alone; closing it (mode 1)
    // ends the question without a button.
    void callsWhileQuestionWaits()
    {
        platform::ScriptedResponder responder;
        int second = 99;
        QString titleAfter;
        responder.queueShownDialog([&](QDialog& dialog) {
            second = fnMsgScr_Show(0, 1, 1, QStringLiteral("둘째"), QStringLiteral("끼어들기"), 0, 0, 0);
            titleAfter = asMsgScr(dialog).lblTitle()->text();
            fnMsgScr_Show(1, 0, 0, {}, {}, 0, 0, 0);
            return 3; // the window is gone already: this is no answer
        });
        QCOMPARE(fnMsgScr_Show(0, 3, 2, QStringLiteral("첫째"), QStringLiteral("질문"), 0, 0, 0), 0);
        QCOMPARE(second, -1);
        QCOMPARE(titleAfter, QStringLiteral("첫째"));
        QCOMPARE(responder.dialogsShown(), 1);
        QVERIFY(windowGone());
    }

    // A handler that answers without showing (as the chart window's tests do) gives its value.
    void handlerValueIsTheAnswer()
    {
        platform::ScriptedResponder responder;
        QString text;
        responder.queueDialog([&](QDialog& dialog) {
            text = dialog.property("msgText").toString();
            return 3;
        });
        const QString message = QStringLiteral("첫 줄") + kCrLf + QStringLiteral("둘째 줄");
        QCOMPARE(fnMsgScr_Show(0, 3, 2, QStringLiteral("덮어쓰기"), message, 0, 2, 0), 3);
        QCOMPARE(text, message);
        QCOMPARE(glMsgResult, 3);
    }

    // Style 4: returned from at once with an empty bar; updates move the cover and clamp the
    // percent; closing puts the default pointer back.
    void progressWindow()
    {
        platform::ScriptedResponder responder;
        QCOMPARE(fnMsgScr_Show(0, 4, 0, QStringLiteral("처리중"), QStringLiteral("자료를 읽고 있습니다."), 0,
                               1, 11),
                 0);
        QCOMPARE(responder.dialogsShown(), 0);
        FrmMsgScr* form = gfrmMsgScr();
        QVERIFY(form);
        QVERIFY(form->isVisible());
        QVERIFY(!form->isModal());
        QCOMPARE(form->parentWidget(), m_main.get());
        QCOMPARE(platform::MousePointer(), 11);
        QCOMPARE(glMsgResult, -1);
        QCOMPARE(glMsgDefault, 0);
        QCOMPARE(form->IconShown(), 0);
        QVERIFY(form->imgIcon()->pixmap().isNull());
        QCOMPARE(form->lblTitle()->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(form->lblProgr()->text(), QStringLiteral("0.0%"));
        QCOMPARE(form->TwipsRect(QStringLiteral("shpProgr")).left(), 30);

        struct Step
        {
            float percent;
            const char* shown;
            int coverLeft;
        };
        // (4050 - 30) / 100 x percent + 30
        const Step steps[] = {
            {50, "50.0%", 2040}, {150, "100.0%", 4050}, {-5, "0.0%", 30}, {12.34f, "12.3%", 526}};
        for (const Step& step : steps) {
            QCOMPARE(fnMsgScr_Show(2, 4, 0, QString(), QString(), step.percent, 0, 0), 0);
            QCOMPARE(gfrmMsgScr(), form);
            QCOMPARE(form->lblProgr()->text(), QString::fromUtf8(step.shown));
            QCOMPARE(form->TwipsRect(QStringLiteral("shpProgr")).left(), step.coverLeft);
            QCOMPARE(form->TwipsRect(QStringLiteral("shpProgr")).width(), 4050 - 30);
        }
        QCOMPARE(form->lblTitle()->text(), QStringLiteral("처리중"));

        QCOMPARE(fnMsgScr_Show(1, 0, 0, QString(), QString(), 0, 0, 0), 0);
        QCOMPARE(glMsgResult, 0);
        QCOMPARE(platform::MousePointer(), 0);
        QVERIFY(windowGone());
    }

    // Updates change the existing line labels only: fewer lines blank the rest, more lines
    // show as many as there are labels; the layout stays.
    void updateLines_data()
    {
        QTest::addColumn<QString>("update");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("fewer lines") << QStringLiteral("하나")
                                     << QStringList{QStringLiteral("하나"), QString(), QString()};
        QTest::newRow("more lines") << lines(5)
                                    << QStringList{QStringLiteral("줄 1"), QStringLiteral("줄 2"),
                                                   QStringLiteral("줄 3")};
        QTest::newRow("blank text changes nothing")
            << QStringLiteral("  ")
            << QStringList{QStringLiteral("가"), QStringLiteral("나"), QStringLiteral("다")};
    }

    void updateLines()
    {
        QFETCH(QString, update);
        QFETCH(QStringList, shown);
        const QString text =
            QStringLiteral("가") + kCrLf + QStringLiteral("나") + kCrLf + QStringLiteral("다");
        QCOMPARE(fnMsgScr_Show(0, 0, 1, QStringLiteral("대기"), text, 0, 0, 0), 0);
        FrmMsgScr* form = gfrmMsgScr();
        QVERIFY(form);
        const QRect before = form->TwipsRect(QStringLiteral("FrmMsgScr"));
        QCOMPARE(fnMsgScr_Show(2, 0, 0, QStringLiteral("  새 제목  "), update, 0, 0, 0), 0);
        QCOMPARE(form->lblTextCount(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(form->lblText(i)->text(), shown.at(i));
        QCOMPARE(form->lblTitle()->text(), QStringLiteral("새 제목"));
        QCOMPARE(form->TwipsRect(QStringLiteral("FrmMsgScr")), before);
        // A blank title keeps the one shown.
        fnMsgScr_Show(2, 0, 0, QStringLiteral(" "), QString(), 0, 0, 0);
        QCOMPARE(form->lblTitle()->text(), QStringLiteral("새 제목"));
    }

    // Showing again while the window is open lays it out afresh for the new text, also when it
    // has more lines than the open window made.
    void showAgainWhileOpen()
    {
        platform::ScriptedResponder responder;
        QCOMPARE(fnMsgScr_Show(0, 0, 0, QStringLiteral("대기"), lines(2), 0, 0, 0), 0);
        FrmMsgScr* form = gfrmMsgScr();
        QCOMPARE(fnMsgScr_Show(0, 4, 0, QStringLiteral("진행"), lines(4), 0, 0, 0), 0);
        QCOMPARE(gfrmMsgScr(), form);
        QCOMPARE(form->lblTextCount(), 4);
        QCOMPARE(form->lblText(3)->text(), QStringLiteral("줄 4"));
        QCOMPARE(form->TwipsRect(QStringLiteral("picProgr")).top(), 270 * 4 + 600 + 480);
        QVERIFY(form->lblProgr()->isVisible());

        // The open progress window turns into a notice, shown modally with one line.
        int labels = 0;
        bool progressHidden = false;
        responder.queueShownDialog([&](QDialog& dialog) {
            FrmMsgScr& shown = asMsgScr(dialog);
            labels = shown.lblTextCount();
            progressHidden = !shown.lblProgr()->isVisible();
            clickButton(shown, 0);
            return dialog.result();
        });
        QCOMPARE(fnMsgScr_Show(0, 1, 1, QStringLiteral("끝"), QStringLiteral("완료"), 0, 0, 0), 1);
        QCOMPARE(labels, 1);
        QVERIFY(progressHidden);
        QVERIFY(windowGone());
    }

    // Styles outside 0..4 never show a window; other modes do nothing; closing a closed window
    // is harmless.
    void callsThatShowNothing()
    {
        platform::ScriptedResponder responder;
        QCOMPARE(fnMsgScr_Show(0, 5, 1, QStringLiteral("?"), QStringLiteral("?"), 0, 1, 0), -1);
        QCOMPARE(fnMsgScr_Show(0, -1, 1, QStringLiteral("?"), QStringLiteral("?"), 0, 1, 0), -1);
        QCOMPARE(responder.dialogsShown(), 0);
        QVERIFY(!gfrmMsgScr() || !gfrmMsgScr()->isVisible());
        QCOMPARE(fnMsgScr_Show(7, 1, 1, QStringLiteral("?"), QStringLiteral("?"), 0, 1, 0), 0);
        QCOMPARE(responder.dialogsShown(), 0);
        QCOMPARE(fnMsgScr_Show(1, 0, 0, {}, {}, 0, 0, 0), 0);
        QCOMPARE(fnMsgScr_Show(1, 0, 0, {}, {}, 0, 0, 0), 0);
    }
};

QTEST_MAIN(TestMsgScr)
#include "tst_msgscr.moc"
