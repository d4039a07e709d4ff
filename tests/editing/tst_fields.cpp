// Field and column descriptions: the flag test and the four registration procedures with what
// they set up on the control or the grid column.
#include "EditingFixture.h"

#include "components/controls/VbColor.h"
#include "components/controls/fpSpread.h"
#include "core/Globals.h"
#include "core/editing/ColumnWidths.h"
#include "platform/ModalService.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

using editingtest::sl;

class TestFields : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test function, and for data-driven ones
    // around each row, not once for the class.
    void init() { sbMsg_Load(QString()); }
    void cleanup() { sbGlobals_Reset(); }

    void bitCheck_data();
    void bitCheck();
    void bitCheckIsTheBitwiseTest();

    void fieldAddStoresAndTags();
    void fieldAddPaintsDisplayOnly_data();
    void fieldAddPaintsDisplayOnly();
    void fieldAddGrowsAndKeepsEntries();

    void ssFieldAddCellTypes_data();
    void ssFieldAddCellTypes();
    void ssFieldAddColumnSetUp();
    void ssFieldAddMaxLength_data();
    void ssFieldAddMaxLength();
    void ssFieldAddMaxCols_data();
    void ssFieldAddMaxCols();
    void ssFieldAddOnSpreadsheetGrid();
    void ssFieldAddOnNoGrid();

    void findColAdd();
    void findColAddSS_data();
    void findColAddSS();

    void columnWidthsAreTheSchemas();
    void columnMaxLen_data();
    void columnMaxLen();
};

void TestFields::bitCheck_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("bit");
    QTest::addColumn<bool>("expected");

    QTest::newRow("5 has 4") << 5 << 4 << true;
    QTest::newRow("5 has 1") << 5 << 1 << true;
    QTest::newRow("5 lacks 2") << 5 << 2 << false;
    // 3 is 1 + 2, so a larger flag is not found in a smaller number.
    QTest::newRow("3 below 4") << 3 << 4 << false;
    // Asking for no bit at all counts as present. A plain (flags & bit) != 0 would say false here,
    // which is why the loop in bitCheckIsTheBitwiseTest starts at bit 1.
    QTest::newRow("0 and 0") << 0 << 0 << true;
    QTest::newRow("511 has 256") << 511 << 256 << true;
    // 255 holds the eight flags 1 to 128 and stops just short of 256; 511 in the row above holds
    // all nine.
    QTest::newRow("255 lacks 256") << 255 << 256 << false;
    QTest::newRow("36 has 32") << 36 << 32 << true;
}

void TestFields::bitCheck()
{
    QFETCH(int, flags);
    QFETCH(int, bit);
    QFETCH(bool, expected);
    QCOMPARE(fnBit_Check(flags, bit), expected);
}

void TestFields::bitCheckIsTheBitwiseTest()
{
    // 0 to 511 is each combination of the nine flags, and the inner loop doubles from 1 to 256,
    // which makes 512 times 9 or 4608 pairs.
    for (int flags = 0; flags <= 511; ++flags) {
        for (int bit = 1; bit <= 256; bit *= 2) {
            // Checked by hand and not with QCOMPARE so that a failure names the pair of numbers
            // that broke it.
            if (fnBit_Check(flags, bit) != ((flags & bit) != 0))
                QFAIL(qPrintable(QStringLiteral("flags %1 bit %2").arg(flags).arg(bit)));
        }
    }
}

void TestFields::fieldAddStoresAndTags()
{
    platform::ScriptedResponder responder;
    cText code;
    QLineEdit plain;
    MaskEdBox masked;
    QCheckBox check;
    QLabel caption;
    std::vector<FieldInfo> fields;
    // Passed by reference: the four calls store at 0, 1, 2 and 3 and leave it at 4.
    int index = 0;
    sbField_Add(fields, &code, QStringLiteral("Saup_No"), 1, index, QString(), &caption);
    sbField_Add(fields, &plain, QStringLiteral("Saup_Name"), 0, index, QStringLiteral("isnull(x, '')"));
    sbField_Add(fields, &masked, QStringLiteral("PostCode"), 0, index, QString());
    sbField_Add(fields, &check, QStringLiteral("use_ox"), 0, index, QString());

    QCOMPARE(index, 4);
    QCOMPARE(fields.size(), std::size_t(4));
    QCOMPARE(fields[0].control, &code);
    QCOMPARE(fields[0].companion, &caption);
    QCOMPARE(fields[0].flags, 1);
    QCOMPARE(fields[1].name, QStringLiteral("Saup_Name"));
    // The expression is stored as given, still with isnull; registration does not translate it.
    QCOMPARE(fields[1].expression, QStringLiteral("isnull(x, '')"));
    // A call that leaves out the last argument stores a null companion, so code using the entry
    // has to allow for that.
    QCOMPARE(fields[1].companion, nullptr);
    // The tag is the zero-based position in the list, as text. cText and MaskEdBox offer Tag() for
    // it, while plain Qt widgets carry it as a dynamic property named "Tag".
    QCOMPARE(code.Tag(), QStringLiteral("0"));
    QCOMPARE(plain.property("Tag").toString(), QStringLiteral("1"));
    QCOMPARE(masked.Tag(), QStringLiteral("2"));
    QCOMPARE(check.property("Tag").toString(), QStringLiteral("3"));
    QCOMPARE(responder.texts(), QStringList());
}

void TestFields::fieldAddPaintsDisplayOnly_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("painted");

    QTest::newRow("display-only") << 4 << true;
    // 5 is 1 + 4: the display-only bit must be tested on its own, not by comparing the whole
    // number with 4.
    QTest::newRow("key and display-only") << 5 << true;
    QTest::newRow("key") << 1 << false;
    QTest::newRow("none") << 0 << false;
}

void TestFields::fieldAddPaintsDisplayOnly()
{
    QFETCH(int, flags);
    QFETCH(bool, painted);

    cText text;
    QLineEdit plain;
    QLabel caption;
    // The starting colours are read from the controls, because the default background depends on
    // the control and the palette in use. The rows without painting compare with these.
    const long before = text.BackColor();
    const QColor plainBefore = plain.palette().color(QPalette::Base);
    std::vector<FieldInfo> fields;
    int index = 0;
    sbField_Add(fields, &text, QStringLiteral("a"), flags, index, QString(), &caption);
    sbField_Add(fields, &plain, QStringLiteral("b"), flags, index, QString());

    // The VB colour is a plain number; Qt palettes hold QColor, so it is converted for the two
    // controls that have no BackColor().
    const QColor yellow = vb::toQColor(vb::vbYellow);
    QCOMPARE(text.BackColor(), painted ? vb::vbYellow : before);
    // A line edit draws its text area with the Base role and a label its background with Window,
    // so each is checked on its own role.
    QCOMPARE(plain.palette().color(QPalette::Base), painted ? yellow : plainBefore);
    // The caption was handed only to the first call, as the companion, and takes the colour
    // together with its control.
    QCOMPARE(caption.palette().color(QPalette::Window) == yellow, painted);
    // Painting must not alter the stored flags: with 5 the key bit is still found, with 4 it is
    // not.
    QCOMPARE(fnBit_Check(fields[0].flags, FLD_KEY), bool(flags & 1));
}

// Each call makes the array index + 1 long; entries before the index are kept.
void TestFields::fieldAddGrowsAndKeepsEntries()
{
    cText a, b;
    std::vector<FieldInfo> fields;
    int index = 0;
    sbField_Add(fields, &a, QStringLiteral("a"), 1, index, QString());
    sbField_Add(fields, &b, QStringLiteral("b"), 0, index, QString());
    QCOMPARE(fields.size(), std::size_t(2));
    QCOMPARE(fields[0].name, QStringLiteral("a"));
    QCOMPARE(fields[1].name, QStringLiteral("b"));
    // Setting the index back replaces an entry instead of appending: "c" takes the place of "b" at
    // 1, "a" at 0 stays, and the index ends at 2 again.
    index = 1;
    sbField_Add(fields, &b, QStringLiteral("c"), 0, index, QString());
    QCOMPARE(index, 2);
    QCOMPARE(fields[0].name, QStringLiteral("a"));
    QCOMPARE(fields[1].name, QStringLiteral("c"));
}

void TestFields::ssFieldAddCellTypes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("cellType");

    // The cast is needed because the column was declared as int and a row's values must have
    // exactly the declared type.
    QTest::newRow("F number") << "F" << int(SS_CELL_TYPE_FLOAT);
    QTest::newRow("D date") << "D" << int(SS_CELL_TYPE_DATE);
    // M is a combo box only among column type codes; in the field specs of the fixture header M=
    // means a masked edit.
    QTest::newRow("M combo") << "M" << int(SS_CELL_TYPE_COMBOBOX);
    QTest::newRow("H check box") << "H" << int(SS_CELL_TYPE_CHECKBOX);
    QTest::newRow("S picture mask") << "S" << int(SS_CELL_TYPE_PIC);
    QTest::newRow("B button") << "B" << int(SS_CELL_TYPE_BUTTON);
    QTest::newRow("C text") << "C" << int(SS_CELL_TYPE_EDIT);
    QTest::newRow("unknown code: text") << "Z" << int(SS_CELL_TYPE_EDIT);
}

void TestFields::ssFieldAddCellTypes()
{
    QFETCH(QString, code);
    QFETCH(int, cellType);

    platform::ScriptedResponder responder;
    sSpread grid;
    // Two rows exist before registration, so the test can see that the type reaches the whole
    // column and not just its first cell.
    grid.setMaxRows(2);
    std::vector<SSFieldInfo> columns;
    int index = 0;
    sbSSField_Add(columns, &grid, QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("C"), QString(), 5,
                  0, 0, 0, index, QString());
    // The text 999.999 goes along with each code, and the empty box list at the end shows that
    // types other than the picture mask accept it without an error.
    sbSSField_Add(columns, &grid, QStringLiteral("b"), QStringLiteral("B"), code, QStringLiteral("999.999"),
                  5, 0, 0, 0, index, QString());
    // setCol and setRow choose the cell that CellType() reads. Grid columns count from 1, so the
    // entry stored at index 1 is column 2.
    grid.setCol(2);
    grid.setRow(1);
    QCOMPARE(grid.CellType(), cellType);
    grid.setRow(2);
    QCOMPARE(grid.CellType(), cellType);
    // The text column registered first must keep its type; a set-up applied to the wrong column
    // would show here.
    grid.setCol(1);
    QCOMPARE(grid.CellType(), int(SS_CELL_TYPE_EDIT));
    QCOMPARE(responder.texts(), QStringList());
}

void TestFields::ssFieldAddColumnSetUp()
{
    platform::ScriptedResponder responder;
    sSpread grid;
    grid.setMaxRows(1);
    std::vector<SSFieldInfo> columns;
    int index = 0;
    sbSSField_Add(columns, &grid, QStringLiteral("upmugu_code"), QStringLiteral("  코드 "),
                  QStringLiteral("C"), QString(), 6, 2, 0, 1, index, QString());
    sbSSField_Add(columns, &grid, QStringLiteral("amount"), QStringLiteral("금액"), QStringLiteral("F"),
                  QStringLiteral("$"), 12, 5, 2, 4, index, QStringLiteral("isnull(amount, 0)"));
    QCOMPARE(index, 2);
    QCOMPARE(columns.size(), std::size_t(2));
    QCOMPARE(columns[0].name, QStringLiteral("upmugu_code"));
    QCOMPARE(columns[0].flags, 1);
    QCOMPARE(columns[1].expression, QStringLiteral("isnull(amount, 0)"));
    // Row 0 is the heading, and the caption arrives without the blanks it was passed with.
    QCOMPARE(grid.GetText(1, 0), QString::fromUtf8("코드"));
    QCOMPARE(grid.GetText(2, 0), QString::fromUtf8("금액"));
    QCOMPARE(grid.ColWidth(1), 6.0);
    QCOMPARE(grid.ColWidth(2), 12.0);
    // FieldProperty counts from 0 like the list, while ColWidth and GetText count from 1. The same
    // column is therefore 0 here and 1 above.
    QCOMPARE(grid.FieldProperty(0), 1);
    QCOMPARE(grid.FieldProperty(1), 4);
    grid.setCol(2);
    grid.setRow(1);
    // The maximum length of 5 becomes five nines as the largest value. The 2 decimals are kept
    // apart and do not shorten it, and the "$" switches on the money display.
    QCOMPARE(grid.TypeFloatMax(), QStringLiteral("99999"));
    QCOMPARE(grid.TypeFloatDecimalPlaces(), 2);
    QCOMPARE(grid.TypeFloatMoney(), true);
    QCOMPARE(responder.texts(), QStringList());
}

void TestFields::ssFieldAddMaxLength_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("maxLen");
    QTest::addColumn<bool>("lengthSet");

    QTest::newRow("text with maximum") << "C" << 8 << true;
    QTest::newRow("text without maximum keeps the default") << "C" << 0 << false;
    QTest::newRow("number: maxLen is its digits, no length") << "F" << 5 << false;
    QTest::newRow("date: no length") << "D" << 5 << false;
}

void TestFields::ssFieldAddMaxLength()
{
    QFETCH(QString, code);
    QFETCH(int, maxLen);
    QFETCH(bool, lengthSet);

    // An unregistered grid supplies the default length, so the expectation follows the control and
    // holds no fixed number. Its single column is set by hand because no registration widens it.
    sSpread reference;
    reference.setMaxCols(1);
    reference.setMaxRows(1);
    reference.setCol(1);
    reference.setRow(1);
    const int defaultLength = reference.TypeEditLen();
    // If the default happened to equal maxLen, the row would pass whether or not the length was
    // set. For the row with 0 this also makes a wrongly stored 0 visible.
    QVERIFY(defaultLength != maxLen);

    sSpread grid;
    grid.setMaxRows(1);
    std::vector<SSFieldInfo> columns;
    int index = 0;
    sbSSField_Add(columns, &grid, QStringLiteral("a"), QStringLiteral("A"), code, QString(), 5, maxLen, 0, 0,
                  index, QString());
    grid.setCol(1);
    grid.setRow(1);
    QCOMPARE(grid.TypeEditLen(), lengthSet ? maxLen : defaultLength);
}

void TestFields::ssFieldAddMaxCols_data()
{
    QTest::addColumn<long>("before");
    QTest::addColumn<long>("after");

    // The L suffix matters: the column type is long, and an int value would fail the type check
    // when the row is added.
    QTest::newRow("wider grid keeps its columns") << 10L << 10L;
    QTest::newRow("narrower grid grows") << 3L << 5L;
}

void TestFields::ssFieldAddMaxCols()
{
    QFETCH(long, before);
    QFETCH(long, after);

    sSpread grid;
    grid.setMaxCols(before);
    std::vector<SSFieldInfo> columns;
    // Starts as if four columns were already registered, so the new one is grid column 5. A grid
    // of 3 must grow to 5, while one of 10 is already wide enough and must not shrink.
    int index = 4;
    columns.resize(4);
    sbSSField_Add(columns, &grid, QStringLiteral("e"), QStringLiteral("E"), QStringLiteral("C"), QString(), 5,
                  0, 0, 0, index, QString());
    QCOMPARE(grid.MaxCols(), after);
    QCOMPARE(grid.GetText(5, 0), QStringLiteral("E"));
    QCOMPARE(columns.size(), std::size_t(5));
}

// The spreadsheet grid has no field property: the column is set up all the same, without a box.
void TestFields::ssFieldAddOnSpreadsheetGrid()
{
    platform::ScriptedResponder responder;
    fpSpread grid;
    grid.setMaxRows(1);
    std::vector<SSFieldInfo> columns;
    int index = 0;
    sbSSField_Add(columns, &grid, QStringLiteral("flag"), QStringLiteral("F"), QStringLiteral("H"), QString(),
                  4, 0, 0, 1, index, QString());
    grid.setCol(1);
    grid.setRow(1);
    QCOMPARE(grid.CellType(), int(SS_CELL_TYPE_CHECKBOX));
    QCOMPARE(index, 1);
    QCOMPARE(responder.texts(), QStringList());
}

// Every failing grid call shows the error box and the registration goes on: the entry is stored
// and the index raised.
void TestFields::ssFieldAddOnNoGrid()
{
    platform::ScriptedResponder responder;
    // A label is a QWidget, so the call compiles, but it has none of the grid's functions.
    QLabel notAGrid;
    std::vector<SSFieldInfo> columns;
    int index = 0;
    sbSSField_Add(columns, &notAGrid, QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("C"),
                  QString(), 5, 8, 0, 1, index, QString());
    QCOMPARE(index, 1);
    QCOMPARE(columns.size(), std::size_t(1));
    QCOMPARE(columns[0].name, QStringLiteral("a"));
    // At least one box is required first, since the loop below would pass on an empty list without
    // checking anything. The exact number is left open.
    QVERIFY(!responder.boxes().empty());
    for (const platform::ShownBox& box : responder.boxes()) {
        QCOMPARE(box.style, 48);
        QCOMPARE(box.title, gsMsgTitle);
    }
}

void TestFields::findColAdd()
{
    cText code;
    QLineEdit name;
    std::vector<FindColInfo> columns;
    int index = 0;
    sbFindCol_Add(columns, QStringLiteral("Saup_No"), QStringLiteral("C"), QString::fromUtf8("번호"), 10, 0,
                  index, &code, 1, QString(), true);
    sbFindCol_Add(columns, QStringLiteral("Saup_Name"), QStringLiteral("C"), QString::fromUtf8("상호"), 20,
                  30, index, &name, 0, QStringLiteral("rtrim(Saup_Name)"), false);
    QCOMPARE(index, 2);
    QCOMPARE(columns.size(), std::size_t(2));
    QCOMPARE(columns[0].TargetControl(), &code);
    // Grid columns count from 1, so 0 marks an entry whose target is a control.
    QCOMPARE(columns[0].TargetColumn(), 0);
    QCOMPARE(columns[0].keyFlag, true);
    QCOMPARE(columns[0].order, 1);
    QCOMPARE(columns[0].width, 10);
    QCOMPARE(columns[1].caption, QString::fromUtf8("상호"));
    QCOMPARE(columns[1].secondNumber, 30);
    QCOMPARE(columns[1].expression, QStringLiteral("rtrim(Saup_Name)"));
    QCOMPARE(columns[1].alignment, QStringLiteral("C"));
    QCOMPARE(columns[1].keyFlag, false);
}

void TestFields::findColAddSS_data()
{
    QTest::addColumn<int>("gridColumn");
    QTest::addColumn<bool>("keyFlag");
    QTest::addColumn<int>("storedColumn");
    QTest::addColumn<bool>("storedKey");

    QTest::newRow("target column with key") << 3 << true << 3 << true;
    QTest::newRow("target column without key") << 3 << false << 3 << false;
    // Column 0 means no target, and the key flag is dropped with it: true goes in and false is
    // stored.
    QTest::newRow("column 0 stores no key") << 0 << true << 0 << false;
}

void TestFields::findColAddSS()
{
    QFETCH(int, gridColumn);
    QFETCH(bool, keyFlag);
    QFETCH(int, storedColumn);
    QFETCH(bool, storedKey);

    std::vector<FindColInfo> columns;
    int index = 0;
    sbFindCol_AddSS(columns, QStringLiteral("team_code"), QStringLiteral("C"), QStringLiteral("T"), 8, 0,
                    index, gridColumn, 2, QString(), keyFlag);
    QCOMPARE(index, 1);
    QCOMPARE(columns[0].TargetColumn(), storedColumn);
    // The reverse of sbFindCol_Add: here the target is a column number and the control stays null,
    // so an entry names one kind of target at most.
    QCOMPARE(columns[0].TargetControl(), nullptr);
    QCOMPARE(columns[0].keyFlag, storedKey);
    QCOMPARE(columns[0].field, QStringLiteral("team_code"));
    QCOMPARE(columns[0].order, 2);
}

// The widths the boxes and cells take are those of db/schema.sql, every text column of every
// table and no other, so the two cannot drift apart.
void TestFields::columnWidthsAreTheSchemas()
{
    QFile file(testsupport::dbDir() + QStringLiteral("/schema.sql"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString schema = QString::fromUtf8(file.readAll());
    QStringList inSchema;
    static const QRegularExpression table(QStringLiteral("CREATE TABLE (\\w+) \\((.*?)\\n\\);"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression column(QStringLiteral("^\\s*(\\w+)\\s+n?varchar\\((\\d+)\\)"),
                                           QRegularExpression::MultilineOption);
    for (auto t = table.globalMatch(schema); t.hasNext();) {
        const QRegularExpressionMatch tm = t.next();
        for (auto c = column.globalMatch(tm.captured(2)); c.hasNext();) {
            const QRegularExpressionMatch cm = c.next();
            inSchema << tm.captured(1) + QLatin1Char('.') + cm.captured(1) + QLatin1Char(' ') +
                            cm.captured(2);
        }
    }
    QVERIFY(inSchema.size() > 50);
    QStringList inProgram;
    for (const ColumnWidth& w : fnColumn_Widths())
        inProgram << QString::fromLatin1(w.table) + QLatin1Char('.') + QString::fromLatin1(w.column) +
                         QLatin1Char(' ') + QString::number(w.width);
    QCOMPARE(inProgram, inSchema);
}

void TestFields::columnMaxLen_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("maxLen");
    QTest::addColumn<int>("expected");
    QTest::newRow("no maximum of its own") << "Tcf03"
                                           << "Saup_No" << 0 << 12;
    QTest::newRow("its own is larger") << "Tcf03"
                                       << "Saup_No" << 32767 << 12;
    QTest::newRow("its own is smaller") << "tcfuser"
                                        << "emp_kname" << 8 << 8;
    QTest::newRow("names without regard to case") << "TCFUSER"
                                                  << "tel_no" << 0 << 15;
    QTest::newRow("aliased display column") << "Tcfuser"
                                            << "a.team_name" << 30 << 30;
    QTest::newRow("column of another table") << "Tcf02"
                                             << "upmu_name" << 0 << 0;
}

void TestFields::columnMaxLen()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(int, maxLen);
    QFETCH(int, expected);
    QCOMPARE(fnColumn_MaxLen(table, column, maxLen), expected);
}

// Widgets need a full QApplication, so the guiless main would not do here.
QTEST_MAIN(TestFields)
#include "tst_fields.moc"
