// Look-ups, the code-search popups and the combo fillers against a temporary database, with the
// popups answered by scripted dialog handlers.
#include "BindingFixture.h"

#include "components/codehelp/CodeSearchDialog.h"
#include "components/codehelp/clsCodeFind.h"
#include "components/codehelp/clsCodeHelp.h"
#include "components/controls/MaskEdBox.h"
#include "components/controls/cText.h"
#include "components/controls/sSpread.h"
#include "core/editing/GridHelpers.h"
#include "core/editing/Lookups.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace bindingtest;
using codehelp::CodeSearchDialog;

namespace {

// The reference rows the look-ups search.
void seed(testsupport::TestDatabase& db)
{
    // The rows are picked for the tests: 100 and 200 share a name, 100 and 101 share the prefix
    // 10, and O'1 carries a quote, which is doubled inside the SQL literal.
    db.exec(QStringLiteral("insert into tcf02 (semu_code, semu_name) values ('100', '종로')"));
    db.exec(QStringLiteral("insert into tcf02 (semu_code, semu_name) values ('101', '중부')"));
    db.exec(QStringLiteral("insert into tcf02 (semu_code, semu_name) values ('O''1', 'O''Brien')"));
    db.exec(QStringLiteral("insert into tcf02 (semu_code, semu_name) values ('200', '종로')"));
    // Two addresses share one postal code.
    db.exec(QStringLiteral("insert into tcfzip (postcode, zipcode, sido, gugun, dong, bunji) "
                           "values ('110.001', '110-001', '서울', '종로구', '청운동', '1')"));
    // This row has no bunji, and findZip chooses exactly this one, so the address has to come out
    // whole although one of the columns is NULL.
    db.exec(QStringLiteral("insert into tcfzip (postcode, zipcode, sido, gugun, dong, bunji) "
                           "values ('110.002', '110-001', '서울', '종로구', '효자동', null)"));
    db.exec(QStringLiteral("insert into tcfzip (postcode, zipcode, sido, gugun, dong, bunji) "
                           "values ('120.001', '120-001', '서울', '서대문구', '충정로', '2')"));
}

// The look-ups are given this expression with + as the join. The direct check query in
// getNameTwoRowsShareACode writes the same join with ||, so a change to one needs the same change
// in the other.
const QString kAddress = QStringLiteral("sido + ' ' + gugun + ' ' + dong");

// Gives nullptr when the dialog on screen is of another class; chooseCode answers that case with
// Rejected.
CodeSearchDialog* searchDialog(QDialog& d)
{
    return qobject_cast<CodeSearchDialog*>(&d);
}

// A dialog handler that chooses the listed row whose first column is `code`.
platform::ScriptedResponder::DialogHandler chooseCode(const QString& code, int column = 0)
{
    // The code and column are captured by copy, because the handler is only queued here and runs
    // after this function has returned, when the popup opens.
    return [code, column](QDialog& d) {
        CodeSearchDialog* dialog = searchDialog(d);
        if (!dialog)
            return int(QDialog::Rejected);
        for (int r = 0; r < dialog->RowCount(); ++r) {
            // The cell text must be equal as a whole, and the first match is taken. A search by
            // column 1 helps where column 0 holds something else or cannot tell the rows apart, as
            // in findZip.
            if (dialog->CellText(r, column) == code)
                return dialog->ChooseRow(r);
        }
        // If the code is not listed the popup is cancelled, so the test fails at its own check and
        // does not hang in an open dialog.
        return dialog->Cancel();
    };
}

// A form with the code and name boxes and a box after them, shown and active, the focus in the
// code box.
struct BoxForm
{
    // The three boxes are children of form, which deletes them. Qt's default tab order follows the
    // order of creation, so a Tab from code goes on towards name and after.
    BoxForm()
    {
        auto* layout = new QVBoxLayout(&form);
        code = new cText(&form);
        name = new cText(&form);
        after = new QLineEdit(&form);
        layout->addWidget(code);
        layout->addWidget(name);
        layout->addWidget(after);
    }
    bool show()
    {
        if (!showActive(form))
            return false;
        // The window has to be active first, as no widget in an inactive window holds the keyboard
        // focus. The focus ends up in the line edit inside the box, so the wait asks that one; a
        // timeout returns false and fails the caller's QVERIFY.
        code->SetFocus();
        return QTest::qWaitFor([this] { return code->lineEdit()->hasFocus(); });
    }
    QWidget form;
    cText* code = nullptr;
    cText* name = nullptr;
    QLineEdit* after = nullptr;
};

} // namespace

class TestLookups : public QObject
{
    Q_OBJECT

private slots:
    // Apart from the _data tables, each slot is a test of its own that builds its own fixture,
    // responder or objects, so none depends on rows or boxes left by another.
    void getName_data();
    void getName();
    void getNameTwoRowsShareACode();
    void getNameIntoMaskedBox();

    void findChoiceWritesBoxesAndTabs();
    void findLeftWithoutChoice_data();
    void findLeftWithoutChoice();
    void findNoTab();
    void findListingByMode_data();
    void findListingByMode();
    void findRefusedListing();

    void findMultiWritesKeyColumns();
    void findMultiWaitsForText();
    void findZip();
    void findSSWritesGridRow();
    void findSSCancelled();

    void listingQueriesQuoteTypedText();
    void searchDialogKeys_data();
    void searchDialogKeys();

    void comboSelectTextRunsReactionPerItem_data();
    void comboSelectTextRunsReactionPerItem();
    void comboFill2();
    void ssComboFill();
};

void TestLookups::getName_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    // With 1 the code box is searched and the name box filled; with 2 it is the other way round.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("where");
    // This is the return value, the number of rows that matched, and not a yes or no: the name
    // shared by two codes gives 2.
    QTest::addColumn<long>("found");
    QTest::addColumn<QString>("codeAfter");
    QTest::addColumn<QString>("nameAfter");

    QTest::newRow("code found") << QStringLiteral("100") << QString() << 1 << QString() << 1L
                                << QStringLiteral("100") << QStringLiteral("종로");
    // The search uses the trimmed text, and the code box is then rewritten with the stored 101, so
    // the typed blanks are gone afterwards.
    QTest::newRow("code with blanks is trimmed")
        << QStringLiteral("  101 ") << QStringLiteral("old") << 1 << QString() << 1L << QStringLiteral("101")
        << QStringLiteral("중부");
    QTest::newRow("code with a quote") << QStringLiteral("O'1") << QString() << 1 << QString() << 1L
                                       << QStringLiteral("O'1") << QStringLiteral("O'Brien");
    // If the quotes were not doubled, the condition would be true for each row and a name would be
    // found. Taken as one literal it matches nothing, so the name is emptied and the typed text
    // stays.
    QTest::newRow("quote does not break out")
        << QStringLiteral("x' or '1' = '1") << QStringLiteral("old") << 1 << QString() << 0L
        << QStringLiteral("x' or '1' = '1") << QString();
    QTest::newRow("code not found empties name") << QStringLiteral("999") << QStringLiteral("old") << 1
                                                 << QString() << 0L << QStringLiteral("999") << QString();
    // A blank is not the same as an empty box: the query runs and finds nothing. The code box
    // keeps its blank, since only a found row rewrites it.
    QTest::newRow("blank code is looked up, not empty")
        << QStringLiteral(" ") << QStringLiteral("old") << 1 << QString() << 0L << QStringLiteral(" ")
        << QString();
    // Both 100 and 200 carry this name. The code expected here is replaced in getName by the one
    // the database lists first, so the row does not depend on an order the query never asks for.
    QTest::newRow("by name, two codes share it")
        << QStringLiteral("old") << QStringLiteral("종로") << 2 << QString() << 2L << QStringLiteral("100")
        << QStringLiteral("종로");
    // The condition is added to the match on the name: 100 and 200 both carry it, but only 200 is
    // greater than '150', which leaves one row.
    QTest::newRow("by name with a condition")
        << QString() << QStringLiteral("종로") << 2 << QStringLiteral("semu_code > '150'") << 1L
        << QStringLiteral("200") << QStringLiteral("종로");
    // On a miss the box that was searched keeps its text and the other one is emptied, in this
    // direction as well as from code to name.
    QTest::newRow("name not found empties code") << QStringLiteral("old") << QStringLiteral("없음") << 2
                                                 << QString() << 0L << QString() << QStringLiteral("없음");
}

void TestLookups::getName()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(int, mode);
    QFETCH(QString, where);
    QFETCH(long, found);
    QFETCH(QString, codeAfter);
    QFETCH(QString, nameAfter);
    Fixture fx;
    QVERIFY2(fx.ready(), qPrintable(fx.db.error()));
    seed(fx.db);

    cText codeBox, nameBox;
    codeBox.setText(code);
    nameBox.setText(name);
    // Two codes share a name: which one comes first is the database's order; check against it.
    if (found == 2) {
        const QList<QStringList> rows = fx.db.rows(
            QStringLiteral("select DISTINCT semu_code, semu_name from tcf02 where semu_name = '종로'"));
        // The expected code is taken from the same selection run directly on the database, so the
        // test follows whichever of the two codes comes first.
        codeAfter = rows.first().at(0);
    }
    QCOMPARE(fnCode_GetName(&codeBox, &nameBox, QStringLiteral("tcf02"), QStringLiteral("semu_code"),
                            QStringLiteral("semu_name"), mode, where),
             found);
    QCOMPARE(codeBox.Text(), codeAfter);
    QCOMPARE(nameBox.Text(), nameAfter);
    QVERIFY(fx.responder.boxes().empty());
}

void TestLookups::getNameTwoRowsShareACode()
{
    Fixture fx;
    QVERIFY(fx.ready());
    seed(fx.db);
    cText codeBox, nameBox;
    codeBox.setText(QStringLiteral("110-001"));
    QCOMPARE(
        fnCode_GetName(&codeBox, &nameBox, QStringLiteral("tcfzip"), QStringLiteral("zipcode"), kAddress, 1),
        2L);
    // The two rows differ only in dong, so DISTINCT keeps both and the count is 2 although one
    // code was asked for. The look-up writes the first row, which this direct query supplies for
    // the comparison.
    const QList<QStringList> rows =
        fx.db.rows(QStringLiteral("select DISTINCT zipcode, sido || ' ' || gugun || ' ' || dong from tcfzip "
                                  "where zipcode = '110-001'"));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(codeBox.Text(), QStringLiteral("110-001"));
    QCOMPARE(nameBox.Text(), rows.first().at(1));

    // An empty code box empties the name box without a query (a refused one would give -1).
    codeBox.setText(QString());
    // The table does not exist, so any query would be refused and return -1. The 0 therefore
    // proves that none was sent.
    QCOMPARE(fnCode_GetName(&codeBox, &nameBox, QStringLiteral("no_such_table"), QStringLiteral("zipcode"),
                            kAddress, 1),
             0L);
    QCOMPARE(nameBox.Text(), QString());

    // A refused query leaves both boxes as they were.
    codeBox.setText(QStringLiteral("110-001"));
    nameBox.setText(QStringLiteral("kept"));
    QCOMPARE(fnCode_GetName(&codeBox, &nameBox, QStringLiteral("no_such_table"), QStringLiteral("zipcode"),
                            kAddress, 1),
             -1L);
    QCOMPARE(codeBox.Text(), QStringLiteral("110-001"));
    QCOMPARE(nameBox.Text(), QStringLiteral("kept"));
}

void TestLookups::getNameIntoMaskedBox()
{
    Fixture fx;
    QVERIFY(fx.ready());
    seed(fx.db);
    MaskEdBox zip;
    zip.setMask(QStringLiteral("###-###"));
    // The zipcode column stores its dash too, so the text shown in the box matches as it stands.
    // The code written back has to pass the mask again without losing the mask itself.
    zip.setText(QStringLiteral("120-001"));
    cText address;
    QCOMPARE(fnCode_GetName(&zip, &address, QStringLiteral("tcfzip"), QStringLiteral("zipcode"), kAddress, 1),
             1L);
    QCOMPARE(zip.Text(), QStringLiteral("120-001"));
    QCOMPARE(zip.Mask(), QStringLiteral("###-###"));
    QCOMPARE(address.Text(), QStringLiteral("서울 서대문구 충정로"));
}

void TestLookups::findChoiceWritesBoxesAndTabs()
{
    Fixture fx;
    QVERIFY(fx.ready());
    seed(fx.db);
    BoxForm boxes;
    QVERIFY(boxes.show());

    QString caption;
    // The handler runs inside fnCode_Find while the popup is open, so capturing locals by
    // reference works. The caption is read here because the dialog need not exist any more once
    // the call returns.
    fx.responder.queueDialog([&](QDialog& d) {
        caption = d.windowTitle();
        return chooseCode(QStringLiteral("101"))(d);
    });
    // The return value tells that nothing was chosen: true after leaving without a choice, false
    // after one. That is why a successful search is checked with a negation.
    const bool nothing = fnCode_Find(
        QStringLiteral("세무서코드 찾기"), QStringLiteral("tcf02"), QStringLiteral("semu_code"),
        QStringLiteral("semu_name"), QString(), QStringLiteral("A"), boxes.code, QStringLiteral("세무서코드"),
        10, QStringLiteral("세무서명"), 30, boxes.name, 0, QStringLiteral("N"), QStringLiteral("C"), 0);
    QVERIFY(!nothing);
    QCOMPARE(fx.responder.dialogsShown(), 1);
    QCOMPARE(caption, QStringLiteral("세무서코드 찾기"));
    QCOMPARE(boxes.code->Text(), QStringLiteral("101"));
    QCOMPARE(boxes.name->Text(), QStringLiteral("중부"));
    // The Tab is queued: it moves the focus on once the running handler returns.
    QTRY_VERIFY(!boxes.code->lineEdit()->hasFocus());
}

void TestLookups::findLeftWithoutChoice_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("close box") << false;
    QTest::newRow("Escape") << true;
}

void TestLookups::findLeftWithoutChoice()
{
    QFETCH(bool, escape);
    Fixture fx;
    QVERIFY(fx.ready());
    seed(fx.db);
    BoxForm boxes;
    QVERIFY(boxes.show());
    // Both boxes get a text first, so a cancelled popup that wrote or emptied anything would show
    // up in the comparisons below.
    boxes.code->setText(QStringLiteral("10"));
    boxes.name->setText(QStringLiteral("typed"));

    // Without a queued handler the dialog is closed without a choice.
    bool escaped = false;
    if (escape) {
        fx.responder.queueDialog([&](QDialog& d) {
            // Both rows of the table end without a choice, so the outcome alone would not show
            // that the key did it. The signal proves that Escape itself rejected the dialog.
            QObject::connect(&d, &QDialog::rejected, &d, [&] { escaped = true; });
            QTest::keyClick(&d, Qt::Key_Escape);
            // The key has already ended the dialog, so its own result is passed on as the answer
            // and none is made up here.
            return d.result();
        });
    }
    QVERIFY(fnCode_Find(QStringLiteral("찾기"), QStringLiteral("tcf02"), QStringLiteral("semu_code"),
                        QStringLiteral("semu_name"), QString(), QStringLiteral("A"), boxes.code,
                        QStringLiteral("코드"), 10, QStringLiteral("명"), 30, boxes.name, 0, QString(),
                        QString(), 0));
    QCOMPARE(fx.responder.dialogsShown(), 1);
    QCOMPARE(escaped, escape);
    QCOMPARE(boxes.code->Text(), QStringLiteral("10"));
    QCOMPARE(boxes.name->Text(), QStringLiteral("typed"));
    // No Tab was queued.
    QTest::qWait(30);
    QVERIFY(boxes.code->lineEdit()->hasFocus());
}

void TestLookups::findNoTab()
{
    Fixture fx;
    QVERIFY(fx.ready());
    seed(fx.db);
    BoxForm boxes;
    QVERIFY(boxes.show());
    fx.responder.queueDialog(chooseCode(QStringLiteral("100")));
    // The 1 after the name box holds back the Tab, where findChoiceWritesBoxesAndTabs passes 0.
    // The choice is still written to the boxes, but the focus stays in the code box.
    QVERIFY(!fnCode_Find(QStringLiteral("찾기"), QStringLiteral("tcf02"), QStringLiteral("semu_code"),
                         QStringLiteral("semu_name"), QString(), QStringLiteral("A"), boxes.code,
                         QStringLiteral("코드"), 10, QStringLiteral("명"), 30, boxes.name, 1,
                         QStringLiteral("N"), QStringLiteral("C"), 2));
    QCOMPARE(boxes.name->Text(), QStringLiteral("종로"));
    // A Tab would be queued and act only in the event loop, so the test waits before it looks at
    // the focus; at once the check would always hold.
    QTest::qWait(30);
    QVERIFY(boxes.code->lineEdit()->hasFocus());
}

void TestLookups::findListingByMode_data()
{
    // N matches from the start of the text and H anywhere in it. In modeB, C searches and sorts by
    // the code and N by the name.
    QTest::addColumn<QString>("modeA");
    QTest::addColumn<QString>("modeB");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("codeText");
    QTest::addColumn<QString>("nameText");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("typed"); // typed into the popup after it opened (null: nothing)
    QTest::addColumn<QStringList>("codes");

    // The helper turns "" into a text that is empty but not null. The typed column relies on that
    // difference: only a plain QString() means that nothing is typed into the popup.
    const auto u = [](const char* text) { return QString::fromUtf8(text); };
    const auto list = [&](std::initializer_list<const char*> texts) {
        QStringList l;
        for (const char* t : texts)
            l << u(t);
        return l;
    };
    // The 10 in the code box would cut the list to two codes if it were used. All four are
    // expected, with O'1 last because letters sort after digits.
    QTest::newRow("option 1 lists everything whatever the boxes hold")
        << u("N") << u("C") << 1 << u("10") << u("") << u("") << QString()
        << list({"100", "101", "200", "O'1"});
    // With option 2 the popup opens already narrowed: 10 is taken as a prefix, which 100 and 101
    // have and 200 and O'1 do not.
    QTest::newRow("option 2 starts from the code box, by code")
        << u("N") << u("C") << 2 << u("10") << u("") << u("") << QString() << list({"100", "101"});
    // The code box is empty and the search text comes from the name box. It is contained in the
    // name that 100 and 200 share and in neither of the other two names.
    QTest::newRow("option 2 from the name box, contains, ordered by name")
        << u("H") << u("N") << 2 << u("") << u("종") << u("") << QString() << list({"100", "200"});
    QTest::newRow("typing narrows by code prefix")
        << u("N") << u("C") << 1 << u("") << u("") << u("") << u("2") << list({"200"});
    QTest::newRow("typing a quote searches it literally")
        << u("E") << u("C") << 1 << u("") << u("") << u("") << u("O'") << list({"O'1"});
    // The caller's condition is given without a leading and. It limits the listing even under
    // option 1, which ignores the boxes: only the two codes that begin with 1 remain.
    QTest::newRow("the caller's condition holds")
        << u("N") << u("C") << 1 << u("") << u("") << u(" semu_code like '1%' ") << QString()
        << list({"100", "101"});
}

void TestLookups::findListingByMode()
{
    QFETCH(QString, modeA);
    QFETCH(QString, modeB);
    QFETCH(int, option);
    QFETCH(QString, codeText);
    QFETCH(QString, nameText);
    QFETCH(QString, where);
    QFETCH(QString, typed);
    QFETCH(QStringList, codes);
    Fixture fx;
    QVERIFY(fx.ready());
    seed(fx.db);
    cText code, name;
    code.setText(codeText);
    name.setText(nameText);

    QStringList listed;
    fx.responder.queueDialog([&](QDialog& d) {
        CodeSearchDialog* dialog = searchDialog(d);
        // With typed null the list stays as it was when the popup opened. If the search is refused
        // the handler cancels before it records anything, so listed stays empty and the comparison
        // below fails.
        if (!typed.isNull() && !dialog->SetSearchText(typed))
            return dialog->Cancel();
        for (int r = 0; r < dialog->RowCount(); ++r)
            listed << dialog->CellText(r, 0);
        return dialog->Cancel();
    });
    // The handler only records the rows and then cancels, so in each row of the table the call has
    // to report that nothing was chosen.
    QVERIFY(fnCode_Find(QStringLiteral("찾기"), QStringLiteral("tcf02"), QStringLiteral("semu_code"),
                        QStringLiteral("semu_name"), where, QStringLiteral("A"), &code,
                        QStringLiteral("코드"), 10, QStringLiteral("명"), 30, &name, 0, modeA, modeB,
                        option));
    QCOMPARE(listed, codes);
    QVERIFY(fx.responder.boxes().empty());
}

void TestLookups::findRefusedListing()
{
    Fixture fx;
    QVERIFY(fx.ready());
    cText code, name;
    code.setText(QStringLiteral("keep"));
    // The refused listing is an error: box, nothing chosen, no dialog.
    QVERIFY(fnCode_Find(QStringLiteral("찾기"), QStringLiteral("no_such_table"), QStringLiteral("a"),
                        QStringLiteral("b"), QString(), QStringLiteral("A"), &code, QStringLiteral("코드"),
                        10, QStringLiteral("명"), 30, &name, 0, QStringLiteral("N"), QStringLiteral("C"), 0));
    QCOMPARE(fx.responder.dialogsShown(), 0);
    // A refused listing is loud here: one box with the shared title. fnCode_GetName treats a
    // refused query differently and only returns -1.
    QCOMPARE(fx.responder.boxes().size(), std::size_t(1));
    QCOMPARE(fx.responder.boxes()[0].style, int(platform::vbExclamation));
    QCOMPARE(fx.responder.boxes()[0].title, gsMsgTitle);
    QCOMPARE(code.Text(), QStringLiteral("keep"));

    std::vector<FindColInfo> columns;
    int index = 0;
    sbFindCol_Add(columns, QStringLiteral("a"), QStringLiteral("C"), QStringLiteral("A"), 10, 0, index, &code,
                  1, QString(), true);
    // The same refusal through the search with several columns, where the missing table stands in
    // the from text. It adds the second box and also returns true without writing to the code box.
    QVERIFY(fnCode_FindMulti(columns, QStringLiteral("찾기"), QStringLiteral("x"),
                             QStringLiteral("  from no_such_table where 1 = 1 "), QStringLiteral("A"), 0, -1,
                             QStringLiteral("H"), 1));
    QCOMPARE(fx.responder.boxes().size(), std::size_t(2));
    QCOMPARE(code.Text(), QStringLiteral("keep"));
}

void TestLookups::findMultiWritesKeyColumns()
{
    Fixture fx;
    QVERIFY(fx.ready());
    seed(fx.db);
    cText codeBox, nameBox, joinedBox;
    nameBox.setText(QStringLiteral("untouched"));
    std::vector<FindColInfo> columns;
    int index = 0;
    // The last argument decides whether a chosen value is written back; it is false here, so
    // nameBox has to keep its text. The 1 after the box is the sort rank, ahead of the 2 given to
    // the code.
    sbFindCol_Add(columns, QStringLiteral("semu_name"), QStringLiteral("C"), QStringLiteral("명"), 20, 0,
                  index, &nameBox, 1, QString(), false);
    sbFindCol_Add(columns, QStringLiteral("semu_code"), QStringLiteral("C"), QStringLiteral("코드"), 10, 0,
                  index, &codeBox, 2, QString(), true);
    // This column is an expression and not a field of the table, giving for example 200/종로. Its
    // sort rank of 0 leaves it out of the ordering.
    sbFindCol_Add(columns, QStringLiteral("joined"), QStringLiteral("C"), QStringLiteral("합"), 30, 0, index,
                  &joinedBox, 0, QStringLiteral("semu_code + '/' + semu_name"), true);

    fx.responder.queueDialog([&](QDialog& d) {
        CodeSearchDialog* dialog = searchDialog(d);
        // Sorted by name, then code; typing narrows over every column.
        if (dialog->CellText(0, 0) != QStringLiteral("O'Brien") ||
            !dialog->SetSearchText(QStringLiteral("0/")))
            return dialog->Cancel();
        // The text 0/ occurs only in the joined column, for 100 and 200, so the narrowed list
        // proves that expressions are searched too. The code is looked for in column 1 because the
        // name column was added first.
        return chooseCode(QStringLiteral("200"), 1)(d);
    });
    QVERIFY(!fnCode_FindMulti(columns, QStringLiteral("자료찾기"), QStringLiteral("tcf02"),
                              QStringLiteral("  from tcf02 where 1 = 1 "), QStringLiteral("A"), 0, -1,
                              QStringLiteral("H"), 1));
    QCOMPARE(codeBox.Text(), QStringLiteral("200"));
    QCOMPARE(joinedBox.Text(), QStringLiteral("200/종로"));
    QCOMPARE(nameBox.Text(), QStringLiteral("untouched"));
    // The entry still points at its box after the search. The cast gives both sides the same type,
    // which QCOMPARE needs for pointers.
    QCOMPARE(columns[1].TargetControl(), static_cast<QWidget*>(&codeBox));
}

void TestLookups::findMultiWaitsForText()
{
    Fixture fx;
    QVERIFY(fx.ready());
    seed(fx.db);
    cText codeBox;
    std::vector<FindColInfo> columns;
    int index = 0;
    sbFindCol_Add(columns, QStringLiteral("semu_code"), QStringLiteral("C"), QStringLiteral("코드"), 10, 0,
                  index, &codeBox, 1, QString(), true);
    // Both counts start at -1, which no list can have, so a handler that never ran cannot be
    // mistaken for an empty list.
    int before = -1, after = -1;
    fx.responder.queueDialog([&](QDialog& d) {
        CodeSearchDialog* dialog = searchDialog(d);
        before = dialog->RowCount();
        dialog->SetSearchText(QStringLiteral("10"));
        after = dialog->RowCount();
        // The typed 10 leaves 100 and 101, and the code has sort rank 1, so row 0 is 100.
        return dialog->ChooseRow(0);
    });
    // Option A 0: nothing listed until the user types.
    QVERIFY(!fnCode_FindMulti(columns, QStringLiteral("자료찾기"), QStringLiteral("tcf02"),
                              QStringLiteral("  from tcf02 where 1 = 1 "), QStringLiteral("A"), 0, -1,
                              QStringLiteral("H"), 0));
    QCOMPARE(before, 0);
    QCOMPARE(after, 2);
    QCOMPARE(codeBox.Text(), QStringLiteral("100"));
}

void TestLookups::findZip()
{
    Fixture fx;
    QVERIFY(fx.ready());
    seed(fx.db);
    MaskEdBox zip;
    zip.setMask(QStringLiteral("###-###"));
    cText address, district;
    district.setText(QStringLiteral("untouched"));
    QString caption;
    fx.responder.queueDialog([&](QDialog& d) {
        caption = d.windowTitle();
        // Two addresses share the postal code 110-001, so the code could not tell them apart. The
        // row is chosen by column 1, which differs between them.
        return chooseCode(QStringLiteral("효자동"), 1)(d);
    });
    QVERIFY(!fnCode_FindZip(&zip, &address, &district, 1));
    QCOMPARE(caption, QStringLiteral("우편번호찾기"));
    QCOMPARE(zip.Text(), QStringLiteral("110-001"));
    // The address without the land-parcel number; the district column is not written back.
    QCOMPARE(address.Text(), QStringLiteral("서울 종로구 효자동"));
    QCOMPARE(district.Text(), QStringLiteral("untouched"));

    // Left without a choice: nothing written.
    zip.setText(QString());
    // The one queued handler has been used up, so this popup is closed unanswered and the call
    // returns true.
    QVERIFY(fnCode_FindZip(&zip, &address, &address, 1));
    // A masked box that was set to an empty text shows its mask with underscores, so this is the
    // unchanged state and not a written value.
    QCOMPARE(zip.Text(), QStringLiteral("___-___"));
}

void TestLookups::findSSWritesGridRow()
{
    Fixture fx;
    QVERIFY(fx.ready());
    fx.db.exec(QStringLiteral("insert into thu02 (team_code, team_name) values ('0101', '영업팀')"));
    fx.db.exec(QStringLiteral("insert into thu02 (team_code, team_name) values ('0102', '관리팀')"));
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* other = new QLineEdit(&form);
    auto* grid = new sSpread(&form);
    layout->addWidget(other);
    layout->addWidget(grid);
    grid->setMaxCols(5);
    grid->setMaxRows(3);
    QVERIFY(showActive(form));
    // The focus starts outside the grid, so finding it there at the end shows that the search
    // moved it.
    other->setFocus();

    std::vector<FindColInfo> columns;
    int index = 0;
    // The 4 after index is the grid column that takes the code, and the 1 after it is the sort
    // rank. The name goes to column 5 in the call below.
    sbFindCol_AddSS(columns, QStringLiteral("team_code"), QStringLiteral("C"), QStringLiteral("부서코드"), 8,
                    30, index, 4, 1, QString(), true);
    sbFindCol_AddSS(columns, QStringLiteral("team_name"), QStringLiteral("C"), QStringLiteral("부서명"), 20,
                    30, index, 5, 2, QString(), true);
    fx.responder.queueDialog(chooseCode(QStringLiteral("0102")));
    // The text ends with where 1 = 1, so further conditions can simply be appended with and, even
    // if the caller has none of its own.
    const QString from = QStringLiteral(" FROM thu02 \r\n where 1 = 1 \r\n");
    // The 2 after the "A" is the grid row to write to; findSSCancelled passes 1 there for its only
    // row.
    QVERIFY(!fnCode_FindSS(columns, grid, QStringLiteral("자료찾기"), QStringLiteral("THU02"), from,
                           QStringLiteral("A"), 2, 1, 1, QStringLiteral("H"), 1));
    QCOMPARE(grid->GetText(4, 2), QStringLiteral("0102"));
    QCOMPARE(grid->GetText(5, 2), QStringLiteral("관리팀"));
    // Row 1 has to stay empty: the choice goes to the row named in the call and not to the first
    // one.
    QCOMPARE(grid->GetText(4, 1), QString());
    // Programmatic writes do not mark the row; the screen does that itself.
    QCOMPARE(grid->GetText(0, 2), QString());
    // The focus may lie on the grid or on an editor inside it, and it may arrive only after queued
    // events have run, so both places are accepted and waited for.
    QTRY_VERIFY(grid->hasFocus() || grid->isAncestorOf(QApplication::focusWidget()));
    QVERIFY(fx.responder.boxes().empty());
}

void TestLookups::findSSCancelled()
{
    Fixture fx;
    QVERIFY(fx.ready());
    fx.db.exec(QStringLiteral("insert into thu02 (team_code, team_name) values ('0101', '영업팀')"));
    sSpread grid;
    grid.setMaxCols(5);
    grid.setMaxRows(1);
    // This is the very cell a choice would fill, column 4 of row 1, so the text shows whether a
    // cancelled search wrote anything.
    grid.SetText(4, 1, QStringLiteral("keep"));
    std::vector<FindColInfo> columns;
    int index = 0;
    sbFindCol_AddSS(columns, QStringLiteral("team_code"), QStringLiteral("C"), QStringLiteral("부서코드"), 8,
                    30, index, 4, 1, QString(), true);
    fx.responder.queueDialog([](QDialog& d) { return searchDialog(d)->Cancel(); });
    QVERIFY(fnCode_FindSS(columns, &grid, QStringLiteral("자료찾기"), QStringLiteral("THU02"),
                          QStringLiteral(" FROM thu02 \r\n where 1 = 1 \r\n"), QStringLiteral("A"), 1, 1, 1,
                          QStringLiteral("H"), 1));
    QCOMPARE(grid.GetText(4, 1), QStringLiteral("keep"));
    QVERIFY(fx.responder.boxes().empty());
}

void TestLookups::listingQueriesQuoteTypedText()
{
    clsCodeHelp help;
    help.setTableName(QStringLiteral("tcf02"));
    help.setCodeField(QStringLiteral("semu_code"));
    help.setNameField(QStringLiteral("semu_name"));
    help.setModeA(QStringLiteral("N"));
    // The SQL text itself is compared, line ends included, so no database is needed. With mode N
    // the typed a'b becomes the prefix pattern 'a''b%', its quote doubled and the percent sign
    // only at the end.
    QCOMPARE(help.fnListSql(QStringLiteral("a'b")),
             QStringLiteral("select semu_code, semu_name\n  from tcf02\n where 1 = 1\n"
                            "   and semu_code like 'a''b%'\n order by 1, 2"));

    clsCodeFind find;
    int counter = 0;
    // The columns get no target control, since the listing text is built from names and
    // expressions alone.
    QWidget* none = nullptr;
    find.AddColumn(counter, QStringLiteral("Saup_No"), QStringLiteral("번호"), QStringLiteral("C"), 14, 0,
                   none, QString(), true);
    find.AddColumn(counter, QStringLiteral("Juso"), QStringLiteral("주소"), QStringLiteral("C"), 40, 0, none,
                   QStringLiteral("tcf03.juso1 + ' ' + tcf03.juso2"), false);
    // AddColumn advances the counter it is given by one per call, so two columns added from 0
    // leave it at 2.
    QCOMPARE(counter, 2);
    // Only the first column gets a place in the order, which gives order by 1; Juso has none and
    // does not appear there.
    find.SetOrder(0, 1);
    find.setFromWhere(QStringLiteral("  from Tcf03 where 1 = 1 "));
    // The select names the expression Juso, but the condition repeats the expression, because SQL
    // does not let a where clause use an alias from the select list. The typed quote is doubled
    // between the percent signs, and the columns are joined with or, so a match in either is
    // enough.
    QCOMPARE(
        find.fnListSql(QStringLiteral("'")),
        QStringLiteral("select Saup_No, tcf03.juso1 + ' ' + tcf03.juso2 as Juso\n  from Tcf03 where 1 = 1 \n"
                       "   and ((Saup_No) like '%''%' or (tcf03.juso1 + ' ' + tcf03.juso2) like '%''%')\n"
                       " order by 1"));
}

void TestLookups::searchDialogKeys_data()
{
    QTest::addColumn<int>(
        "action"); // 0 Enter in the search box, 1 Enter in the list, 2 double click, 3 Escape
    QTest::addColumn<bool>("firstRowCurrent");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("chosen");

    QTest::newRow("Enter takes the current first row") << 0 << true << true << QStringLiteral("B1");
    // Without a current row Enter has nothing to take. The dialog must then neither accept nor
    // reject, and the chosen values stay empty.
    QTest::newRow("Enter with no current row stays open") << 0 << false << false << QString();
    // The list action makes its own row current and the double click hits its row directly, so
    // both reach B2 although no first row was preselected.
    QTest::newRow("Enter in the list") << 1 << false << true << QStringLiteral("B2");
    QTest::newRow("double click") << 2 << false << true << QStringLiteral("B2");
    QTest::newRow("Escape") << 3 << true << false << QString();
}

void TestLookups::searchDialogKeys()
{
    QFETCH(int, action);
    QFETCH(bool, firstRowCurrent);
    QFETCH(bool, accepted);
    QFETCH(QString, chosen);

    const QStringList codes{QStringLiteral("A1"), QStringLiteral("B1"), QStringLiteral("B2")};
    // The lister supplies the rows in place of a query, and true means success. An empty search
    // text is a prefix of any code, so it lists all three; B leaves B1 and B2.
    codehelp::Lister lister = [&](const QString& search, std::vector<QStringList>& rows, QString&) {
        for (const QString& c : codes) {
            if (c.startsWith(search))
                rows.push_back({c, c.toLower()});
        }
        return true;
    };
    CodeSearchDialog dialog(
        QStringLiteral("찾기"),
        {{QStringLiteral("코드"), 8, Qt::AlignHCenter}, {QStringLiteral("명"), 20, Qt::AlignLeft}}, lister);
    dialog.setFirstRowCurrent(firstRowCurrent);
    QVERIFY(dialog.SetSearchText(QString()));
    QCOMPARE(dialog.RowCount(), 3);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The two widgets are found by their object names, so renaming them in the dialog makes this
    // test fail at the QVERIFY below.
    auto* search = dialog.findChild<QLineEdit*>(QStringLiteral("TxtSearch"));
    auto* list = dialog.findChild<QTableWidget*>(QStringLiteral("LstCode"));
    QVERIFY(search && list);

    // Typing narrows the list.
    QTest::keyClicks(search, QStringLiteral("B"));
    QCOMPARE(dialog.RowCount(), 2);

    // QDialog::Rejected is 0, which is also the result of a dialog that has not ended. The result
    // alone could not tell Escape from staying open, so the signal is recorded, connected before
    // any key is sent.
    bool rejected = false;
    connect(&dialog, &QDialog::rejected, this, [&] { rejected = true; });
    switch (action) {
    case 0:
        QTest::keyClick(search, Qt::Key_Return);
        break;
    case 1:
        // Rows count from 0, so row 1 of the narrowed list is B2 and not B1.
        list->setCurrentCell(1, 0);
        QTest::keyClick(list, Qt::Key_Return);
        break;
    case 2: {
        const QRect cell = list->visualItemRect(list->item(1, 1));
        // An item view takes a double click only after the press that began it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        break;
    }
    default:
        QTest::keyClick(search, Qt::Key_Escape);
        break;
    }
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    // value(0) gives an empty text when nothing was chosen, where an index into an empty list
    // would be out of range.
    QCOMPARE(dialog.ChosenValues().value(0), chosen);
    // One case leaves the dialog open: Enter without a current row. The other four end it by
    // accepting or rejecting.
    QCOMPARE(dialog.isVisible(), !accepted && !rejected);
    QCOMPARE(rejected, action == 3);
}

void TestLookups::comboSelectTextRunsReactionPerItem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<int>("selected");

    // The search makes one item after another current, starting at 0, and the screen's reaction
    // runs at each step. It stops at the match, so C gives 0, 1, 2 and the last item is not
    // visited.
    QTest::newRow("third item") << QStringLiteral("C") << QList<int>{0, 1, 2} << 2;
    QTest::newRow("item text trimmed") << QStringLiteral("B") << QList<int>{0, 1} << 1;
    // Only the item's side is trimmed: the item with blanks equals B, but the searched text with
    // its blank equals nothing. After a miss the walk has passed all four items and ends with -1,
    // no selection.
    QTest::newRow("text not trimmed") << QStringLiteral(" B") << QList<int>{0, 1, 2, 3, -1} << -1;
    QTest::newRow("case matters") << QStringLiteral("c") << QList<int>{0, 1, 2, 3, -1} << -1;
    QTest::newRow("not in the list") << QStringLiteral("Z") << QList<int>{0, 1, 2, 3, -1} << -1;
}

void TestLookups::comboSelectTextRunsReactionPerItem()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, steps);
    QFETCH(int, selected);
    platform::ScriptedResponder responder;
    QComboBox combo, partner;
    combo.addItems({QStringLiteral("A"), QStringLiteral(" B "), QStringLiteral("C"), QStringLiteral("D")});
    partner.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    // Qt selects the first item when an empty combo is filled, and the signal comes only on a
    // change. From 0 the first step would go unseen, so the selection is cleared, before the
    // connection so that this change is not recorded.
    combo.setCurrentIndex(-1);
    QList<int> seen;
    // The screen's reaction: the partner follows.
    connect(&combo, &QComboBox::currentIndexChanged, &partner, [&](int i) {
        seen << i;
        partner.setCurrentIndex(i);
    });
    sbCombo_SelectText(&combo, text);
    QCOMPARE(seen, steps);
    QCOMPARE(combo.currentIndex(), selected);
    // The partner was moved by the reaction alone, so its index shows that the last step reached
    // it, the -1 after a miss included.
    QCOMPARE(partner.currentIndex(), selected);
}

void TestLookups::comboFill2()
{
    Fixture fx;
    QVERIFY(fx.ready());
    seed(fx.db);
    QComboBox code, name;
    code.addItem(QStringLiteral("stale"));
    int reactions = 0;
    connect(&code, &QComboBox::currentIndexChanged, &name, [&](int i) {
        ++reactions;
        name.setCurrentIndex(i);
    });
    sbCombo_Fill2(&code, &name, QStringLiteral("select semu_code, semu_name from tcf02\norder by semu_code"));
    QCOMPARE(code.count(), 4);
    QCOMPARE(name.count(), 4);
    // The query sorts by code, 100, 101, 200, O'1, so index 3 holds the one with the quote, and
    // the name at the same index has to belong to it.
    QCOMPARE(code.itemText(3), QStringLiteral("O'1"));
    QCOMPARE(name.itemText(3), QStringLiteral("O'Brien"));
    // A combo filled from empty would normally stand on its first item. The fill has to end with
    // no selection in either combo, so that the user has to choose.
    QCOMPARE(code.currentIndex(), -1);
    QCOMPARE(name.currentIndex(), -1);

    // A refused query leaves both empty, without a box.
    sbCombo_Fill2(&code, &name, QStringLiteral("select x from no_such_table"));
    QCOMPARE(code.count(), 0);
    QCOMPARE(name.count(), 0);
    QVERIFY(fx.responder.boxes().empty());

    // A missing combo is an error: box, end.
    sbCombo_Fill2(nullptr, &name, QStringLiteral("select semu_code, semu_name from tcf02"));
    QCOMPARE(fx.responder.boxes().size(), std::size_t(1));
    QCOMPARE(name.count(), 0);
}

void TestLookups::ssComboFill()
{
    Fixture fx;
    QVERIFY(fx.ready());
    // The trailing blank in the code and the leading one in the name are deliberate: the finished
    // lists below hold both texts trimmed.
    fx.db.exec(QStringLiteral("insert into tcf011 (upmugu_code, bulru_code, class_code, class_name) values "
                              "('30', '17', 'N ', ' 야간')"));
    fx.db.exec(QStringLiteral("insert into tcf011 (upmugu_code, bulru_code, class_code, class_name) values "
                              "('30', '17', 'D', '주간')"));
    sSpread grid;
    grid.setMaxCols(10);
    grid.setMaxRows(3);
    sbSSCellCombo(&grid, 9);
    sbSSCellCombo(&grid, 10);
    clsRecord cbo = fx.record();
    QString codes =
        QStringLiteral(" SELECT CLASS_CODE, CLASS_NAME \r\n FROM TCF011 WHERE UPMUGU_CODE = '30' \r\n"
                       " AND BULRU_CODE = '17' \r\n ORDER BY CLASS_CODE DESC\r\n");
    QString names;
    // With a record given, codes goes in as a query and comes back as a list, and names is filled
    // beside it. The descending order puts N before D, and both lists keep the same order, so code
    // and name match by position.
    sbSSCombo_Fill(&grid, 9, codes, names, &cbo);
    QCOMPARE(codes, QStringLiteral("N\tD\t"));
    QCOMPARE(names, QStringLiteral("야간\t주간\t"));
    // The fill closes the record it was lent, so the caller has no result left open.
    QVERIFY(!cbo.IsOpen());
    // The first and the last row are checked, because the list has to reach the whole column and
    // not just the current cell. The names belong to column 10, right after the code column named
    // in the call.
    for (long r : {1L, 3L}) {
        grid.setCol(9);
        grid.setRow(r);
        QCOMPARE(grid.TypeComboBoxList(), codes);
        grid.setCol(10);
        QCOMPARE(grid.TypeComboBoxList(), names);
    }

    // Without a record the two texts are ready lists.
    QString readyCodes = QStringLiteral("1\t");
    QString readyNames = QStringLiteral("예\t");
    // Only the code column is named here too, and the names again go to the next one. Row 2 was
    // not looked at before, so it shows that the old list is replaced there as well.
    sbSSCombo_Fill(&grid, 9, readyCodes, readyNames);
    grid.setCol(10);
    grid.setRow(2);
    QCOMPARE(grid.TypeComboBoxList(), QStringLiteral("예\t"));
    QVERIFY(fx.responder.boxes().empty());
}

// The macro supplies main with a QApplication, which the widgets need before the first of them is
// made.
QTEST_MAIN(TestLookups)
#include "tst_lookups.moc"
