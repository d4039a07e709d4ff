// What the user and assistive technology read of the program's own controls: labels, panels and
// buttons expose their current text through Qt's accessibility interface, and the platform's
// box buttons read in Korean with the Korean message table.
#include "components/controls/StatusBar.h"
#include "components/controls/btnButton.h"
#include "components/controls/lTitle.h"
#include "components/controls/xPanel.h"
#include "components/controls/xToolbar.h"
#include "core/FYFMAIN.h"
#include "core/Globals.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// A null object, or one Qt has no accessibility interface for, gives the marker "<no interface>",
// so the caller's comparison fails with readable text instead of crashing. Qt keeps ownership of
// the interface; it must not be deleted here.
QString accessibleName(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// A button's text without its mnemonic ("&Yes", "예(&Y)").
QString shown(const QAbstractButton* button)
{
    // The bracketed form has to go first: "예(&Y)" loses "(&Y)" and becomes "예". If the bare
    // ampersand were removed first, "예(Y)" would be left and the pattern would no longer match.
    // "&Yes" passes the first step unchanged and loses its ampersand in the second.
    QString text = button->text();
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    text.remove(QLatin1Char('&'));
    return text.trimmed();
}

} // namespace

// Each _data function feeds rows to the test of the same name, and cleanup() runs after every row,
// so the message table loaded by one row does not leak into the next.
class TestUiTexts : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void accessibleTexts_data();
    void accessibleTexts();
    void boxButtons_data();
    void boxButtons();
};

void TestUiTexts::cleanup()
{
    // accessibleTexts() points this global at a window on its own stack, which is already
    // destroyed when cleanup() runs. Doing it here also covers rows that a failed check ended
    // early.
    gfrmMain = nullptr;
    sbGlobals_Reset();
    sbMsg_Load(QStringLiteral("1")); // back to the platform's default texts
}

void TestUiTexts::accessibleTexts_data()
{
    // A key for the if-chain in accessibleTexts(), not an object name. A new key needs its own
    // branch there, or the target stays null.
    QTest::addColumn<QString>("control");
    // In some rows this is also the input: the status panels, the changed button and label, and
    // the captioned panel are given this text and must then report it.
    QTest::addColumn<QString>("expected");

    QTest::newRow("status panel 1 after a save") << "panel 1" << QStringLiteral("자료가 저장되었습니다.");
    QTest::newRow("status panel 3, the user's name") << "panel 3" << QStringLiteral("관리자");
    QTest::newRow("main window's title label") << "SpnTitle" << QStringLiteral("기준정보 시스템");
    QTest::newRow("toolbar button") << "toolbar" << QStringLiteral("조회");
    QTest::newRow("button with a caption") << "button" << QStringLiteral("찾기");
    QTest::newRow("button whose text changed") << "button changed" << QStringLiteral("다시 찾기");
    QTest::newRow("button without text: its control name") << "button empty" << QStringLiteral("cmdFind");
    QTest::newRow("caption label") << "label" << QStringLiteral("우편번호");
    QTest::newRow("caption label whose text changed") << "label changed" << QStringLiteral("세무서");
    QTest::newRow("panel with a caption") << "panel" << QStringLiteral("권한 복사");
    QTest::newRow("panel without caption: its control name") << "panel empty" << QStringLiteral("SSPanel2");
}

void TestUiTexts::accessibleTexts()
{
    QFETCH(QString, control);
    QFETCH(QString, expected);

    sbMsg_Load(QString());
    FYFMAIN main;
    gfrmMain = &main;
    main.show();
    btnButton button(QStringLiteral("찾기"));
    // The name is what the "button empty" row expects to read back once the caption is gone;
    // SSPanel2 serves the panel in the same way.
    button.setObjectName(QStringLiteral("cmdFind"));
    lTitle label(QStringLiteral("우편번호"));
    xPanel panel;
    panel.setObjectName(QStringLiteral("SSPanel2"));

    QObject* target = nullptr;
    if (control == QLatin1String("panel 1") || control == QLatin1String("panel 3")) {
        // The last character is the panel number, so "panel 3" sets panel 3 and looks up the label
        // named "Panel3". A number of two digits would not work with this.
        const int number = control.right(1).toInt();
        main.StsBar()->SetPanelText(number, expected);
        target = main.StsBar()->findChild<QLabel*>(QStringLiteral("Panel%1").arg(number));
    } else if (control == QLatin1String("SpnTitle")) {
        target = main.SpnTitle();
        QCOMPARE(main.SpnTitle()->objectName(), QStringLiteral("SpnTitle"));
    } else if (control == QLatin1String("toolbar")) {
        // The toolbar holds actions, which are not widgets; the name is read from the widget the
        // toolbar made for its first action.
        target = main.MyToolBar1()->widgetForAction(main.MyToolBar1()->Button(0));
    } else if (control == QLatin1String("button")) {
        target = &button;
    } else if (control == QLatin1String("button changed")) {
        // Changing the text after construction shows that the accessible name follows the current
        // text and is not fixed when the button is created.
        button.setText(expected);
        target = &button;
    } else if (control == QLatin1String("button empty")) {
        button.setCaption(QString());
        target = &button;
    } else if (control == QLatin1String("label")) {
        target = &label;
    } else if (control == QLatin1String("label changed")) {
        label.setCaption(expected);
        target = &label;
    } else if (control == QLatin1String("panel")) {
        panel.setCaption(expected);
        target = &panel;
    } else if (control == QLatin1String("panel empty")) {
        target = &panel;
    }
    // Stops on an unknown key or a failed look-up, which would otherwise show up as "<no
    // interface>".
    QVERIFY(target);
    QCOMPARE(accessibleName(target), expected);
}

void TestUiTexts::boxButtons_data()
{
    QTest::addColumn<QString>("workGubn");
    QTest::addColumn<QStringList>("texts"); // OK, Cancel, Yes, No

    const QStringList korean{QStringLiteral("확인"), QStringLiteral("취소"), QStringLiteral("예"),
                             QStringLiteral("아니요")};
    QTest::newRow("Korean (switch missing)") << QString() << korean;
    QTest::newRow("Korean (switch 0)") << QStringLiteral("0") << korean;
    QTest::newRow("Vietnamese keeps the default texts")
        << QStringLiteral("1")
        << QStringList{QStringLiteral("OK"), QStringLiteral("Cancel"), QStringLiteral("Yes"),
                       QStringLiteral("No")};
}

// The buttons of the platform's message box read in the message table's language.
void TestUiTexts::boxButtons()
{
    QFETCH(QString, workGubn);
    QFETCH(QStringList, texts);

    // Loaded before the box exists, so that the table is in place when setStandardButtons()
    // creates the buttons.
    sbMsg_Load(workGubn);
    QMessageBox box;
    // All four are needed: button() returns null for a standard button the box lacks, and shown()
    // uses the pointer unchecked.
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
    // The order must match the "texts" column, since the lists are compared position by position.
    const QStringList actual{shown(box.button(QMessageBox::Ok)), shown(box.button(QMessageBox::Cancel)),
                             shown(box.button(QMessageBox::Yes)), shown(box.button(QMessageBox::No))};
    QCOMPARE(actual, texts);
}

// Widgets need a QApplication, which this macro creates before running the tests.
QTEST_MAIN(TestUiTexts)
#include "tst_uitexts.moc"
