// The company record screen end to end: opened from the main window's 사용업체정보 menu, typed
// into with real keys, saved by F5 and the toolbar through the command dispatcher, its look-up
// popups answered by scripted handlers, and the rows of tcf03 checked in a real SQLite database.
// The operations no button reaches are called by name, as the dispatcher would call them.
#include "ScreenFixture.h"
#include "support/InputEntry.h"
#include "support/TestSupport.h"

#include "components/codehelp/CodeSearchDialog.h"
#include "components/controls/MaskEdBox.h"
#include "components/controls/VbColor.h"
#include "components/controls/cText.h"
#include "components/controls/lTitle.h"
#include "components/controls/xPanel.h"
#include "core/editing/SaveDrivers.h"
#include "core/editing/StatementBuilders.h"
#include "screens/reference/FCFI0201.h"

#include <QAccessible>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QToolButton>

using codehelp::CodeSearchDialog;
using screentest::ScreenFixture;

using testsupport::quoted;
using testsupport::sl;
using testsupport::u8;

namespace {

// Drives the company screen through a ScreenFixture and compares its boxes, status panels, message
// boxes and popups with the rows of tcf03. The helpers seed and read rows by direct SQL, so a
// check of the stored data does not go through the screen. Order matters: rows and rights that the
// opening query needs are written before openCompany, and answers or popup handlers are queued
// before the key or button that raises the box. Most tests are table-driven, with a _data slot
// giving the rows for the slot of the same name.
constexpr int kSave = 7;
constexpr int kExit = 10;

// The columns of tcf03 in the order the screen binds them.
const QStringList& columns()
{
    // The tests index stored rows by position in this list: 3 is Bupin_No, 4 PostCode, 5 Juso1, 9
    // Tel_No and 11 Semu_Code. Moving an entry shifts those indexes, and the insert text expected
    // in save() follows the same order.
    static const QStringList c = {
        QStringLiteral("Saup_Name"), QStringLiteral("Daepyo"),   QStringLiteral("Saup_No"),
        QStringLiteral("Bupin_No"),  QStringLiteral("PostCode"), QStringLiteral("Juso1"),
        QStringLiteral("Juso2"),     QStringLiteral("Uptae"),    QStringLiteral("Upjong"),
        QStringLiteral("Tel_No"),    QStringLiteral("Fax_No"),   QStringLiteral("Semu_Code"),
        QStringLiteral("down_loc"),  QStringLiteral("web_loc"),  QStringLiteral("img_loc")};
    return c;
}

// A company row; values by column name, the others null.
void seed(testsupport::TestDatabase& db, const QString& number, const QMap<QString, QString>& values = {})
{
    // Saup_No is listed here already, so the values must not hold it again or the insert would
    // name the column twice. The SEED mark in ins_scode lets save() prove that an update leaves
    // the inserting user alone.
    QStringList names = {QStringLiteral("Saup_No"), QStringLiteral("ins_scode"), QStringLiteral("ins_date")};
    QStringList literals = {quoted(number), quoted(QStringLiteral("SEED")),
                            quoted(QStringLiteral("2020-01-01"))};
    for (auto it = values.begin(); it != values.end(); ++it) {
        names << it.key();
        literals << quoted(it.value());
    }
    // Both arguments go into one arg call, which replaces the markers in a single pass. A value
    // that itself holds %1 or %2 is therefore not expanded.
    db.exec(QStringLiteral("insert into tcf03 (%1) values (%2)")
                .arg(names.join(QStringLiteral(", ")), literals.join(QStringLiteral(", "))));
}

// The stored row of a number: the fifteen columns ("<null>" for null), then ins_scode, up_scode.
QStringList stored(testsupport::TestDatabase& db, const QString& number)
{
    // Null is read as a visible mark, so that a column left null can be told from one holding an
    // empty string. The tests rely on this to show that empty boxes are stored as null.
    QStringList items;
    for (const QString& c : columns())
        items << QStringLiteral("ifnull(%1, '<null>')").arg(c);
    const QList<QStringList> rows = db.rows(
        QStringLiteral("select %1, ifnull(ins_scode, ''), ifnull(up_scode, '') from tcf03 where Saup_No = %2")
            .arg(items.join(QStringLiteral(", ")), quoted(number)));
    // A missing row gives an empty list rather than a list of nulls. Comparing two such lists
    // proves that nothing was inserted, but taking an item by index needs a row that exists.
    return rows.isEmpty() ? QStringList() : rows.first();
}

// The numbers come back in text order whatever the insertion order, so expected lists are written
// sorted: 214-81-12345 comes before 999.
QStringList numbers(testsupport::TestDatabase& db)
{
    QStringList n;
    for (const QStringList& row : db.rows(QStringLiteral("select Saup_No from tcf03 order by Saup_No")))
        n << row.first();
    return n;
}

// Goes through the menu item, since the fixture's open() looks up the items of another menu. Null
// means there is no such item or the screen closed itself again, as after a refusal; settle() lets
// that close finish before the screen is looked up. When the screen is already open, the same call
// activates it and returns the same object.
FCFI0201* openCompany(ScreenFixture& f)
{
    QAction* item = f.main->findChild<QAction*>(QStringLiteral("mnusub02(0)"));
    if (!item)
        return nullptr;
    item->trigger();
    ScreenFixture::settle();
    return qobject_cast<FCFI0201*>(f.main->FindScreen(QStringLiteral("FCFI0201")));
}

// Runs an operation by name on the screen, as the command dispatcher does.
void run(FCFI0201* screen, const char* operation)
{
    // The operation is found by name at run time, so a misspelt or non-invokable one fails here
    // and not at build time. A failed QVERIFY leaves just this helper; the calling test carries on
    // with the failure recorded.
    QVERIFY(QMetaObject::invokeMethod(screen, operation));
    ScreenFixture::settle();
}

// Reads the two kinds of box the screen uses through their own text properties. A masked box
// returns its prompts and literals too, such as ___-___ when empty. Another kind of widget gives a
// null string, which compares equal to an empty one, so it would pass where an empty text is
// expected.
QString textOf(QWidget* box)
{
    if (auto* t = qobject_cast<cText*>(box))
        return t->Text();
    if (auto* m = qobject_cast<MaskEdBox*>(box))
        return m->Text();
    return QString();
}

// Asks the box itself for the focus, then waits until it arrives. The focus lands on the editor
// inside the box, hence the ancestor test rather than a comparison with the box. Keys sent before
// that would go to the box left behind.
void focusBox(QWidget* box)
{
    if (auto* t = qobject_cast<cText*>(box))
        t->SetFocus();
    else if (auto* m = qobject_cast<MaskEdBox*>(box))
        m->SetFocus();
    QTRY_VERIFY(box->isAncestorOf(ScreenFixture::focus()));
}

// Replaces a box's text as the user does: into the box, select all, delete, type.
void retype(QWidget* box, const QString& text)
{
    focusBox(box);
    ScreenFixture::key(Qt::Key_A, Qt::ControlModifier);
    ScreenFixture::key(Qt::Key_Backspace);
    // In a masked box the prompts stay after the deletion, so Home makes sure that typing starts
    // at the first position. In the postal-code box these keys count as changes to the code and
    // drop the address, which callers have to allow for.
    ScreenFixture::key(Qt::Key_Home);
    ScreenFixture::type(text);
}

// The control name of the box holding the focus.
QString focusName()
{
    // The focus widget is the editor inside a box, so the search climbs the parents until it meets
    // a box kind. An empty name means the focus is in neither kind of box, or nowhere.
    QWidget* w = ScreenFixture::focus();
    while (w && !qobject_cast<cText*>(w) && !qobject_cast<MaskEdBox*>(w))
        w = w->parentWidget();
    return w ? w->objectName() : QString();
}

// Null for a dialog of another class; answer() then rejects the dialog instead of reading it as a
// code search.
CodeSearchDialog* searchDialog(QDialog& d)
{
    return qobject_cast<CodeSearchDialog*>(&d);
}

// What a popup showed: its caption, headings and listed rows.
struct Shown
{
    QString caption;
    QStringList headings;
    QList<QStringList> rows;
};

// Copies the popup's contents while it still exists, so the test can check them after the call
// that opened it has returned. Headings are read from the table widget, cells through the dialog's
// own accessors. Old lists are emptied first, so a Shown used twice does not add up.
void record(CodeSearchDialog* dialog, Shown& shown)
{
    shown.caption = dialog->windowTitle();
    shown.headings.clear();
    shown.rows.clear();
    if (auto* list = dialog->findChild<QTableWidget*>()) {
        for (int c = 0; c < list->columnCount(); ++c)
            shown.headings << list->horizontalHeaderItem(c)->text();
        for (int r = 0; r < dialog->RowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < list->columnCount(); ++c)
                row << dialog->CellText(r, c);
            shown.rows << row;
        }
    }
}

// A dialog handler: records what the popup shows (after typing search when given), then chooses
// the row whose column `column` reads `value`, or cancels when value is empty or not listed.
platform::ScriptedResponder::DialogHandler answer(Shown& shown, const QString& value, int column = 0,
                                                  const QString& search = QString())
{
    // The handler runs later, when the popup opens, so value, column and search are captured by
    // copy. Only shown is a reference: it has to outlive the queued handler, which is why the
    // tests declare it before queueing.
    return [&shown, value, column, search](QDialog& d) {
        CodeSearchDialog* dialog = searchDialog(d);
        if (!dialog)
            return int(QDialog::Rejected);
        // Null, the default, leaves the search text the popup opened with, which some tests check
        // through the rows it lists. An empty but non-null text would be typed in and replace it.
        if (!search.isNull())
            dialog->SetSearchText(search);
        // Recorded before the choice, so a cancelled popup is captured as well as a chosen one.
        record(dialog, shown);
        // An empty value skips the loop and falls through to Cancel. When several rows hold the
        // value the first is chosen, so callers pick a column that tells the rows apart, such as
        // the address when two rows share a postal code.
        for (int r = 0; !value.isEmpty() && r < dialog->RowCount(); ++r) {
            if (dialog->CellText(r, column) == value)
                return dialog->ChooseRow(r);
        }
        return dialog->Cancel();
    };
}

// The one company row of the demo data. Because there is just one, some tests update tcf03 without
// a where clause.
const QString kDemoNumber = QStringLiteral("214-81-12345");

} // namespace

class TestCompany : public QObject
{
    Q_OBJECT

private slots:
    void opensWithRecordAndTaxOfficeName();
    void layoutAndNames();
    void emptyTableInsertsAndRereads();
    void queryStatement_data();
    void queryStatement();
    void save_data();
    void save();
    void emptyNumberRefused();
    void maskedBoxes_data();
    void maskedBoxes();
    void navigation_data();
    void navigation();
    void findPopup_data();
    void findPopup();
    void insertClears();
    void deleteRecord_data();
    void deleteRecord();
    void deleteNeedsDeleteRight_data();
    void deleteNeedsDeleteRight();
    void zipEnter_data();
    void zipEnter();
    void zipOtherKeys_data();
    void zipOtherKeys();
    void addressSearch_data();
    void addressSearch();
    void taxOfficePopup_data();
    void taxOfficePopup();
    void taxOfficeFinished_data();
    void taxOfficeFinished();
    void popupTakingFocusIsNotFinishing_data();
    void popupTakingFocusIsNotFinishing();
    void queryOnlyUserCannotSave();
    void refusedUserNeverSeesScreen();
    void failedQueryClosesScreen();
    void activationRereads();
    void valuesAtColumnWidths_data();
    void valuesAtColumnWidths();
};

// ---- opening and reading ---------------------------------------------------------------------

void TestCompany::opensWithRecordAndTaxOfficeName()
{
    ScreenFixture f(true);
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    FCFI0201* screen = openCompany(f);
    QVERIFY(screen);
    QCOMPARE(f.main->ActiveForm(), screen);
    QCOMPARE(screen->windowTitle(), u8("사업체정보관리"));
    QCOMPARE(f.main->SpnTitle()->text(), u8("사업체정보관리"));
    QCOMPARE(f.panel(4), QStringLiteral("FCFI0201"));
    QCOMPARE(f.panel(3), gsUserName);
    QCOMPARE(f.panel(1), u8("조건에 맞는 자료가 조회되었습니다."));
    // Only save and exit stay.
    QCOMPARE(f.enabledButtons(), (QList<int>{kSave, kExit}));
    // The administrator is let in without a grant row and without a message.
    QVERIFY(f.responder.boxes().empty());

    QCOMPARE(screen->Mode(), u8("조회"));
    const QStringList row = stored(f.db, kDemoNumber);
    for (int i = 0; i < columns().size(); ++i) {
        if (i == 12)
            continue;
        // The screen has sixteen fields for fifteen columns, because field 12 is the tax office's
        // name box. From there on a column's field lies one further: web_loc is column 13 but
        // field 14.
        QWidget* box = screen->Fields()[std::size_t(i < 12 ? i : i + 1)].control;
        QCOMPARE(textOf(box), row.at(i));
    }
    // The code's office by name, not the code a second time.
    QCOMPARE(screen->TxtGwanse_Code()->Text(), QStringLiteral("220"));
    // The name box is bound to the code column as well, so the query by itself would put 220 here.
    // The screen has to replace it with the office's name from tcf02.
    QCOMPARE(screen->TxtGwanse_Name()->Text(), u8("역삼세무서"));
    QCOMPARE(screen->MskBupinNo()->Text(), QStringLiteral("110111-1234567"));
    QCOMPARE(screen->MskZipcode()->Text(), QStringLiteral("135-080"));
    // A read record keeps its number.
    QVERIFY(!screen->TxtSaupNo()->isEnabled());
    QVERIFY(screen->TxtAddr1()->isEnabled());

    // An unknown code shows no name.
    f.db.exec(QStringLiteral("update tcf03 set Semu_Code = '999'"));
    // The row was changed behind the screen, so it has to be queried again. The disabled number
    // box still holds the number that the query goes by.
    run(screen, "Data_query");
    QCOMPARE(screen->TxtGwanse_Code()->Text(), QStringLiteral("999"));
    QCOMPARE(screen->TxtGwanse_Name()->Text(), QString());

    // Alt+X closes the screen.
    QPointer<FCFI0201> watch(screen);
    focusBox(screen->TxtAddr2());
    ScreenFixture::key(Qt::Key_X, Qt::AltModifier);
    // The close is finished by queued events and a deferred delete. Once they have run the screen
    // pointer dangles, so from here on the test asks the QPointer, which turns null by itself.
    ScreenFixture::settle();
    QVERIFY(!watch);
    QCOMPARE(f.panel(4), QStringLiteral("FYFMAIN"));
}

// Pins down what the screen sets up when it is built: the field bindings, captions, accessible
// names, positions, masks, find columns and tab order. It uses the demo record because the tab
// order depends on whether a record is shown, which disables the number box.
void TestCompany::layoutAndNames()
{
    ScreenFixture f(true);
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    FCFI0201* screen = openCompany(f);
    QVERIFY(screen);

    // Registration order, columns and flags.
    const std::vector<FieldInfo>& fields = screen->Fields();
    // Checked before the loop below, so that a surplus field fails here instead of running past
    // the end of the list of control names.
    QCOMPARE(int(fields.size()), 16);
    const QStringList controls =
        sl({"TxtSaup_Name", "TxtDaepyo", "TxtSaupNo", "MskBupinNo", "MskZipcode", "TxtAddr1", "TxtAddr2",
            "TxtUptae", "TxtUpjong", "TxtTel", "TxtFax", "TxtGwanse_Code", "TxtGwanse_Name", "Txtdown_loc",
            "Txtweb_loc", "txtImg_Loc"});
    QStringList names;
    for (const FieldInfo& field : fields) {
        names << field.name;
        QCOMPARE(field.control->objectName(), controls.at(int(names.size()) - 1));
        // The flags match how save() expects the fields to be used. The number, with 1, is the key
        // in the update's where clause; the name box, with 4, is read but left out of both the
        // insert and the update.
        QCOMPARE(field.flags, field.control == screen->TxtSaupNo()        ? 1
                              : field.control == screen->TxtGwanse_Name() ? 4
                                                                          : 0);
    }
    QStringList expectedNames = columns();
    // The office's name box repeats the code column in lower case, at index 12 and straight after
    // Semu_Code. That is why the query text lists the column twice.
    expectedNames.insert(12, QStringLiteral("semu_code"));
    QCOMPARE(names, expectedNames);

    // Captions name their boxes; the boxes without one carry their control names.
    const QList<QPair<QString, QString>> captions = {{QStringLiteral("TxtSaup_Name"), u8("회  사  명")},
                                                     {QStringLiteral("TxtDaepyo"), u8("대  표  자")},
                                                     {QStringLiteral("TxtSaupNo"), u8("사업자 번호")},
                                                     {QStringLiteral("MskBupinNo"), u8("법 인 번 호")},
                                                     {QStringLiteral("MskZipcode"), u8("주       소")},
                                                     {QStringLiteral("TxtUptae"), u8("업       태")},
                                                     {QStringLiteral("TxtUpjong"), u8("종       목")},
                                                     {QStringLiteral("TxtTel"), u8("전 화 번 호")},
                                                     {QStringLiteral("TxtFax"), u8("팩 스 번 호")},
                                                     {QStringLiteral("TxtGwanse_Code"), u8("관할 세무서")},
                                                     {QStringLiteral("Txtdown_loc"), u8("다운로드경로")},
                                                     {QStringLiteral("Txtweb_loc"), u8("홈페이지경로")},
                                                     {QStringLiteral("txtImg_Loc"), u8("기본사진경로")}};
    for (const auto& [control, caption] : captions) {
        auto* label = qobject_cast<lTitle*>(screen->Control(QStringLiteral("lbl") + control));
        QVERIFY2(label, qPrintable(control));
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->buddy(), screen->Control(control));
        // The captions are spread with blanks for their looks; the accessible name has each run of
        // blanks folded to one, so that it reads as plain text.
        QCOMPARE(screen->Control(control)->accessibleName(), caption.simplified());
        // The photo folder's label must be hidden along with its box, or it would name a box the
        // user cannot see.
        QCOMPARE(label->isVisibleTo(screen), control != QLatin1String("txtImg_Loc"));
    }
    // These boxes have no label of their own, so there is no caption to name them by.
    for (const char* bare : {"TxtAddr1", "TxtAddr2", "TxtGwanse_Name"})
        QCOMPARE(screen->Control(QString::fromLatin1(bare))->accessibleName(), QString::fromLatin1(bare));
    QCOMPARE(screen->SSPanel3()->accessibleName(), QStringLiteral("SSPanel3(0)"));
    const QList<QWidget*> all = screen->findChildren<QWidget*>();
    for (QWidget* w : all) {
        // The four kinds of control are checked whether visible or not, so the hidden photo folder
        // needs a name too. Other widgets, such as the editors inside the boxes, are passed over
        // here.
        if (!qobject_cast<xPanel*>(w) && !qobject_cast<cText*>(w) && !qobject_cast<MaskEdBox*>(w) &&
            !qobject_cast<lTitle*>(w))
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        QVERIFY2(a && !a->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
    }

    // Places in twips (15 to a pixel) within the panel, the hidden photo folder.
    QCOMPARE(screen->SSPanel3()->geometry(), QRect(8, 8, 1001, 603));
    QCOMPARE(screen->TxtSaupNo()->geometry(), QRect(118, 75, 95, 22));
    QCOMPARE(screen->Control(QStringLiteral("Txtweb_loc"))->geometry(), QRect(118, 447, 604, 21));
    QCOMPARE(screen->Control(QStringLiteral("lblTxtDaepyo"))->geometry(), QRect(438, 25, 101, 22));
    QVERIFY(!screen->Control(QStringLiteral("txtImg_Loc"))->isVisibleTo(screen));

    // The display-only name box is yellow; the tax-office code box shows its look-up button.
    QCOMPARE(screen->TxtGwanse_Name()->BackColor(), vb::vbYellow);
    // The colour is checked twice: as the property of the box and as the palette colour the inner
    // editor paints with. The first alone would not show that the setting reaches the screen.
    QCOMPARE(screen->TxtGwanse_Name()->lineEdit()->palette().color(QPalette::Base), QColor(255, 255, 0));
    QCOMPARE(screen->TxtGwanse_Code()->BackColor(), vb::vbWhite);
    QVERIFY(screen->TxtGwanse_Code()->lookupButton()->isVisibleTo(screen));
    QVERIFY(!screen->TxtGwanse_Name()->lookupButton()->isVisibleTo(screen));
    QCOMPARE(screen->TxtGwanse_Code()->Ime(), 8);
    QCOMPARE(qobject_cast<cText*>(screen->Control(QStringLiteral("TxtSaup_Name")))->Ime(), 10);
    QCOMPARE(screen->TxtGwanse_Name()->Ime(), 1);
    QCOMPARE(screen->MskBupinNo()->Mask(), QStringLiteral("######-#######"));
    // The length counts the literal hyphen: 6 + 1 + 7 = 14 here, and 3 + 1 + 3 = 7 for the postal
    // code.
    QCOMPARE(screen->MskBupinNo()->MaxLength(), 14);
    QCOMPARE(screen->MskZipcode()->Mask(), QStringLiteral("###-###"));
    QCOMPARE(screen->MskZipcode()->MaxLength(), 7);
    QCOMPARE(screen->MskZipcode()->PromptChar(), QChar(u'_'));

    // The find popup's columns.
    const std::vector<FindColInfo>& find = screen->FindColumns();
    QCOMPARE(int(find.size()), 4);
    QCOMPARE((QStringList{find[0].field, find[1].field, find[2].field, find[3].field}),
             sl({"Saup_Name", "Daepyo", "Saup_No", "Juso"}));
    QCOMPARE((QStringList{find[0].caption, find[1].caption, find[2].caption, find[3].caption}),
             sl({"사업장명", "대표자명", "사업자번호", "주    소"}));
    QCOMPARE((QList<int>{find[0].width, find[1].width, find[2].width, find[3].width}),
             (QList<int>{20, 10, 14, 40}));
    QCOMPARE((QList<int>{find[0].order, find[1].order, find[2].order, find[3].order}),
             (QList<int>{1, 2, 3, 0}));
    // Juso is no column of the table. The popup builds it from the two address lines, so Seoul and
    // 1F are listed as "Seoul 1F" in findPopup().
    QCOMPARE(find[3].expression, QStringLiteral("tcf03.juso1 + ' ' + tcf03.juso2"));
    // The number is the key column of the popup, and its target is the number box. That is how a
    // chosen row tells the screen which record to read.
    QCOMPARE(find[2].TargetControl(), screen->TxtSaupNo());
    QVERIFY(find[2].keyFlag && !find[0].keyFlag && !find[3].keyFlag);
    for (const FindColInfo& c : find)
        QCOMPARE(c.alignment, QStringLiteral("C"));

    // Tab order with a record shown: the number box is disabled and the photo folder hidden, so
    // they are passed over; the corporation number comes last. Tab in the zip box keeps the
    // address.
    focusBox(screen->Control(QStringLiteral("TxtSaup_Name")));
    QStringList order{focusName()};
    // Sixteen boxes less the disabled number and the hidden photo folder leave fourteen stops: the
    // first one and thirteen more by Tab. The names are gathered first and compared as one list,
    // so a failure can be traced to the place where the order breaks.
    for (int i = 0; i < 13; ++i) {
        ScreenFixture::key(Qt::Key_Tab);
        order << focusName();
    }
    QCOMPARE(order, sl({"TxtSaup_Name", "TxtDaepyo", "MskZipcode", "TxtAddr1", "TxtAddr2", "TxtUptae",
                        "TxtUpjong", "TxtTel", "TxtFax", "TxtGwanse_Code", "TxtGwanse_Name", "Txtdown_loc",
                        "Txtweb_loc", "MskBupinNo"}));
    QCOMPARE(screen->TxtAddr1()->Text(), u8("서울특별시 강남구 역삼1동"));

    // Enter moves on as Tab does.
    focusBox(screen->Control(QStringLiteral("TxtSaup_Name")));
    ScreenFixture::key(Qt::Key_Return);
    // Waits for the focus, as the move may be made by a queued event after the key has been
    // handled.
    QTRY_COMPARE(focusName(), QStringLiteral("TxtDaepyo"));
    QVERIFY(f.responder.boxes().empty());
}

// Covers the first start, when tcf03 has no row: the screen opens ready for a new record instead
// of closing. One save then has to insert the row, read it back and lock the number.
void TestCompany::emptyTableInsertsAndRereads()
{
    ScreenFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    FCFI0201* screen = openCompany(f);
    QVERIFY(screen);
    QCOMPARE(screen->Mode(), u8("추가"));
    QCOMPARE(f.panel(1), u8("조건에 해당하는 자료가 없습니다."));
    for (const FieldInfo& field : screen->Fields()) {
        QVERIFY(field.control->isEnabled());
        // remove() changes the string in place, so the check works on a copy of the text. It
        // strips the prompts and hyphens because an empty masked box shows ______-_______ rather
        // than nothing.
        QString text = textOf(field.control);
        QVERIFY2(text.remove(QLatin1Char('_')).remove(QLatin1Char('-')).isEmpty(),
                 qPrintable(field.control->objectName()));
    }

    retype(screen->TxtSaupNo(), QStringLiteral("123-45-67890"));
    retype(screen->Control(QStringLiteral("TxtSaup_Name")), QStringLiteral("Acme"));
    // Queued first, because F5 raises the question while the key is still being handled and the
    // responder has to answer at that moment.
    f.responder.queueAnswer(platform::vbOK);
    ScreenFixture::key(Qt::Key_F5);

    QCOMPARE(f.responder.boxes().size(), std::size_t(1));
    QCOMPARE(f.responder.boxes().front().text, u8("자료를 입력하시겠습니까?"));
    QCOMPARE(f.responder.boxes().front().title, u8("자료입력"));
    QCOMPARE(f.responder.boxes().front().style, 33);
    // Boxes that were not filled in are stored as null and not as empty strings. The two entries
    // appended below are the inserting user and the updating user, which is still empty after an
    // insert.
    QStringList expected(15, QStringLiteral("<null>"));
    expected[0] = QStringLiteral("Acme");
    expected[2] = QStringLiteral("123-45-67890");
    expected << QStringLiteral("ADMIN") << QString();
    QCOMPARE(stored(f.db, QStringLiteral("123-45-67890")), expected);
    // Read again: the record is shown, its number kept.
    QCOMPARE(screen->Mode(), u8("조회"));
    QVERIFY(!screen->TxtSaupNo()->isEnabled());
    QCOMPARE(f.panel(1), u8("조건에 맞는 자료가 조회되었습니다."));
}

void TestCompany::queryStatement_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("tail");

    // Despite its name, the tail column holds the complete statement: this head with the where and
    // order clauses of a mode. The doubled semu_code is intended, as the code box and the name box
    // each take one column of the result.
    const QString head = QStringLiteral(
        "select   Tcf03.Saup_Name, Tcf03.Daepyo, Tcf03.Saup_No, Tcf03.Bupin_No, Tcf03.PostCode, Tcf03.Juso1, "
        "Tcf03.Juso2, Tcf03.Uptae, Tcf03.Upjong, Tcf03.Tel_No, Tcf03.Fax_No, Tcf03.Semu_Code, "
        "Tcf03.semu_code, "
        "Tcf03.down_loc, Tcf03.web_loc, Tcf03.img_loc\n  from Tcf03 \nwhere 1 = 1\n");
    // An empty number becomes the pattern '%', which matches whatever number is stored, so the
    // first record in number order is shown. Opening the screen relies on the same outcome.
    QTest::newRow("V empty box") << QStringLiteral("V") << QString()
                                 << head + QStringLiteral(
                                               " and tcf03.saup_no like '%'\n order by tcf03.saup_no");
    // Blanks at either end belong to the number and must stay in the pattern. The quote is
    // doubled, so that O'K does not end the SQL literal early.
    QTest::newRow("V quote, not trimmed")
        << QStringLiteral("V") << QStringLiteral(" O'K ")
        << head + QStringLiteral(" and tcf03.saup_no like ' O''K %'\n order by tcf03.saup_no");
    QTest::newRow("N") << QStringLiteral("N") << QStringLiteral("200")
                       << head + QStringLiteral(" and tcf03.saup_no > '200'\n order by tcf03.saup_no");
    // The order is reversed for the previous record so that the first row of the result is the
    // nearest lower number. In rising order it would be the lowest of all.
    QTest::newRow("P") << QStringLiteral("P") << QStringLiteral("2'00")
                       << head + QStringLiteral(" and tcf03.saup_no < '2''00'\n order by tcf03.saup_no desc");
    // The number does not matter for F, and L sends the very same statement. Which end of the
    // result is shown is therefore decided after the query: navigation() expects 100 for the top
    // and 300 for the bottom.
    QTest::newRow("F") << QStringLiteral("F") << QStringLiteral("200")
                       << head + QStringLiteral(" order by tcf03.saup_no");
    QTest::newRow("L") << QStringLiteral("L") << QStringLiteral("200")
                       << head + QStringLiteral(" order by tcf03.saup_no");
}

void TestCompany::queryStatement()
{
    QFETCH(QString, mode);
    QFETCH(QString, number);
    QFETCH(QString, tail);
    ScreenFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    // The rows are picked so that each mode finds a record, which the last check needs. ' O'K 1'
    // matches the pattern with the blanks and the quote, 300 lies above 200, and 100 lies below
    // 2'00.
    seed(f.db, QStringLiteral("100"));
    seed(f.db, QStringLiteral("2'00"), {{QStringLiteral("Saup_Name"), QStringLiteral("quote")}});
    seed(f.db, QStringLiteral("300"));
    seed(f.db, QStringLiteral(" O'K 1"), {{QStringLiteral("Saup_Name"), QStringLiteral("blank quote")}});
    FCFI0201* screen = openCompany(f);
    QVERIFY(screen);
    // Set from code, because a shown record has its number box disabled and keys would not reach
    // it.
    screen->TxtSaupNo()->setText(number);
    QCOMPARE(screen->fnQuery_SQL(mode), tail);
    // The statement runs as it stands, quotes and all.
    screen->fnDataQuery(mode);
    QVERIFY(f.responder.boxes().empty());
    QCOMPARE(screen->Mode(), u8("조회"));
}

// ---- saving ----------------------------------------------------------------------------------

void TestCompany::save_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("reply");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("panel");

    // After a successful save the panel reads as it does after a query, because the screen reads
    // the record again once it is written. The cancelled rows keep the message about the
    // cancelling.
    QTest::newRow("insert") << false << int(platform::vbOK) << u8("자료를 입력하시겠습니까?")
                            << u8("자료입력") << u8("조건에 맞는 자료가 조회되었습니다.");
    QTest::newRow("insert cancelled") << false << int(platform::vbCancel) << u8("자료를 입력하시겠습니까?")
                                      << u8("자료입력") << u8("자료 입력이 취소되었습니다.");
    QTest::newRow("update") << true << int(platform::vbOK) << u8("자료를 수정하시겠습니까?") << u8("자료수정")
                            << u8("조건에 맞는 자료가 조회되었습니다.");
    QTest::newRow("update cancelled") << true << int(platform::vbCancel) << u8("자료를 수정하시겠습니까?")
                                      << u8("자료수정") << u8("자료 수정이 취소되었습니다.");
}

// Every box typed into with real keys; the statement the save sends compared whole, then the row.
void TestCompany::save()
{
    QFETCH(bool, stored);
    QFETCH(int, reply);
    QFETCH(QString, question);
    QFETCH(QString, title);
    QFETCH(QString, panel);

    const QString user = QStringLiteral("O'NEIL");
    ScreenFixture f(false, user);
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    // This user is not the administrator, so a grant row is needed before the screen opens. The
    // four flags stand for save, delete, query and print, in that order.
    f.grant(user, QStringLiteral("FCFI0201"), QStringLiteral("1111"));
    // The demo data is off in this test, so the office that code 120 looks up has to be put in by
    // hand.
    f.db.exec(QStringLiteral("insert into tcf02 (semu_code, semu_name) values ('120', '강남세무서')"));
    const QString number = QStringLiteral("O'1-23");
    if (stored)
        seed(f.db, number,
             {{QStringLiteral("Saup_Name"), QStringLiteral("Old")},
              {QStringLiteral("img_loc"), QStringLiteral("C:\\Photo")}});
    // The local flag named stored hides the helper, hence the leading colons. For an insert this
    // is an empty list, and the cancelled case then compares it with another empty list to show
    // that no row was written.
    const QStringList before = ::stored(f.db, number);

    FCFI0201* screen = openCompany(f);
    QVERIFY(screen);
    QCOMPARE(screen->Mode(), stored ? u8("조회") : u8("추가"));
    // A stored record locks its number, so it is typed only for a new one.
    if (!stored)
        retype(screen->TxtSaupNo(), number);
    // The values cover the conversions of a save: the blanks before Kim are trimmed, a box of
    // blanks becomes null, the mask adds the hyphen to thirteen digits, and quotes are doubled.
    // The tax-office code must not come last: its name is looked up when the box is left, and
    // moving on to the next box does that.
    const QList<QPair<QString, QString>> typed = {
        {QStringLiteral("TxtSaup_Name"), QStringLiteral("Smith's Co")},
        {QStringLiteral("TxtDaepyo"), QStringLiteral("  Kim")},
        {QStringLiteral("MskBupinNo"), QStringLiteral("1101111234567")},
        {QStringLiteral("TxtAddr2"), QStringLiteral("5F")},
        {QStringLiteral("TxtUptae"), QStringLiteral("   ")},
        {QStringLiteral("TxtTel"), QStringLiteral("02-555-1234")},
        {QStringLiteral("TxtGwanse_Code"), QStringLiteral("120")},
        {QStringLiteral("Txtweb_loc"), QStringLiteral("http://a.b/'c'")}};
    for (const auto& [control, text] : typed)
        retype(screen->Control(control), text);
    // The tax office's name came with the code; it is never written.
    QCOMPARE(screen->TxtGwanse_Name()->Text(), u8("강남세무서"));
    // Put in from code just before the save. If the name box were written after all, this text
    // would turn up in the statement.
    screen->TxtGwanse_Name()->setText(QStringLiteral("not a column"));

    const QString userLit = QStringLiteral("'O''NEIL'");
    QString sql;
    if (!stored) {
        sql = QStringLiteral(
                  "insert into Tcf03\n"
                  "         (Saup_Name,Daepyo,Saup_No,Bupin_No,PostCode,Juso1,Juso2,Uptae,Upjong,"
                  "Tel_No,Fax_No,Semu_Code,down_loc,web_loc,img_loc,ins_scode, ins_date)\n"
                  "      values('Smith''s Co', 'Kim', 'O''1-23', '110111-1234567', null, null, '5F', "
                  "null, null, '02-555-1234', null, '120', null, 'http://a.b/''c''', null, ") +
              userLit + QStringLiteral(", getdate())");
        // The builder is called with the fields as they stand, so it has to run before F5, which
        // reads the record again and refills them. Blanks and line breaks count in this
        // comparison.
        QCOMPARE(fnSQL_InsertRec(QStringLiteral("Tcf03"), screen->Fields()), sql);
    } else {
        sql = QStringLiteral(
                  "update Tcf03 set\n"
                  "saup_name = 'Smith''s Co', \ndaepyo = 'Kim', \nbupin_no = '110111-1234567', \n"
                  "postcode = null, \njuso1 = null, \njuso2 = '5F', \nuptae = null, \nupjong = null, \n"
                  "tel_no = '02-555-1234', \nfax_no = null, \nsemu_code = '120', \ndown_loc = null, \n"
                  "web_loc = 'http://a.b/''c''', \nimg_loc = 'C:\\Photo', \nup_scode = ") +
              userLit + QStringLiteral(", \nup_date = getdate()\n\n where 1 = 1\n and saup_no = 'O''1-23'\n");
        // The number appears in the where clause and not among the assignments. The hidden photo
        // folder is assigned like the rest, so it must still hold the path read with the record,
        // or the update would wipe it.
        QCOMPARE(fnSQL_UpdateRec(QStringLiteral("Tcf03"), screen->Fields()), sql);
    }

    // Boxes recorded so far are dropped, so the list compared below holds just what F5 raises. The
    // answer is queued after the clearing and not before it.
    f.responder.clear();
    f.responder.queueAnswer(reply);
    focusBox(screen->TxtAddr2());
    ScreenFixture::key(Qt::Key_F5);

    QCOMPARE(f.responder.texts(), QStringList{question});
    QCOMPARE(f.responder.boxes().front().title, title);
    QCOMPARE(f.responder.boxes().front().style, 33);
    QCOMPARE(f.panel(1), panel);
    if (reply == platform::vbCancel) {
        // The old row for an update and no row for an insert: in both cases cancelling must leave
        // the table as it was.
        QCOMPARE(::stored(f.db, number), before);
        // The boxes keep what the user typed, and the transaction is over: saving again writes.
        QCOMPARE(textOf(screen->Control(QStringLiteral("TxtTel"))), QStringLiteral("02-555-1234"));
        f.responder.queueAnswer(platform::vbOK);
        // The second save goes through the toolbar button, while the first used the key, so both
        // ways into the save are exercised. Index 9 below is the telephone number.
        f.toolbar()->Press(kSave);
        QCOMPARE(::stored(f.db, number).at(9), QStringLiteral("02-555-1234"));
        return;
    }
    QStringList expected = {QStringLiteral("Smith's Co"),
                            QStringLiteral("Kim"),
                            number,
                            QStringLiteral("110111-1234567"),
                            QStringLiteral("<null>"),
                            QStringLiteral("<null>"),
                            QStringLiteral("5F"),
                            QStringLiteral("<null>"),
                            QStringLiteral("<null>"),
                            QStringLiteral("02-555-1234"),
                            QStringLiteral("<null>"),
                            QStringLiteral("120"),
                            QStringLiteral("<null>"),
                            QStringLiteral("http://a.b/'c'"),
                            stored ? QStringLiteral("C:\\Photo") : QStringLiteral("<null>"),
                            stored ? QStringLiteral("SEED") : user,
                            stored ? user : QString()};
    // The last two entries tell the cases apart. An insert records the user as ins_scode and
    // leaves up_scode empty; an update keeps SEED and records the user as up_scode.
    QCOMPARE(::stored(f.db, number), expected);
    // Read again by its number: the office's name is back in the name box.
    QCOMPARE(screen->Mode(), u8("조회"));
    QCOMPARE(screen->TxtGwanse_Name()->Text(), u8("강남세무서"));
    // The name was typed with two leading blanks. Seeing it without them shows that the box was
    // refilled from the row and does not merely keep what was typed.
    QCOMPARE(textOf(screen->Control(QStringLiteral("TxtDaepyo"))), QStringLiteral("Kim"));
}

void TestCompany::emptyNumberRefused()
{
    ScreenFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    FCFI0201* screen = openCompany(f);
    QVERIFY(screen);
    retype(screen->Control(QStringLiteral("TxtSaup_Name")), QStringLiteral("No number"));
    ScreenFixture::key(Qt::Key_F5);

    // One text in the list means that the refusal comes in place of the save question, not after
    // it.
    QCOMPARE(f.responder.texts(), QStringList{u8("기본 항목이 입력되지 않았습니다.")});
    QCOMPARE(f.responder.boxes().front().title, u8("자료에러"));
    QCOMPARE(f.responder.boxes().front().style, 48);
    // The panel ends with the same message as when the user cancels an insert.
    QCOMPARE(f.panel(1), u8("자료 입력이 취소되었습니다."));
    QCOMPARE(numbers(f.db), QStringList());
    QCOMPARE(screen->Mode(), u8("추가"));

    // A blank is a number as far as the check goes; the refusal left no transaction open.
    retype(screen->TxtSaupNo(), QStringLiteral("777"));
    f.responder.clear();
    ScreenFixture::key(Qt::Key_F5);
    // No answer was queued for this question; the responder's own reply lets the save go ahead, as
    // the stored 777 shows.
    QCOMPARE(f.responder.texts(), QStringList{u8("자료를 입력하시겠습니까?")});
    QCOMPARE(numbers(f.db), QStringList{QStringLiteral("777")});
}

// A mask that is wholly empty is stored as null. One partly filled keeps its full length, with
// blanks for the prompts: 12345 becomes five digits, a blank, the hyphen and seven blanks, 14
// characters in all. On reading, the blanks turn into prompts again.
void TestCompany::maskedBoxes_data()
{
    QTest::addColumn<QString>("bupin");
    QTest::addColumn<QString>("zip");
    QTest::addColumn<QString>("storedBupin");
    QTest::addColumn<QString>("storedZip");
    QTest::addColumn<QString>("shownBupin"); // read back into the mask

    QTest::newRow("full") << QStringLiteral("1101111234567") << QStringLiteral("100011")
                          << QStringLiteral("110111-1234567") << QStringLiteral("100-011")
                          << QStringLiteral("110111-1234567");
    QTest::newRow("empty: null") << QString() << QString() << QStringLiteral("<null>")
                                 << QStringLiteral("<null>") << QStringLiteral("______-_______");
    QTest::newRow("partly: prompts as blanks")
        << QStringLiteral("12345") << QStringLiteral("13") << QStringLiteral("12345 -       ")
        << QStringLiteral("13 -   ") << QStringLiteral("12345_-_______");
}

void TestCompany::maskedBoxes()
{
    QFETCH(QString, bupin);
    QFETCH(QString, zip);
    QFETCH(QString, storedBupin);
    QFETCH(QString, storedZip);
    QFETCH(QString, shownBupin);
    ScreenFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    // The row starts with both codes complete, so a null or a shorter code found afterwards must
    // have come from this save.
    seed(f.db, QStringLiteral("500"),
         {{QStringLiteral("Bupin_No"), QStringLiteral("999999-9999999")},
          {QStringLiteral("PostCode"), QStringLiteral("999-999")}});
    FCFI0201* screen = openCompany(f);
    QVERIFY(screen);
    QCOMPARE(screen->MskBupinNo()->Text(), QStringLiteral("999999-9999999"));
    QCOMPARE(screen->MskZipcode()->Text(), QStringLiteral("999-999"));
    retype(screen->MskBupinNo(), bupin);
    retype(screen->MskZipcode(), zip);
    f.responder.queueAnswer(platform::vbOK);
    f.toolbar()->Press(kSave);
    const QStringList row = stored(f.db, QStringLiteral("500"));
    QCOMPARE(row.at(3), storedBupin);
    QCOMPARE(row.at(4), storedZip);
    // The record has been read again by now, so this is the stored text put back through the mask,
    // not what the keys left in the box.
    QCOMPARE(screen->MskBupinNo()->Text(), shownBupin);
}

// ---- the operations no button reaches --------------------------------------------------------

namespace {

// Three records, 100, 200 and 300, each named after its number.
void seedThree(testsupport::TestDatabase& db)
{
    // Inserted out of order on purpose: a result in number order then has to come from the query
    // and not from the order of the rows in the table.
    for (const char* n : {"300", "100", "200"})
        seed(db, QString::fromLatin1(n),
             {{QStringLiteral("Saup_Name"), QStringLiteral("N") + QString::fromLatin1(n)}});
}

// Shows the record of a number, as the number box and a query do.
void show(FCFI0201* screen, const QString& number)
{
    // Works although a shown record has its number box disabled, because the text is set from
    // code. The number must be in place before the query, which goes by it.
    screen->TxtSaupNo()->setText(number);
    run(screen, "Data_query");
}

} // namespace

void TestCompany::navigation_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QByteArray>("operation");
    QTest::addColumn<QString>("shown"); // "" = nothing found: the boxes keep the record

    QTest::newRow("previous from 200")
        << QStringLiteral("200") << QByteArray("Data_previous") << QStringLiteral("100");
    QTest::newRow("next from 200") << QStringLiteral("200") << QByteArray("Data_next")
                                   << QStringLiteral("300");
    QTest::newRow("top from 300") << QStringLiteral("300") << QByteArray("Data_top") << QStringLiteral("100");
    QTest::newRow("bottom from 100") << QStringLiteral("100") << QByteArray("Data_bottom")
                                     << QStringLiteral("300");
    // Steps past either end find nothing. They must neither wrap round to the other end nor clear
    // the boxes.
    QTest::newRow("next from 300: none") << QStringLiteral("300") << QByteArray("Data_next") << QString();
    QTest::newRow("previous from 100: none")
        << QStringLiteral("100") << QByteArray("Data_previous") << QString();
}

void TestCompany::navigation()
{
    QFETCH(QString, from);
    QFETCH(QByteArray, operation);
    QFETCH(QString, shown);
    ScreenFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    seedThree(f.db);
    FCFI0201* screen = openCompany(f);
    QVERIFY(screen);
    // The screen opens on the lowest number. show() then moves to the starting record, and the
    // check after it makes sure that the operation really starts from there.
    QCOMPARE(screen->TxtSaupNo()->Text(), QStringLiteral("100"));
    show(screen, from);
    QCOMPARE(screen->TxtSaupNo()->Text(), from);

    run(screen, operation.constData());
    const QString expected = shown.isEmpty() ? from : shown;
    QCOMPARE(screen->TxtSaupNo()->Text(), expected);
    QCOMPARE(textOf(screen->Control(QStringLiteral("TxtSaup_Name"))), QStringLiteral("N") + expected);
    // A step that finds nothing switches the mode to that of a new record while the boxes still
    // hold the old one. The mode alone therefore does not tell whether the boxes are empty.
    QCOMPARE(screen->Mode(), shown.isEmpty() ? u8("추가") : u8("조회"));
    QCOMPARE(f.panel(1), shown.isEmpty() ? u8("조건에 해당하는 자료가 없습니다.")
                                         : u8("조건에 맞는 자료가 조회되었습니다."));
    QVERIFY(f.responder.boxes().empty());
}

void TestCompany::findPopup_data()
{
    QTest::addColumn<QString>("choose"); // "" = cancelled
    QTest::addColumn<QString>("shown");
    QTest::newRow("chosen") << QStringLiteral("300") << QStringLiteral("300");
    QTest::newRow("cancelled") << QString() << QStringLiteral("100");
}

void TestCompany::findPopup()
{
    QFETCH(QString, choose);
    QFETCH(QString, shown);
    ScreenFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    seedThree(f.db);
    f.db.exec(QStringLiteral(
        "update tcf03 set Daepyo = 'Lee', Juso1 = 'Seoul', Juso2 = '1F' where Saup_No = '300'"));
    FCFI0201* screen = openCompany(f);
    QVERIFY(screen);
    QCOMPARE(screen->TxtSaupNo()->Text(), QStringLiteral("100"));

    Shown popup;
    // Starts at -1 so that a handler that never ran, or met another dialog, is not mistaken for a
    // popup with no rows.
    int listedAtOpen = -1;
    // Wrapped around answer() because the row count has to be taken before answer() types the
    // search text.
    f.responder.queueDialog([&](QDialog& d) {
        if (CodeSearchDialog* dialog = searchDialog(d))
            listedAtOpen = dialog->RowCount();
        // The text 0 occurs in N100, N200 and N300 alike, so the three rows are listed. The choice
        // goes by column 2, the number.
        return answer(popup, choose, 2, QStringLiteral("0"))(d);
    });
    run(screen, "Data_Find");

    QCOMPARE(f.responder.dialogsShown(), 1);
    QCOMPARE(popup.caption, u8("자료찾기"));
    QCOMPARE(popup.headings, sl({"사업장명", "대표자명", "사업자번호", "주    소"}));
    // Nothing is listed until the user types; then by name.
    QCOMPARE(listedAtOpen, 0);
    // The size is checked first because the next line takes the third row by index. That row is
    // N300, the last by name.
    QCOMPARE(popup.rows.size(), 3);
    QCOMPARE(popup.rows.at(2), sl({"N300", "Lee", "300", "Seoul 1F"}));
    QCOMPARE(screen->TxtSaupNo()->Text(), shown);
    // Chosen, the name must have been read along with the number. Cancelled, both stay on 100, the
    // record shown at the start.
    QCOMPARE(textOf(screen->Control(QStringLiteral("TxtSaup_Name"))), QStringLiteral("N") + shown);
    QCOMPARE(screen->Mode(), u8("조회"));
    QVERIFY(f.responder.boxes().empty());
}

void TestCompany::insertClears()
{
    ScreenFixture f(true);
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    FCFI0201* screen = openCompany(f);
    QVERIFY(screen);
    // Puts the address line in the locked state that a found postal code leaves behind. Without
    // it, the check that Data_insert enables the boxes would prove nothing for this one.
    screen->TxtAddr1()->setEnabled(false);
    run(screen, "Data_insert");

    QCOMPARE(screen->Mode(), u8("추가"));
    for (const FieldInfo& field : screen->Fields()) {
        QVERIFY2(field.control->isEnabled(), qPrintable(field.control->objectName()));
        // Text() of an empty masked box still holds prompts and the hyphen, so the text without
        // them is compared. The two checks after the loop look at the bare masks themselves.
        if (auto* masked = qobject_cast<MaskEdBox*>(field.control))
            QCOMPARE(masked->ClipText().trimmed(), QString());
        else
            QCOMPARE(textOf(field.control), QString());
    }
    QCOMPARE(screen->MskZipcode()->Text(), QStringLiteral("___-___"));
    QCOMPARE(screen->MskBupinNo()->Text(), QStringLiteral("______-_______"));
    // The administrator passes the check again without a box; save and exit stay.
    QVERIFY(f.responder.boxes().empty());
    QCOMPARE(f.enabledButtons(), (QList<int>{kSave, kExit}));

    // A second site is a second row.
    retype(screen->TxtSaupNo(), QStringLiteral("999"));
    f.responder.queueAnswer(platform::vbOK);
    ScreenFixture::key(Qt::Key_F5);
    // The demo row must still be there: a save after Data_insert adds a row and does not overwrite
    // the record that was shown before.
    QCOMPARE(numbers(f.db), (QStringList{kDemoNumber, QStringLiteral("999")}));
}

void TestCompany::deleteRecord_data()
{
    QTest::addColumn<QString>("from"); // "" = a new record being entered
    QTest::addColumn<int>("reply");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<QString>("shown");

    QTest::newRow("nothing shown") << QString() << int(platform::vbOK) << sl({"100", "200", "300"})
                                   << QString();
    // After a deletion the next higher number takes the place of the deleted one. When there is
    // none, as after 300, the last remaining record is shown.
    QTest::newRow("200: next shown") << QStringLiteral("200") << int(platform::vbOK) << sl({"100", "300"})
                                     << QStringLiteral("300");
    QTest::newRow("300: last shown") << QStringLiteral("300") << int(platform::vbOK) << sl({"100", "200"})
                                     << QStringLiteral("200");
    QTest::newRow("cancelled") << QStringLiteral("200") << int(platform::vbCancel)
                               << sl({"100", "200", "300"}) << QStringLiteral("200");
}

void TestCompany::deleteRecord()
{
    QFETCH(QString, from);
    QFETCH(int, reply);
    QFETCH(QStringList, remaining);
    QFETCH(QString, shown);
    ScreenFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    seedThree(f.db);
    FCFI0201* screen = openCompany(f);
    QVERIFY(screen);
    // Entering a new record leaves nothing to delete, so this case has to end in the refusal and
    // not in the question.
    if (from.isEmpty())
        run(screen, "Data_insert");
    else
        show(screen, from);

    f.responder.queueAnswer(reply);
    run(screen, "Data_del");

    // One box in each case: either the refusal or the question, and no further message after the
    // deletion.
    QCOMPARE(f.responder.boxes().size(), std::size_t(1));
    const platform::ShownBox box = f.responder.boxes().front();
    QCOMPARE(box.title, u8("자료삭제"));
    if (from.isEmpty()) {
        QCOMPARE(box.text, u8("삭제할 자료가 없습니다."));
        QCOMPARE(box.style, 48);
    } else {
        QCOMPARE(box.text, u8("자료를 삭제하시겠습니까?"));
        QCOMPARE(box.style, 33);
    }
    // For the refused and the cancelled case this is the full set of three, which shows that no
    // row was touched.
    QCOMPARE(numbers(f.db), remaining);
    QCOMPARE(screen->TxtSaupNo()->Text(), shown);
    if (reply == platform::vbCancel)
        QCOMPARE(f.panel(1), u8("자료 삭제가 취소되었습니다."));
}

void TestCompany::deleteNeedsDeleteRight_data()
{
    screentest::rightsCases(sl({"FCFI0201"}));
}

// Button 8 is grey here for every user; the delete command, reached by name, still asks the
// user's delete flag before it deletes the record shown.
void TestCompany::deleteNeedsDeleteRight()
{
    QFETCH(QString, flags);
    QFETCH(bool, mayDelete);
    ScreenFixture f(false, screentest::caseUser(flags, QStringLiteral("CLERK")));
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    f.grantCase(QStringLiteral("FCFI0201"), flags);
    seedThree(f.db);
    FCFI0201* screen = openCompany(f);
    QVERIFY(screen);
    QVERIFY(!f.toolbar()->BtnEnabled(8));
    show(screen, QStringLiteral("200"));

    f.responder.queueAnswer(platform::vbOK);
    run(screen, "Data_del");
    QCOMPARE(f.responder.texts(),
             QStringList{mayDelete ? u8("자료를 삭제하시겠습니까?")
                                   : u8("해당 사용자는 권한이 없습니다. 관리자에게 문의하십시요.")});
    QCOMPARE(f.responder.boxes().front().title, mayDelete ? u8("자료삭제") : u8("사용권한"));
    QCOMPARE(numbers(f.db), mayDelete ? sl({"100", "300"}) : sl({"100", "200", "300"}));
}

// ---- postal code -----------------------------------------------------------------------------

void TestCompany::zipEnter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("choose"); // the popup's choice by address; "" = cancelled
    QTest::addColumn<bool>("popup");
    QTest::addColumn<QString>("zip");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("addressEnabled");

    QTest::newRow("one address") << QStringLiteral("100011") << QString() << false
                                 << QStringLiteral("100-011") << u8("서울특별시 중구 충무로1가") << false;
    QTest::newRow("two addresses, chosen")
        << QStringLiteral("135080") << u8("서울특별시 강남구 역삼2동") << true << QStringLiteral("135-080")
        << u8("서울특별시 강남구 역삼2동") << false;
    // Cancelling the choice does not undo the look-up. The first address of the code stays filled
    // in and locked.
    QTest::newRow("two addresses, cancelled")
        << QStringLiteral("135080") << QString() << true << QStringLiteral("135-080")
        << u8("서울특별시 강남구 역삼1동") << false;
    // A code without an address clears the old one and unlocks the line, so that the user can type
    // it by hand. The rows below do the same for codes that are incomplete or empty, even though
    // 135 begins an existing one.
    QTest::newRow("no such code") << QStringLiteral("999999") << QString() << false
                                  << QStringLiteral("999-999") << QString() << true;
    QTest::newRow("all zeros") << QStringLiteral("000000") << QString() << false << QStringLiteral("000-000")
                               << QString() << true;
    QTest::newRow("partly typed") << QStringLiteral("135") << QString() << false << QStringLiteral("135-___")
                                  << QString() << true;
    QTest::newRow("empty mask") << QString() << QString() << false << QStringLiteral("___-___") << QString()
                                << true;
}

void TestCompany::zipEnter()
{
    QFETCH(QString, typed);
    QFETCH(QString, choose);
    QFETCH(bool, popup);
    QFETCH(QString, zip);
    QFETCH(QString, address);
    QFETCH(bool, addressEnabled);
    ScreenFixture f(true);
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    FCFI0201* screen = openCompany(f);
    QVERIFY(screen);
    // The code is typed before the address is set up. Its keys clear and unlock the address line,
    // so the other order would undo the state prepared below.
    retype(screen->MskZipcode(), typed);
    // As a look-up before left it.
    screen->TxtAddr1()->setText(QStringLiteral("old"));
    screen->TxtAddr1()->setEnabled(false);

    Shown shown;
    // Chosen by column 1, the address, because both rows carry the same code. The handler is
    // queued just for the cases that expect a popup; the count below would show an unexpected one.
    if (popup)
        f.responder.queueDialog(answer(shown, choose, 1));
    ScreenFixture::key(Qt::Key_Return);
    ScreenFixture::settle();

    QCOMPARE(f.responder.dialogsShown(), popup ? 1 : 0);
    if (popup) {
        QCOMPARE(shown.caption, u8("우편번호 찾기"));
        QCOMPARE(shown.headings, sl({"우편번호", "주    소"}));
        // Listed from the code as typed.
        QCOMPARE(shown.rows,
                 (QList<QStringList>{{QStringLiteral("135-080"), u8("서울특별시 강남구 역삼1동")},
                                     {QStringLiteral("135-080"), u8("서울특별시 강남구 역삼2동")}}));
    }
    QCOMPARE(screen->MskZipcode()->Text(), zip);
    QCOMPARE(screen->TxtAddr1()->Text(), address);
    QCOMPARE(screen->TxtAddr1()->isEnabled(), addressEnabled);
    // Enter moves on: to the first address line, or past it when it is locked.
    QTRY_COMPARE(focusName(), addressEnabled ? QStringLiteral("TxtAddr1") : QStringLiteral("TxtAddr2"));
    QVERIFY(f.responder.boxes().empty());

    // The found address is saved with its code.
    if (!addressEnabled) {
        f.responder.queueAnswer(platform::vbOK);
        f.toolbar()->Press(kSave);
        const QStringList row = stored(f.db, kDemoNumber);
        QCOMPARE(row.at(4), zip);
        // The address line is disabled at this point, yet its text must reach the table. Being
        // locked does not leave a box out of the save.
        QCOMPARE(row.at(5), address);
    }
}

void TestCompany::zipOtherKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("atStart"); // Home first; otherwise the cursor stays after the code
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("keeps");
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    // The demo record's code is 135-080.
    QTest::newRow("digit") << int(Qt::Key_5) << none << true << QString() << false;
    QTest::newRow("the same digit over itself") << int(Qt::Key_1) << none << true << QString() << true;
    QTest::newRow("digit past the end") << int(Qt::Key_5) << none << false << QString() << true;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << false << QString() << false;
    QTest::newRow("Backspace at the start") << int(Qt::Key_Backspace) << none << true << QString() << true;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << none << true << QString() << false;
    QTest::newRow("Delete past the end") << int(Qt::Key_Delete) << none << false << QString() << true;
    QTest::newRow("letter the mask refuses") << int(Qt::Key_X) << none << true << QString() << true;
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << false << QString() << true;
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << false << QString() << true;
    QTest::newRow("Ctrl+X, nothing selected") << int(Qt::Key_X) << ctrl << false << QString() << true;
    QTest::newRow("Ctrl+V, another code")
        << int(Qt::Key_V) << ctrl << true << QStringLiteral("200100") << false;
    QTest::newRow("Ctrl+V, the same code")
        << int(Qt::Key_V) << ctrl << true << QStringLiteral("135080") << true;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << none << false << QString() << true;
    QTest::newRow("Right") << int(Qt::Key_Right) << none << false << QString() << true;
    QTest::newRow("End") << int(Qt::Key_End) << none << false << QString() << true;
    QTest::newRow("F5 saves the address") << int(Qt::Key_F5) << none << false << QString() << true;
}

// Keys that change the code throw its address away; keys that leave the code as it was (moving
// about, selecting, copying, a character the mask refuses, a command) leave the record's address
// alone, also in the save that follows.
void TestCompany::zipOtherKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, atStart);
    QFETCH(QString, clipboard);
    QFETCH(bool, keeps);
    ScreenFixture f(true);
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    FCFI0201* screen = openCompany(f);
    QVERIFY(screen);
    const QString address = screen->TxtAddr1()->Text();
    QVERIFY(!address.isEmpty());
    const QString zip = screen->MskZipcode()->Text();
    screen->TxtAddr1()->setEnabled(false);
    if (!clipboard.isNull())
        QApplication::clipboard()->setText(clipboard);
    focusBox(screen->MskZipcode());
    if (atStart)
        ScreenFixture::key(Qt::Key_Home);
    f.responder.queueAnswer(platform::vbOK);
    ScreenFixture::key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    ScreenFixture::settle();

    QCOMPARE(screen->MskZipcode()->Text() == zip, keeps);
    QCOMPARE(screen->TxtAddr1()->Text(), keeps ? address : QString());
    QCOMPARE(screen->TxtAddr1()->isEnabled(), !keeps);
    QCOMPARE(stored(f.db, kDemoNumber).at(5), address);

    f.responder.clear();
    f.responder.queueAnswer(platform::vbOK);
    f.toolbar()->Press(kSave);
    QCOMPARE(f.responder.texts(), QStringList{u8("자료를 수정하시겠습니까?")});
    QCOMPARE(stored(f.db, kDemoNumber).at(5), keeps ? address : QStringLiteral("<null>"));
}

void TestCompany::addressSearch_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("choose"); // zip code; "" = cancelled
    QTest::addColumn<QString>("zip");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("focus");

    QTest::newRow("F9, chosen") << int(Qt::Key_F9) << QStringLiteral("150-010") << QStringLiteral("150-010")
                                << u8("서울특별시 영등포구 여의도동") << QStringLiteral("TxtAddr2");
    QTest::newRow("Enter, chosen") << int(Qt::Key_Return) << QStringLiteral("445-380")
                                   << QStringLiteral("445-380") << u8("경기도 화성시 동탄면")
                                   << QStringLiteral("TxtAddr2");
    // Cancelling changes neither the code nor the address, and the focus stays in the address line
    // so the user can go on there.
    QTest::newRow("Enter, cancelled") << int(Qt::Key_Return) << QString() << QStringLiteral("135-080")
                                      << u8("서울특별시 강남구 역삼1동") << QStringLiteral("TxtAddr1");
}

void TestCompany::addressSearch()
{
    QFETCH(int, key);
    QFETCH(QString, choose);
    QFETCH(QString, zip);
    QFETCH(QString, address);
    QFETCH(QString, focus);
    ScreenFixture f(true);
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    FCFI0201* screen = openCompany(f);
    QVERIFY(screen);
    focusBox(screen->TxtAddr1());

    Shown shown;
    // The rows are chosen by column 0, the postal code, since the test names its choice by code.
    f.responder.queueDialog(answer(shown, choose, 0));
    ScreenFixture::key(Qt::Key(key));
    ScreenFixture::settle();
    // Gives a stray Enter time to take effect. If the key that opened or closed the popup were
    // passed on, the focus would move one box further and the check below would catch it.
    QTest::qWait(20);

    QCOMPARE(f.responder.dialogsShown(), 1);
    QCOMPARE(shown.caption, u8("우편번호찾기"));
    QCOMPARE(shown.headings,
             sl({"우편번호", "지 역 명", "시/군/도 시/군/구 읍/면/동", "시/군/도 시/군/구 읍/면/동"}));
    // Every postal code is listed at once.
    QCOMPARE(shown.rows.size(), 10);
    QCOMPARE(screen->MskZipcode()->Text(), zip);
    QCOMPARE(screen->TxtAddr1()->Text(), address);
    // The popup's Enter goes no further: the focus stays where the choice put it.
    QCOMPARE(focusName(), focus);
    QVERIFY(f.responder.boxes().empty());
}

// ---- tax office ------------------------------------------------------------------------------

void TestCompany::taxOfficePopup_data()
{
    QTest::addColumn<int>("from"); // 0 F9 in the code box, 1 its look-up button, 2 F9 in the name box
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("firstListed");
    QTest::addColumn<QString>("choose"); // code; "" = cancelled
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("focus");

    // From the code box codes beginning with the text, by code; from the name box names holding
    // it, by name.
    QTest::newRow("code box F9") << 0 << QStringLiteral("10") << QStringLiteral("101")
                                 << QStringLiteral("107") << QStringLiteral("107") << u8("영등포세무서")
                                 << QStringLiteral("TxtGwanse_Name");
    QTest::newRow("look-up button") << 1 << QStringLiteral("10") << QStringLiteral("101")
                                    << QStringLiteral("101") << QStringLiteral("101") << u8("종로세무서")
                                    << QStringLiteral("TxtGwanse_Name");
    // The search for 남 from the name box lists office 120 first, since 강남세무서 contains the text and
    // sorts before 남대문세무서. That tells a search within names from one by their beginning.
    QTest::newRow("name box F9") << 2 << u8("남") << QStringLiteral("120") << QStringLiteral("104")
                                 << QStringLiteral("104") << u8("남대문세무서")
                                 << QStringLiteral("Txtdown_loc");
    QTest::newRow("cancelled") << 0 << QStringLiteral("1") << QStringLiteral("101") << QString()
                               << QStringLiteral("220") << u8("역삼세무서")
                               << QStringLiteral("TxtGwanse_Code");
}

void TestCompany::taxOfficePopup()
{
    QFETCH(int, from);
    QFETCH(QString, search);
    QFETCH(QString, firstListed);
    QFETCH(QString, choose);
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, focus);
    ScreenFixture f(true);
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    FCFI0201* screen = openCompany(f);
    QVERIFY(screen);

    Shown shown;
    f.responder.queueDialog(answer(shown, choose, 0, search));
    if (from == 1) {
        focusBox(screen->TxtGwanse_Code());
        // The click is aimed at the button inside the code box and must open the same popup as F9
        // does there.
        QTest::mouseClick(screen->TxtGwanse_Code()->lookupButton(), Qt::LeftButton);
    } else {
        focusBox(from == 2 ? screen->TxtGwanse_Name() : screen->TxtGwanse_Code());
        ScreenFixture::key(Qt::Key_F9);
    }
    ScreenFixture::settle();

    QCOMPARE(f.responder.dialogsShown(), 1);
    QCOMPARE(shown.caption, u8("세무서코드 찾기"));
    QCOMPARE(shown.headings, sl({"세무서코드", "세무서명"}));
    // Guards first() below, which needs at least one row.
    QVERIFY(!shown.rows.isEmpty());
    QCOMPARE(shown.rows.first().first(), firstListed);
    QCOMPARE(screen->TxtGwanse_Code()->Text(), code);
    QCOMPARE(screen->TxtGwanse_Name()->Text(), name);
    // A choice moves on with Tab.
    QTRY_COMPARE(focusName(), focus);
    QVERIFY(f.responder.boxes().empty());

    f.responder.queueAnswer(platform::vbOK);
    f.toolbar()->Press(kSave);
    // Index 11 is the office code. In the cancelled case the save writes back the old 220, so a
    // cancelled popup must not have disturbed the box.
    QCOMPARE(stored(f.db, kDemoNumber).at(11), code);
}

void TestCompany::taxOfficeFinished_data()
{
    QTest::addColumn<bool>("nameBox");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byTab");     // finished by leaving the box rather than by Enter
    QTest::addColumn<QString>("choose"); // the popup's choice by code; "" = cancelled or none
    QTest::addColumn<bool>("popup");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");

    QTest::newRow("code found") << false << QStringLiteral("107") << false << QString() << false
                                << QStringLiteral("107") << u8("영등포세무서");
    QTest::newRow("code found, left by Tab") << false << QStringLiteral("123") << true << QString() << false
                                             << QStringLiteral("123") << u8("안양세무서");
    // The box takes no more than the column's three characters: a blank and a two-digit code.
    QTest::newRow("code with blanks") << false << QStringLiteral(" 12") << false << QString() << false
                                      << QStringLiteral("12") << u8("시험세무서");
    QTest::newRow("code unknown") << false << QStringLiteral("999") << false << QString() << false
                                  << QStringLiteral("999") << QString();
    QTest::newRow("code emptied") << false << QString() << false << QString() << false << QString()
                                  << QString();
    QTest::newRow("code with a quote") << false << QStringLiteral("1'0") << false << QString() << false
                                       << QStringLiteral("1'0") << QString();
    QTest::newRow("name found") << true << u8("안양세무서") << false << QString() << false
                                << QStringLiteral("123") << u8("안양세무서");
    QTest::newRow("name unknown") << true << u8("없는세무서") << false << QString() << false << QString()
                                  << u8("없는세무서");
    QTest::newRow("name of two, chosen") << true << u8("화성세무서") << false << QStringLiteral("901") << true
                                         << QStringLiteral("901") << u8("화성세무서");
    QTest::newRow("name of two, cancelled")
        << true << u8("화성세무서") << true << QString() << true << QStringLiteral("143") << u8("화성세무서");
}

void TestCompany::taxOfficeFinished()
{
    QFETCH(bool, nameBox);
    QFETCH(QString, typed);
    QFETCH(bool, byTab);
    QFETCH(QString, choose);
    QFETCH(bool, popup);
    QFETCH(QString, code);
    QFETCH(QString, name);
    ScreenFixture f(true);
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    // A second office of the same name.
    f.db.exec(QStringLiteral("insert into tcf02 (semu_code, semu_name) values ('901', '화성세무서')"));
    f.db.exec(QStringLiteral("insert into tcf02 (semu_code, semu_name) values ('12', '시험세무서')"));
    FCFI0201* screen = openCompany(f);
    QVERIFY(screen);

    Shown shown;
    if (popup)
        f.responder.queueDialog(answer(shown, choose, 0));
    retype(nameBox ? screen->TxtGwanse_Name() : screen->TxtGwanse_Code(), typed);
    ScreenFixture::key(byTab ? Qt::Key_Tab : Qt::Key_Return);
    ScreenFixture::settle();

    QCOMPARE(f.responder.dialogsShown(), popup ? 1 : 0);
    if (popup) {
        QCOMPARE(shown.caption, u8("세무서코드 찾기"));
        // Listed from the name as typed: both offices.
        QCOMPARE(shown.rows, (QList<QStringList>{{QStringLiteral("143"), u8("화성세무서")},
                                                 {QStringLiteral("901"), u8("화성세무서")}}));
    }
    QCOMPARE(screen->TxtGwanse_Code()->Text(), code);
    QCOMPARE(screen->TxtGwanse_Name()->Text(), name);
    QVERIFY(f.responder.boxes().empty());
}

void TestCompany::popupTakingFocusIsNotFinishing_data()
{
    QTest::addColumn<bool>("nameBox");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("code"); // once the box is left after the cancelled popup
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("dialogs"); // popups shown in all

    // Left, the name of two offices offers its choice (closed here): the first office stays.
    QTest::newRow("name box") << true << u8("화성세무서") << QStringLiteral("143") << u8("화성세무서") << 2;
    // The typed code's office, not the one read with the record.
    QTest::newRow("code box") << false << QStringLiteral("107") << QStringLiteral("107") << u8("영등포세무서")
                              << 1;
}

// A real popup takes the focus from the box it was opened from. That is not the user finishing
// with the box: no look-up (and no second popup) runs behind the first one. Once the popup is
// cancelled, leaving the box is: the changed box is looked up then.
void TestCompany::popupTakingFocusIsNotFinishing()
{
    QFETCH(bool, nameBox);
    QFETCH(QString, typed);
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(int, dialogs);
    ScreenFixture f(true);
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    f.db.exec(QStringLiteral("insert into tcf02 (semu_code, semu_name) values ('901', '화성세무서')"));
    FCFI0201* screen = openCompany(f);
    QVERIFY(screen);
    cText* box = nameBox ? screen->TxtGwanse_Name() : screen->TxtGwanse_Code();
    retype(box, typed);

    bool boxLostFocus = false;
    // The usual handlers answer without putting the dialog on the screen, so the box would keep
    // the focus. This one shows the dialog, makes it the active window and moves the focus into
    // it, as happens with a real user.
    f.responder.queueDialog([&](QDialog& d) {
        d.show();
        QApplication::setActiveWindow(&d);
        if (auto* search = d.findChild<QLineEdit*>())
            search->setFocus();
        QTest::qWait(20);
        // Noted while the popup is still open, because closing it may give the focus back. The
        // assertion waits until the key has been handled.
        boxLostFocus = !box->lineEdit()->hasFocus();
        return searchDialog(d)->Cancel();
    });
    ScreenFixture::key(Qt::Key_F9);
    ScreenFixture::settle();

    QVERIFY(boxLostFocus);
    QCOMPARE(f.responder.dialogsShown(), 1);
    // Had losing the focus to the popup counted as leaving the box, the typed name would already
    // have replaced 220 with 143 here.
    QCOMPARE(screen->TxtGwanse_Code()->Text(), nameBox ? QStringLiteral("220") : typed);
    QVERIFY(f.responder.boxes().empty());

    // The popup was made the active window, so the main window has to be made active again before
    // one of its boxes can take the focus.
    QApplication::setActiveWindow(f.main.get());
    focusBox(box);
    ScreenFixture::key(Qt::Key_Tab);
    ScreenFixture::settle();
    // The total includes the F9 popup. Leaving the name box adds a second one, which has no
    // handler and is rejected; the unique code 107 is resolved without another.
    QCOMPARE(f.responder.dialogsShown(), dialogs);
    QCOMPARE(screen->TxtGwanse_Code()->Text(), code);
    QCOMPARE(screen->TxtGwanse_Name()->Text(), name);
    QVERIFY(f.responder.boxes().empty());
}

// ---- rights and failures ---------------------------------------------------------------------

void TestCompany::queryOnlyUserCannotSave()
{
    const QString user = QStringLiteral("VIEWER");
    ScreenFixture f(true, user);
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    // The third flag, query, is the one that is set: the screen may open and read but not save.
    f.grant(user, QStringLiteral("FCFI0201"), QStringLiteral("0010"));
    const QStringList before = stored(f.db, kDemoNumber);

    FCFI0201* screen = openCompany(f);
    QVERIFY(screen);
    QCOMPARE(screen->TxtSaupNo()->Text(), kDemoNumber);
    QCOMPARE(screen->TxtGwanse_Name()->Text(), u8("역삼세무서"));
    QCOMPARE(f.enabledButtons(), QList<int>{kExit});

    retype(screen->Control(QStringLiteral("TxtTel")), QStringLiteral("000"));
    ScreenFixture::key(Qt::Key_F5);
    // Saving is tried by the key, by the toolbar button and by the form's key routine called
    // directly. A disabled button alone would not stop the other two, so each way has to respect
    // the right.
    f.toolbar()->Press(kSave);
    sbForm_KeyDown(116, 0);
    QVERIFY(f.responder.boxes().empty());
    QCOMPARE(stored(f.db, kDemoNumber), before);
    // The typed text is still in the box, so the attempts did not read the record again either.
    QCOMPARE(textOf(screen->Control(QStringLiteral("TxtTel"))), QStringLiteral("000"));
}

void TestCompany::refusedUserNeverSeesScreen()
{
    ScreenFixture f(true, QStringLiteral("NOBODY"));
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    // This user has no grant row. The menu item can still be triggered, and the screen is gone
    // again by the time openCompany() looks for it.
    QVERIFY(!openCompany(f));
    QVERIFY(f.main->MdiArea()->subWindowList().isEmpty());
    QCOMPARE(f.responder.texts(), QStringList{u8("해당 사용자는 권한이 없습니다. 관리자에게 문의하십시요.")});
    QCOMPARE(f.panel(4), QStringLiteral("FYFMAIN"));
    // The panel must not report a query result: the refusal has to come before any data is
    // announced.
    QVERIFY(!f.panel(1).contains(u8("조회되었습니다")));
}

void TestCompany::failedQueryClosesScreen()
{
    ScreenFixture f(true);
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    // Dropped after the fixture is ready and before the screen opens, so it is the opening query
    // that fails.
    f.db.exec(QStringLiteral("drop table tcf03"));
    QVERIFY(!openCompany(f));
    QVERIFY(f.main->MdiArea()->subWindowList().isEmpty());
    QCOMPARE(f.responder.boxes().size(), std::size_t(1));
    QCOMPARE(f.responder.boxes().front().style, 48);
    QCOMPARE(f.responder.boxes().front().title, gsMsgTitle);
    // The text comes from the failed query, so the test asks for some text rather than for exact
    // words.
    QVERIFY(!f.responder.boxes().front().text.isEmpty());
    QCOMPARE(f.panel(4), QStringLiteral("FYFMAIN"));
}

// Every activation reads the record again: what was not saved is gone.
void TestCompany::activationRereads()
{
    ScreenFixture f(true);
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    FCFI0201* screen = openCompany(f);
    QVERIFY(screen);
    retype(screen->Control(QStringLiteral("TxtTel")), QStringLiteral("unsaved"));
    f.db.exec(QStringLiteral("update tcf03 set Fax_No = 'elsewhere'"));

    // Another screen has to become active first, because the reading is tied to the change of
    // active screen.
    QVERIFY(f.open(QStringLiteral("FCFI0105")));
    QCOMPARE(f.panel(4), QStringLiteral("FCFI0105"));
    // The menu brings back the screen that is already open. A second instance would show fresh
    // data too, and the test would then prove nothing about activation.
    QCOMPARE(openCompany(f), screen);
    QCOMPARE(f.panel(4), QStringLiteral("FCFI0201"));
    QCOMPARE(textOf(screen->Control(QStringLiteral("TxtTel"))), QStringLiteral("02-555-1234"));
    QCOMPARE(textOf(screen->Control(QStringLiteral("TxtFax"))), QStringLiteral("elsewhere"));
    // The toolbar follows the active screen, so the other screen's buttons must have been replaced
    // by those of this one.
    QCOMPARE(f.enabledButtons(), (QList<int>{kSave, kExit}));
}

// ---- input at the edges -------------------------------------------------------------------------

// Every box takes at most what its column of tcf03 holds, cut between whole characters, however
// the text comes in; a new record is saved and its column read back.
void TestCompany::valuesAtColumnWidths_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("column");
    testsupport::addEdgeColumns();
    struct Box
    {
        const char* box;
        const char* column;
        int width; // of the column in tcf03
    };
    const Box boxes[] = {
        {"TxtSaup_Name", "Saup_Name", 50},  {"TxtDaepyo", "Daepyo", 20},      {"TxtSaupNo", "Saup_No", 12},
        {"TxtAddr1", "Juso1", 100},         {"TxtAddr2", "Juso2", 100},       {"TxtUptae", "Uptae", 30},
        {"TxtUpjong", "Upjong", 30},        {"TxtTel", "Tel_No", 15},         {"TxtFax", "Fax_No", 15},
        {"TxtGwanse_Code", "Semu_Code", 3}, {"Txtdown_loc", "down_loc", 100}, {"Txtweb_loc", "web_loc", 100}};
    for (const Box& b : boxes) {
        testsupport::addEdgeRows(QString::fromLatin1(b.box), b.width, QLatin1Char('7'),
                                 [&](QTestData& row) { row << b.box << b.column; });
    }
    QTest::newRow("MskBupinNo far above")
        << "MskBupinNo"
        << "Bupin_No" << int(testsupport::Entry::Paste) << QString(10000, QLatin1Char('1'))
        << QStringLiteral("111111-1111111");
}

void TestCompany::valuesAtColumnWidths()
{
    QFETCH(QString, box);
    QFETCH(QString, column);
    QFETCH(int, entry);
    QFETCH(QString, input);
    QFETCH(QString, kept);
    ScreenFixture f(true);
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    FCFI0201* screen = openCompany(f);
    QVERIFY(screen);
    run(screen, "Data_insert");
    if (box != QLatin1String("TxtSaupNo"))
        retype(screen->TxtSaupNo(), QStringLiteral("999"));
    QWidget* target = screen->Control(box);
    QVERIFY(target);
    retype(target, QString());
    QVERIFY(testsupport::enter(testsupport::Entry(entry), input));
    QCOMPARE(textOf(target), kept);
    ScreenFixture::key(Qt::Key_F5);
    QCOMPARE(f.responder.texts().value(0), u8("자료를 입력하시겠습니까?"));
    QCOMPARE(f.db.rows(QStringLiteral("select %1 from tcf03 where Saup_No <> '214-81-12345'").arg(column)),
             QList<QStringList>{{kept}});
}

// Supplies main() with a QApplication, which the widgets need. The test class is declared in this
// source file, so its moc file is included after it.
QTEST_MAIN(TestCompany)
#include "tst_company.moc"
