// The masked edit box (Text and ClipText for empty, partly filled and full input, typed and
// written, the mask taken off and put back), the maker's text box events 1, 9, 12 and 19, and what
// the boxes and the grid's text cells let into a value (control characters, half characters).
#include "GridTestKit.h"
#include "support/InputEntry.h"

#include "components/controls/MaskEdBox.h"
#include "components/controls/VbKeys.h"
#include "components/controls/btnButton.h"
#include "components/controls/cText.h"
#include "components/controls/lTitle.h"
#include "components/controls/sSpread.h"
#include "components/controls/xPanel.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using testsupport::Entry;

class TestBoxes : public QObject
{
    Q_OBJECT

private slots:
    void maskedTextAndClipText_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clip");
        // ClipText leaves out the literal but keeps one blank per open position, so its length
        // stays fixed: six here, for the six # places.
        QTest::newRow("empty zip") << QStringLiteral("###-###") << QString() << QStringLiteral("___-___")
                                   << QStringLiteral("      ");
        QTest::newRow("partly filled zip") << QStringLiteral("###-###") << QStringLiteral("12")
                                           << QStringLiteral("12_-___") << QStringLiteral("12    ");
        QTest::newRow("full zip") << QStringLiteral("###-###") << QStringLiteral("123456")
                                  << QStringLiteral("123-456") << QStringLiteral("123456");
        // The refused letter uses up no position: 1 fills the first place, a is dropped, and 2
        // fills the second.
        QTest::newRow("letters refused") << QStringLiteral("###-###") << QStringLiteral("1a2")
                                         << QStringLiteral("12_-___") << QStringLiteral("12    ");
        QTest::newRow("full corporation number")
            << QStringLiteral("######-#######") << QStringLiteral("1234561234567")
            << QStringLiteral("123456-1234567") << QStringLiteral("1234561234567");
        // No hyphen is typed. The seventh digit has to pass over the literal by itself, and the
        // six places still open become six blanks, 13 characters in all.
        QTest::newRow("partly corporation number")
            << QStringLiteral("######-#######") << QStringLiteral("1234567")
            << QStringLiteral("123456-7______") << QStringLiteral("1234567      ");
    }
    // Typed by the user.
    void maskedTextAndClipText()
    {
        QFETCH(QString, mask);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(QString, clip);
        MaskEdBox box;
        box.setMask(mask);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.SetFocus();
        // Typing starts at the caret, so it is put on the first position; anywhere else the digits
        // would fill different places than the rows expect.
        box.lineEdit()->setCursorPosition(0);
        QTest::keyClicks(box.lineEdit(), typed);
        QCOMPARE(box.Text(), text);
        QCOMPARE(box.ClipText(), clip);
    }

    // Written from code, as the binding layer does (mask off, text, mask back) and directly.
    void maskedWrittenFromCode_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("liftMask");
        QTest::addColumn<QString>("text");
        QTest::newRow("stored with its literal")
            << QStringLiteral("123-456") << true << QStringLiteral("123-456");
        QTest::newRow("stored without literal")
            << QStringLiteral("123456") << true << QStringLiteral("123-456");
        // Underscores in a written value count as open places, not as content, so a half-filled
        // text survives the trip through an unmasked box.
        QTest::newRow("kept partial text") << QStringLiteral("12_-___") << true << QStringLiteral("12_-___");
        QTest::newRow("written with the mask on")
            << QStringLiteral("654-321") << false << QStringLiteral("654-321");
        // Spaces in a written value stand for open places too: the blanks at the third, sixth and
        // seventh characters come back as underscores.
        QTest::newRow("blank positions stay free")
            << QStringLiteral("12 -4  ") << false << QStringLiteral("12_-4__");
        QTest::newRow("empty") << QString() << true << QStringLiteral("___-___");
    }
    void maskedWrittenFromCode()
    {
        QFETCH(QString, value);
        QFETCH(bool, liftMask);
        QFETCH(QString, text);
        MaskEdBox box;
        box.setMask(QStringLiteral("###-###"));
        // Seven is the length of the mask with its hyphen, so a value stored with its literal
        // still fits while the mask is off.
        box.setMaxLength(7);
        // Starts from a full box, so any digit left over from the old content would show up in the
        // comparison, above all in the empty row.
        box.setText(QStringLiteral("999999"));
        if (liftMask) {
            // The mask has to be read before it is cleared, because the next call empties it.
            const QString mask = box.Mask();
            box.setMask(QString());
            box.setText(value);
            QCOMPARE(box.Text(), value); // without a mask the plain text
            box.setMask(mask);
        } else {
            box.setText(value);
        }
        QCOMPARE(box.Text(), text);
        QCOMPARE(box.Mask(), QStringLiteral("###-###"));
    }

    void maskOffKeepsTextAndMaxLength()
    {
        MaskEdBox box;
        // Set before the mask on purpose of order: the limit has to outlast a mask being put on
        // and taken off again, which the last comparison checks.
        box.setMaxLength(7);
        box.setMask(QStringLiteral("###-###"));
        box.setText(QStringLiteral("123456"));
        box.setMask(QString());
        QCOMPARE(box.Text(), QStringLiteral("123-456"));
        // With no mask there are no literals to leave out, so the hyphen now belongs to the text
        // and ClipText equals Text.
        QCOMPARE(box.ClipText(), QStringLiteral("123-456"));
        box.setText(QStringLiteral("abcdefgh"));
        QCOMPARE(box.Text(), QStringLiteral("abcdefg")); // the maximum length rules without a mask
    }

    // Event 1 comes once the user has finished with a changed box (Enter or leaving it);
    // event 9 whenever the focus leaves; setText from code is no change.
    void textBoxEvents_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<int>("committed");
        // Enter already reports the change, so leaving afterwards must not report it a second
        // time.
        QTest::newRow("typed, Enter, then left") << QStringLiteral("12") << true << 1;
        QTest::newRow("typed, then left") << QStringLiteral("12") << false << 1;
        QTest::newRow("only passed through") << QString() << false << 0;
        QTest::newRow("Enter without typing") << QString() << true << 0;
    }
    void textBoxEvents()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(int, committed);
        QWidget form;
        auto* layout = new QVBoxLayout(&form);
        auto* box = new cText(&form);
        auto* next = new QLineEdit(&form);
        layout->addWidget(box);
        layout->addWidget(next);
        // Text set before the box gets the focus must not count as a pending change; the two rows
        // without typing expect no commit because of this.
        box->setText(QStringLiteral("from code"));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.activateWindow();
        QSignalSpy one(box, &cText::TextCommitted);
        QSignalSpy nine(box, &cText::FocusLeft);
        box->SetFocus();
        // FocusLeft can only follow a focus that was really gained, so the test waits for it
        // before typing or moving on.
        QVERIFY(QTest::qWaitFor([box]() { return box->lineEdit()->hasFocus(); }, 2000));
        if (!typed.isEmpty())
            QTest::keyClicks(box->lineEdit(), typed);
        if (enter)
            QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        next->setFocus();
        QVERIFY(QTest::qWaitFor([next]() { return next->hasFocus(); }, 2000));
        QCOMPARE(one.count(), committed);
        // One in each row, with or without Enter: Enter alone does not count as leaving the box.
        QCOMPARE(nine.count(), 1);
    }

    void textBoxKeyDownAndLookup()
    {
        cText box;
        box.setisdicbtn(true);
        box.setMaxLength(8);
        QList<int> codes;
        // The key code comes by reference, so the handler can change what the box goes on to
        // process. Shift is added as thousands, which makes Shift+A 'A' + 1000.
        connect(&box, &cText::KeyDown, &box, [&codes](int& keyCode, int shift) {
            // A click with the Shift modifier also sends a press of the Shift key itself, which
            // would otherwise push an extra entry in before the A.
            if (keyCode != vbkeys::vbKeyShift)
                codes << keyCode + 1000 * shift;
            if (keyCode == 'X')
                keyCode = 0; // swallowed
        });
        QSignalSpy lookup(&box, &cText::LookupPressed);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::keyClick(box.lineEdit(), Qt::Key_F9);
        QTest::keyClick(box.lineEdit(), 'A', Qt::ShiftModifier);
        QTest::keyClick(box.lineEdit(), Qt::Key_X);
        QTest::keyClicks(box.lineEdit(), QStringLiteral("123456789"));
        // Only the first three codes are compared, since the digits typed afterwards are recorded
        // as well. X is in the list although it was swallowed: the handler sees it first.
        QCOMPARE(codes.mid(0, 3), (QList<int>{vbkeys::vbKeyF9, 'A' + 1000, 'X'}));
        // A takes one of the eight places, X never arrives, and the digits 1 to 7 fill the rest; 8
        // and 9 are cut off by the maximum length.
        QCOMPARE(box.Text(), QStringLiteral("A1234567"));
        // isVisible is true only once the parents are shown too, so this check has to follow
        // box.show().
        QVERIFY(box.lookupButton()->isVisible());
        QTest::mouseClick(box.lookupButton(), Qt::LeftButton);
        QCOMPARE(lookup.count(), 1);
        box.setisdicbtn(false);
        QVERIFY(!box.lookupButton()->isVisible());
    }

    // Whatever way a text comes in, a value keeps no control character and no half of a
    // character: typed, from an input method or pasted, into a text box, a masked box without a
    // mask, a grid text cell and a password cell. The box already holds what the user typed
    // before (before), key by key.
    void inputKeptWhole_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("maxLen");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
        struct Case
        {
            const char* name;
            int maxLen;
            QString before, input, expected;
        };
        const QList<Case> cases = {
            {"NUL inside", 12, QStringLiteral("pw"), QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"),
             QStringLiteral("pwabcd")},
            {"control characters", 30, QStringLiteral("a"),
             QStringLiteral("b\tc\r\nd") + QChar(0x1B) + QChar(0x7F) + QChar(0x85) + QStringLiteral("e"),
             QStringLiteral("abcde")},
            {"at the width", 12, QStringLiteral("a"), QStringLiteral("bcdefghijkl"),
             QStringLiteral("abcdefghijkl")},
            {"above the width", 12, QStringLiteral("a"), QStringLiteral("bcdefghijklm"),
             QStringLiteral("abcdefghijkl")},
            {"far above the width", 12, QStringLiteral("a"), QString(10000, QLatin1Char('x')),
             QStringLiteral("a") + QString(11, QLatin1Char('x'))},
            {"emoji at the cut", 12, QStringLiteral("a"),
             QStringLiteral("bcdefghijk") + emoji + QStringLiteral("z"), QStringLiteral("abcdefghijk")},
            {"emoji fits", 12, QStringLiteral("a"), QStringLiteral("bcdefghij") + emoji,
             QStringLiteral("abcdefghij") + emoji},
            {"emoji after a NUL", 12, QStringLiteral("a"), QStringLiteral("b") + QChar(0) + emoji,
             QStringLiteral("ab") + emoji},
        };
        for (const char* kind : {"text box", "masked box", "grid cell", "password cell"}) {
            for (const Entry entry : {Entry::Key, Entry::InputMethod, Entry::Paste}) {
                for (const Case& c : cases)
                    QTest::addRow("%s, %s, %s", kind, testsupport::entryName(entry), c.name)
                        << QString::fromLatin1(kind) << int(entry) << c.maxLen << c.before << c.input
                        << c.expected;
            }
        }
    }
    void inputKeptWhole()
    {
        QFETCH(QString, kind);
        QFETCH(int, entry);
        QFETCH(int, maxLen);
        QFETCH(QString, before);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        std::unique_ptr<QWidget> widget;
        std::function<QString()> value;
        if (kind == QLatin1String("text box")) {
            auto* box = new cText;
            box->setMaxLength(maxLen);
            widget.reset(box);
            value = [box] { return box->Text(); };
        } else if (kind == QLatin1String("masked box")) {
            auto* box = new MaskEdBox;
            box->setMaxLength(maxLen);
            widget.reset(box);
            value = [box] { return box->Text(); };
        } else {
            auto* grid = new sSpread;
            grid->setMaxCols(1);
            grid->setMaxRows(2);
            grid->sbSSCellLength(1, maxLen);
            if (kind == QLatin1String("password cell"))
                grid->sbSSCellPassword(1);
            widget.reset(grid);
            value = [grid] { return grid->GetText(1, 1); };
        }
        QVERIFY(gridtest::showAndFocus(*widget));
        if (auto* grid = qobject_cast<sSpread*>(widget.get()))
            gridtest::goTo(*grid, 1, 1);
        gridtest::type(before); // opens a cell's editor
        QVERIFY(testsupport::enter(Entry(entry), input));
        if (qobject_cast<sSpread*>(widget.get()))
            gridtest::key(Qt::Key_Return);
        QCOMPARE(value(), expected);
    }

    void buttonLabelPanel()
    {
        xPanel panel;
        panel.setCaption(QStringLiteral("권한 복사"));
        QCOMPARE(panel.accessibleName(), QStringLiteral("권한 복사"));
        auto* caption = new lTitle(QStringLiteral("기준권한"), &panel);
        auto* box = new cText(&panel);
        // The buddy link carries the label's text to the box as its accessible name, and on to the
        // inner line edit, which is the widget that takes the keys.
        caption->setBuddy(box);
        QCOMPARE(box->accessibleName(), QStringLiteral("기준권한"));
        QCOMPARE(box->lineEdit()->accessibleName(), QStringLiteral("기준권한"));
        auto* unnamed = new cText(&panel);
        // With no label attached, the inner line edit falls back on the object name.
        unnamed->setObjectName(QStringLiteral("TxtJuso1"));
        QCOMPARE(unnamed->lineEdit()->accessibleName(), QStringLiteral("TxtJuso1"));
        auto* button = new btnButton(QStringLiteral("권한 복사"), &panel);
        QSignalSpy click(button, &btnButton::Click);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(click.count(), 1);
        button->setEnabled(false);
        QTest::mouseClick(button, Qt::LeftButton);
        // The count stays at one: a disabled button swallows the second click.
        QCOMPARE(click.count(), 1);
    }
};

QTEST_MAIN(TestBoxes)
#include "tst_boxes.moc"
