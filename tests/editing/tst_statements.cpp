// The statement builders compared as whole texts, the select lists, the text replacement that
// quotes values, and the two input checks of the save drivers.
#include "EditingFixture.h"

#include "core/Globals.h"
#include "core/editing/InputChecks.h"
#include "core/editing/RecordValues.h"
#include "core/editing/StatementBuilders.h"
#include "platform/ModalService.h"

#include <QTest>

using editingtest::ControlFixture;
using editingtest::GridFixture;
using editingtest::sl;

// Checks the editing code's SQL texts, text replacement, number rule and input checks against
// literal expected results, without a database. Qt Test runs the private slots: one ending in
// _data fills a table, and the slot of the same name without the suffix then runs once for each
// row. Where controls or cells are needed, short text specs are turned into them by two fixtures
// before the function under test is called. The user id is global state that appears in the
// insert, update and clear texts, so it is set before each row and the globals are reset after it.
// Statements are compared character for character, so one changed blank, line break or letter case
// in a builder fails a row.
class TestStatements : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row, not once for the class, so a user id put in by one
    // row of rowStatements cannot reach the next.
    void init() { gsUserID = QStringLiteral("U01"); }
    // Runs after each row, also when a comparison in it failed, so global state does not leak into
    // later rows.
    void cleanup() { sbGlobals_Reset(); }

    void replace_data();
    void replace();
    void selectLists_data();
    void selectLists();
    void rowStatements_data();
    void rowStatements();
    void numberCellMustHoldNumber_data();
    void numberCellMustHoldNumber();
    void inputEmpty_data();
    void inputEmpty();
    void rowInput_data();
    void rowInput();
};

// The rows pin a single pass from left to right: text already put in is not searched again.
// Quoting depends on this, because the replacement for a quote itself contains quotes.
void TestStatements::replace_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expected");

    QTest::newRow("quote doubled") << "it's"
                                   << "'"
                                   << "''"
                                   << "it''s";
    // The same replacement is visible in the record insert below, where a half-filled mask is
    // stored as '123-45 ' with a blank in place of the prompt.
    QTest::newRow("mask prompt as blank") << "123-45_"
                                          << "_"
                                          << " "
                                          << "123-45 ";
    // Two quotes in the source are two hits, each giving two, so four come out. Treating a doubled
    // quote as already handled would lose a quote from the stored value.
    QTest::newRow("doubled quotes are not searched again") << "''"
                                                           << "'"
                                                           << "''"
                                                           << "''''";
    // Three hits at two characters each give six. A loop that searched again from the start after
    // each hit would never finish on this row.
    QTest::newRow("replacement holding the find text") << "aaa"
                                                       << "a"
                                                       << "aa"
                                                       << "aaaaaa";
    QTest::newRow("no hit") << "Seoul"
                            << "'"
                            << "''"
                            << "Seoul";
    QTest::newRow("empty source") << ""
                                  << "'"
                                  << "''"
                                  << "";
}

void TestStatements::replace()
{
    QFETCH(QString, source);
    QFETCH(QString, find);
    QFETCH(QString, replacement);
    QFETCH(QString, expected);
    QCOMPARE(fnReplace(source, find, replacement), expected);
}

// The two select list builders differ in small ways that the expected texts keep apart: the blanks
// after select, and who supplies the blank before "as".
void TestStatements::selectLists_data()
{
    QTest::addColumn<bool>("grid"); // fnSQL_SelectSS, else fnSQL_SelectField
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QStringList>("names");
    // Holds one entry per name, matched by position. An empty entry means the plain column,
    // qualified with the alias; a filled one is put out as it is, followed by "as" and the name.
    QTest::addColumn<QStringList>("expressions");
    QTest::addColumn<QString>("expected");

    QTest::newRow("grid: tax offices") << true << "Tcf02" << sl({"semu_code", "semu_name"}) << sl({"", ""})
                                       << "select Tcf02.semu_code, Tcf02.semu_name";
    // A name that already starts with a one-letter alias and a dot is left alone, so a.team_name
    // stays under a while emp_code gets the list's own alias b.
    QTest::newRow("grid: name with its own alias")
        << true << "b" << sl({"a.team_name", "emp_code"}) << sl({"", ""}) << "select a.team_name, b.emp_code";
    // With two letters before the dot the name is not taken as qualified, so t is put in front and
    // t.ab.code results. Compare the row above, where a. is recognised.
    QTest::newRow("grid: longer alias is qualified again")
        << true << "t" << sl({"ab.code"}) << sl({""}) << "select t.ab.code";
    QTest::newRow("grid: expression") << true << "t" << sl({"juso", "code"}) << sl({"isnull(sido, '')", ""})
                                      << "select isnull(sido, '') as juso, t.code";
    QTest::newRow("record: three blanks") << false << "Tcf03" << sl({"Saup_No", "Saup_Name"}) << sl({"", ""})
                                          << "select   Tcf03.Saup_No, Tcf03.Saup_Name";
    // The record builder adds no blank before "as", so the expression must end in one itself:
    // "sido + gugun " gives "sido + gugun as juso". The grid builder does add it, as the isnull
    // row shows. The second name keeps its alias a without getting it twice.
    QTest::newRow("record: expression without blank before as")
        << false << "a" << sl({"juso", "a.code"}) << sl({"sido + gugun ", ""})
        << "select   sido + gugun as juso, a.code";
}

void TestStatements::selectLists()
{
    QFETCH(bool, grid);
    QFETCH(QString, alias);
    QFETCH(QStringList, names);
    QFETCH(QStringList, expressions);
    QFETCH(QString, expected);

    if (grid) {
        std::vector<SSFieldInfo> columns;
        // names and expressions are indexed together, so a data row with fewer expressions than
        // names would read past the end of the list.
        for (int i = 0; i < names.size(); ++i)
            columns.push_back({names[i], 0, expressions[i]});
        QCOMPARE(fnSQL_SelectSS(alias, columns), expected);
    } else {
        std::vector<FieldInfo> fields;
        // The null pointers mean no control stands behind these fields. The test holds as long as
        // the select list is built from names and expressions without touching a control.
        for (int i = 0; i < names.size(); ++i)
            fields.push_back({names[i], nullptr, QString(), 0, expressions[i], nullptr});
        QCOMPARE(fnSQL_SelectField(alias, fields), expected);
    }
}

namespace {

// Builds one statement of a family: "grid" (single-grid, row 1), "md" (header fields, then row 1
// of the grid) or "rec" (the fields alone).
QString buildStatement(const QString& family, const QString& kind, const QString& table,
                       ControlFixture& header, GridFixture& grid, int headerSwitch)
{
    QWidget* g = &grid.grid;
    if (family == QLatin1String("grid")) {
        if (kind == QLatin1String("insert"))
            return fnSQL_Insert(table, grid.columns, g, 1);
        if (kind == QLatin1String("update"))
            return fnSQL_Update(table, grid.columns, g, 1);
        if (kind == QLatin1String("clear"))
            return fnSQL_Clear(table, grid.columns, g, 1);
        if (kind == QLatin1String("delete"))
            return fnSQL_Delete(table, grid.columns, g, 1);
        // Reached for "exists", but also for any kind not matched above. A misspelt kind in a data
        // row therefore shows up as a select text that does not match, not as an error about the
        // kind.
        return fnSQL_ExistsText(table, grid.columns, g, 1);
    }
    if (family == QLatin1String("md")) {
        if (kind == QLatin1String("insert"))
            return fnSQL_Insert2(table, header.fields, grid.columns, g, 1, headerSwitch);
        if (kind == QLatin1String("update"))
            return fnSQL_Update2(table, header.fields, grid.columns, g, 1, headerSwitch);
        if (kind == QLatin1String("clear"))
            return fnSQL_Clear2(table, header.fields, grid.columns, g, 1, headerSwitch);
        // Delete and exists take no header switch: their texts hold just the where part, so the
        // switch value of such a data row has no effect.
        if (kind == QLatin1String("delete"))
            return fnSQL_Delete2(table, header.fields, grid.columns, g, 1);
        return fnSQL_ExistsText2(table, header.fields, grid.columns, g, 1);
    }
    if (kind == QLatin1String("insert"))
        return fnSQL_InsertRec(table, header.fields);
    if (kind == QLatin1String("update"))
        return fnSQL_UpdateRec(table, header.fields);
    if (kind == QLatin1String("clear"))
        return fnSQL_ClearRec(table, header.fields);
    // The record family has no exists branch, and any unmatched kind ends here as a delete. An
    // unknown family also falls through to the record builders.
    return fnSQL_DeleteRec(table, header.fields);
}

} // namespace

// Each row describes its input in specs split by bars. A column is name, flags and type; a control
// adds its content as a fourth part. In the flags, 1 marks a key and 4 a display-only item, and
// they combine: 5 is both. Column type C is quoted text, F an unquoted number and H a check cell.
// The comparison covers the whole statement, including its line breaks and trailing blanks.
void TestStatements::rowStatements_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("fields");  // header controls / record controls
    QTest::addColumn<QStringList>("columns"); // grid columns
    QTest::addColumn<QStringList>("cells");   // row 1
    // Decides whether the non-key header fields are written too. Just the insert, update and clear
    // of the md family read it; the other rows carry 0 as a filler.
    QTest::addColumn<int>("headerSwitch");
    // Becomes the global user id for this row, and from there the ins_scode or up_scode value.
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("expected");

    const QStringList none;
    // One key and one plain column, the smallest grid that shows the split: the key goes to the
    // where part and the other column to the set part, while an insert writes both.
    const QStringList tax = sl({"semu_code|1|C", "semu_name|0|C"});
    const QStringList seoul = sl({"101", "Seoul"});

    // The worked examples, tax office 101 by user U01.
    QTest::newRow("grid insert") << "grid"
                                 << "insert"
                                 << "Tcf02" << none << tax << seoul << 0 << "U01"
                                 << "insert into Tcf02\n         (semu_code,semu_name,ins_scode, ins_date)\n"
                                    "      values('101', 'Seoul', 'U01', getdate())";
    // The leading "1 = 1" lets each key be added in the same form, " and name = value", without
    // treating the first one separately. The set items end in a comma for a similar reason:
    // up_scode and up_date always follow them.
    QTest::newRow("grid update") << "grid"
                                 << "update"
                                 << "Tcf02" << none << tax << seoul << 0 << "U01"
                                 << "update Tcf02 set\nsemu_name = 'Seoul', \nup_scode = 'U01', \n"
                                    "up_date = getdate()\n\n where 1 = 1\n and semu_code = '101'\n";
    // Clearing is an update, not a delete. The row stays, its key still selects it, and the
    // non-key columns become null whatever the cells hold, while the change is stamped with user
    // and time.
    QTest::newRow("grid clear") << "grid"
                                << "clear"
                                << "Tcf02" << none << tax << seoul << 0 << "U01"
                                << "update Tcf02 set\nsemu_name = null, \nup_scode = 'U01', \n"
                                   "up_date = getdate()\n\n where 1 = 1\n and semu_code = '101'\n";
    // Unlike the other statements, delete has no line break before its first key condition.
    // Further keys do get their own line, as in the md delete row.
    QTest::newRow("grid delete: first and on the where line")
        << "grid"
        << "delete"
        << "Tcf02" << none << tax << seoul << 0 << "U01"
        << "delete from Tcf02\n where 1 = 1 and semu_code = '101'\n";
    QTest::newRow("grid exists") << "grid"
                                 << "exists"
                                 << "Tcf02" << none << tax << seoul << 0 << "U01"
                                 << "select * from Tcf02\n where 1 = 1\n and semu_code = '101'\n";

    // Quotes doubled in values, keys and the user id alike.
    const QStringList obrien = sl({"O'B", "O'Brien"});
    QTest::newRow("quotes: insert")
        << "grid"
        << "insert"
        << "Tcf02" << none << tax << obrien << 0 << "O'Neil"
        << "insert into Tcf02\n         (semu_code,semu_name,ins_scode, ins_date)\n"
           "      values('O''B', 'O''Brien', 'O''Neil', getdate())";
    QTest::newRow("quotes: update") << "grid"
                                    << "update"
                                    << "Tcf02" << none << tax << obrien << 0 << "O'Neil"
                                    << "update Tcf02 set\nsemu_name = 'O''Brien', \nup_scode = 'O''Neil', \n"
                                       "up_date = getdate()\n\n where 1 = 1\n and semu_code = 'O''B'\n";
    QTest::newRow("quotes: delete") << "grid"
                                    << "delete"
                                    << "Tcf02" << none << tax << obrien << 0 << "U01"
                                    << "delete from Tcf02\n where 1 = 1 and semu_code = 'O''B'\n";
    // All four quotes of the key are doubled, so the text stays one literal from its first to its
    // last character and the semicolon and dashes in the name remain data.
    QTest::newRow("quotes: injection stays a literal")
        << "grid"
        << "update"
        << "Tcf02" << none << tax << sl({"1' or '1' = '1", "x'); drop table t; --"}) << 0 << "U01"
        << "update Tcf02 set\nsemu_name = 'x''); drop table t; --', \nup_scode = 'U01', \n"
           "up_date = getdate()\n\n where 1 = 1\n and semu_code = '1'' or ''1'' = ''1'\n";

    // Blanks only are stored as null.
    QTest::newRow("blanks: insert null")
        << "grid"
        << "insert"
        << "Tcf02" << none << tax << sl({"101", "   "}) << 0 << "U01"
        << "insert into Tcf02\n         (semu_code,semu_name,ins_scode, ins_date)\n"
           "      values('101', null, 'U01', getdate())";
    // Blanks become null here as they do on insert, so a later query sees the same value whichever
    // way the row was saved.
    QTest::newRow("blanks: set null") << "grid"
                                      << "update"
                                      << "Tcf02" << none << tax << sl({"101", "   "}) << 0 << "U01"
                                      << "update Tcf02 set\nsemu_name = null, \nup_scode = 'U01', \n"
                                         "up_date = getdate()\n\n where 1 = 1\n and semu_code = '101'\n";

    // Number cells unquoted (0 when empty), check cells always quoted.
    const QStringList mixed = sl({"code|1|C", "qty|0|F", "done|0|H"});
    QTest::newRow("number and check: insert filled")
        << "grid"
        << "insert"
        << "T" << none << mixed << sl({"7", "12", "1"}) << 0 << "U01"
        << "insert into T\n         (code,qty,done,ins_scode, ins_date)\n      values('7', 12, '1', 'U01', "
           "getdate())";
    // An empty number cell gives a bare 0 and an empty check cell a quoted '0'. Neither becomes
    // null, unlike a blank text cell.
    QTest::newRow("number and check: insert empty")
        << "grid"
        << "insert"
        << "T" << none << mixed << sl({"7", "", ""}) << 0 << "U01"
        << "insert into T\n         (code,qty,done,ins_scode, ins_date)\n      values('7', 0, '0', 'U01', "
           "getdate())";
    // The typed text does not reach the statement. It ends up as 0, just as an empty cell does,
    // and the other cells are written normally.
    QTest::newRow("number cell: typed text that is no number is written as 0")
        << "grid"
        << "insert"
        << "T" << none << mixed << sl({"7", "1); delete from T; --", "1"}) << 0 << "U01"
        << "insert into T\n         (code,qty,done,ins_scode, ins_date)\n      values('7', 0, '1', 'U01', "
           "getdate())";
    // Updating with an empty number cell stores 0, whereas the clear row below stores null for the
    // same column. The two kinds are not interchangeable for numbers.
    QTest::newRow("number and check: update")
        << "grid"
        << "update"
        << "T" << none << mixed << sl({"7", "", "1"}) << 0 << "U01"
        << "update T set\nqty = 0, \ndone = '1', \nup_scode = 'U01', \nup_date = getdate()\n\n where 1 = 1\n"
           " and code = '7'\n";
    QTest::newRow("clearing nulls number and check columns")
        << "grid"
        << "clear"
        << "T" << none << mixed << sl({"7", "12", "1"}) << 0 << "U01"
        << "update T set\nqty = null, \ndone = null, \nup_scode = 'U01', \nup_date = getdate()\n\n"
           " where 1 = 1\n and code = '7'\n";
    // The key follows the rule for its column type, so a number key is compared without quotes
    // while the check key in the next row keeps them.
    QTest::newRow("number key unquoted in where")
        << "grid"
        << "delete"
        << "T" << none << sl({"no|1|F", "name|0|C"}) << sl({"5", "x"}) << 0 << "U01"
        << "delete from T\n where 1 = 1 and no = 5\n";
    QTest::newRow("check key quoted in where")
        << "grid"
        << "exists"
        << "T" << none << sl({"flag|1|H", "name|0|C"}) << sl({"1", "x"}) << 0 << "U01"
        << "select * from T\n where 1 = 1\n and flag = '1'\n";

    // Trimming by family: trailing blanks off in the single-grid family, where values untrimmed.
    QTest::newRow("grid: trailing blanks dropped")
        << "grid"
        << "insert"
        << "Tcf02" << none << tax << sl({"  k  ", "  abc  "}) << 0 << "U01"
        << "insert into Tcf02\n         (semu_code,semu_name,ins_scode, ins_date)\n"
           "      values('  k', '  abc', 'U01', getdate())";
    // The same cells as in the insert above, now as an update. The set value loses its trailing
    // blanks, but the key goes into where exactly as the cell holds it, '  k  ' with blanks on
    // both sides.
    QTest::newRow("grid: where value untrimmed")
        << "grid"
        << "update"
        << "Tcf02" << none << tax << sl({"  k  ", "  abc  "}) << 0 << "U01"
        << "update Tcf02 set\nsemu_name = '  abc', \nup_scode = 'U01', \nup_date = getdate()\n\n"
           " where 1 = 1\n and semu_code = '  k  '\n";

    // Names as given in the insert list, lower case in set and where items.
    const QStringList company = sl({"Saup_No|1|C", "Saup_Name|0|C"});
    QTest::newRow("names: insert as given")
        << "grid"
        << "insert"
        << "Tcf03" << none << company << sl({"1", "Acme"}) << 0 << "U01"
        << "insert into Tcf03\n         (Saup_No,Saup_Name,ins_scode, ins_date)\n"
           "      values('1', 'Acme', 'U01', getdate())";
    // The set and where parts turn Saup_Name into saup_name, while the insert list above keeps the
    // given spelling. The table name is not changed in either.
    QTest::newRow("names: lower case in set and where")
        << "grid"
        << "update"
        << "Tcf03" << none << company << sl({"1", "Acme"}) << 0 << "U01"
        << "update Tcf03 set\nsaup_name = 'Acme', \nup_scode = 'U01', \nup_date = getdate()\n\n"
           " where 1 = 1\n and saup_no = '1'\n";

    // Display-only columns are never written; a key that is also display-only stays a key.
    const QStringList shown = sl({"code|1|C", "name|0|C", "label|4|C", "kind|5|C"});
    // One cell per column in the same order, display-only columns included; leaving one out would
    // shift the later cells.
    const QStringList shownCells = sl({"1", "n", "l", "k"});
    QTest::newRow("display-only: insert") << "grid"
                                          << "insert"
                                          << "T" << none << shown << shownCells << 0 << "U01"
                                          << "insert into T\n         (code,name,ins_scode, ins_date)\n"
                                             "      values('1', 'n', 'U01', getdate())";
    // label has flags 4 and appears nowhere. kind has flags 5: the display-only part keeps it out
    // of the set list, and out of the insert above, but the key part still puts it in where.
    QTest::newRow("display-only: update")
        << "grid"
        << "update"
        << "T" << none << shown << shownCells << 0 << "U01"
        << "update T set\nname = 'n', \nup_scode = 'U01', \nup_date = getdate()\n\n"
           " where 1 = 1\n and code = '1'\n and kind = 'k'\n";

    // Master-detail: the header's keys first, the grid's cells without leading blanks.
    const QStringList catKey = sl({"upmugu_code|1|T|10"});
    // The grid brings the second half of the key. A row is identified by the header's upmugu_code
    // together with its own bulru_code, which is why both occur in each where part below.
    const QStringList bulru = sl({"bulru_code|1|C", "bulru_name|0|C"});
    const QStringList bulruCells = sl({"01", "Name"});
    QTest::newRow("md insert")
        << "md"
        << "insert"
        << "Tcf01" << catKey << bulru << bulruCells << 0 << "U01"
        << "insert into Tcf01\n         (upmugu_code,bulru_code,bulru_name,ins_scode, ins_date)\n"
           "      values('10', '01', 'Name', 'U01', getdate())";
    // The header key is not in the set list, and header conditions precede the grid's. That order
    // is part of the expected text.
    QTest::newRow("md update")
        << "md"
        << "update"
        << "Tcf01" << catKey << bulru << bulruCells << 0 << "U01"
        << "update Tcf01 set\nbulru_name = 'Name', \nup_scode = 'U01', \nup_date = getdate()\n\n"
           " where 1 = 1\n and upmugu_code = '10'\n and bulru_code = '01'\n";
    QTest::newRow("md clear")
        << "md"
        << "clear"
        << "Tcf01" << catKey << bulru << bulruCells << 0 << "U01"
        << "update Tcf01 set\nbulru_name = null, \nup_scode = 'U01', \nup_date = getdate()\n\n"
           " where 1 = 1\n and upmugu_code = '10'\n and bulru_code = '01'\n";
    QTest::newRow("md delete")
        << "md"
        << "delete"
        << "Tcf01" << catKey << bulru << bulruCells << 0 << "U01"
        << "delete from Tcf01\n where 1 = 1 and upmugu_code = '10'\n and bulru_code = '01'\n";
    QTest::newRow("md exists")
        << "md"
        << "exists"
        << "Tcf01" << catKey << bulru << bulruCells << 0 << "U01"
        << "select * from Tcf01\n where 1 = 1\n and upmugu_code = '10'\n and bulru_code = '01'\n";
    // The reverse of the single-grid family: "  abc  " becomes 'abc  ' here, losing the leading
    // blanks and keeping the trailing ones, where the single-grid insert gives '  abc'.
    QTest::newRow("md: leading blanks dropped")
        << "md"
        << "insert"
        << "Tcf01" << catKey << bulru << sl({"01", "  abc  "}) << 0 << "U01"
        << "insert into Tcf01\n         (upmugu_code,bulru_code,bulru_name,ins_scode, ins_date)\n"
           "      values('10', '01', 'abc  ', 'U01', getdate())";
    QTest::newRow("md: key with leading blanks inserted without them")
        << "md"
        << "insert"
        << "Tcf01" << sl({"upmugu_code|1|T|  10"}) << bulru << sl({"  01", "x"}) << 0 << "U01"
        << "insert into Tcf01\n         (upmugu_code,bulru_code,bulru_name,ins_scode, ins_date)\n"
           "      values('10', '01', 'x', 'U01', getdate())";
    // Same input as the row before, but where takes the values as entered, '  10' and '  01'.
    // Trimming applies to values being written, not to those being looked up.
    QTest::newRow("md: key with leading blanks looked up with them")
        << "md"
        << "exists"
        << "Tcf01" << sl({"upmugu_code|1|T|  10"}) << bulru << sl({"  01", "x"}) << 0 << "U01"
        << "select * from Tcf01\n where 1 = 1\n and upmugu_code = '  10'\n and bulru_code = '  01'\n";
    // note is a header field without the key flag, so it is the one item the header switch can add
    // or leave out in the next three rows.
    const QStringList catWithNote = sl({"upmugu_code|1|T|10", "note|0|T|memo"});
    QTest::newRow("md: header switch 0 leaves header non-keys out")
        << "md"
        << "update"
        << "Tcf01" << catWithNote << bulru << bulruCells << 0 << "U01"
        << "update Tcf01 set\nbulru_name = 'Name', \nup_scode = 'U01', \nup_date = getdate()\n\n"
           " where 1 = 1\n and upmugu_code = '10'\n and bulru_code = '01'\n";
    // Header fields come in their own order, key or not, and the grid's columns follow. Names and
    // values must keep the same order, or values would land in the wrong columns.
    QTest::newRow("md: header switch 1 writes header non-keys (insert)")
        << "md"
        << "insert"
        << "Tcf01" << catWithNote << bulru << bulruCells << 1 << "U01"
        << "insert into Tcf01\n         (upmugu_code,note,bulru_code,bulru_name,ins_scode, ins_date)\n"
           "      values('10', 'memo', '01', 'Name', 'U01', getdate())";
    // note joins the set list ahead of the grid's columns. It does not join the where part, which
    // consists of keys alone.
    QTest::newRow("md: header switch 1 writes header non-keys (update)")
        << "md"
        << "update"
        << "Tcf01" << catWithNote << bulru << bulruCells << 1 << "U01"
        << "update Tcf01 set\nnote = 'memo', \nbulru_name = 'Name', \nup_scode = 'U01', \nup_date = "
           "getdate()\n\n"
           " where 1 = 1\n and upmugu_code = '10'\n and bulru_code = '01'\n";

    // The record family over every kind of bound control.
    const QStringList rec = sl({"Saup_No|1|T|  123", "Saup_Name|0|L|  Acme  ", "Bupin_No|0|M=######-#######|",
                                "PostCode|0|M=###-###|12345", "use_ox|0|K|1", "Uptae|0|B|Retail",
                                "Tel_No|0|T|   ", "Fax_No|0|K|2"});
    // Values are written as in the md family: leading blanks go, trailing ones stay, so "  Acme  "
    // gives 'Acme  '. The half-filled mask keeps its hyphen and shows a blank for the open place,
    // while the mask with nothing entered gives null, as does the box holding blanks. The K
    // control with 2 is written as '2', not reduced to 0 or 1.
    QTest::newRow("record insert")
        << "rec"
        << "insert"
        << "Tcf03" << rec << none << none << 0 << "U01"
        << "insert into Tcf03\n         (Saup_No,Saup_Name,Bupin_No,PostCode,use_ox,Uptae,Tel_No,Fax_No,"
           "ins_scode, ins_date)\n      values('123', 'Acme  ', null, '123-45 ', '1', 'Retail', null, '2', "
           "'U01', "
           "getdate())";
    // The key shows the difference between writing and looking up once more: the insert stores
    // '123', but where compares with '  123'.
    QTest::newRow("record update")
        << "rec"
        << "update"
        << "Tcf03" << rec << none << none << 0 << "U01"
        << "update Tcf03 set\nsaup_name = 'Acme  ', \nbupin_no = null, \npostcode = '123-45 ', \nuse_ox = "
           "'1', \n"
           "uptae = 'Retail', \ntel_no = null, \nfax_no = '2', \nup_scode = 'U01', \nup_date = getdate()\n\n"
           " where 1 = 1\n and saup_no = '  123'\n";
    QTest::newRow("record clear")
        << "rec"
        << "clear"
        << "Tcf03" << rec << none << none << 0 << "U01"
        << "update Tcf03 set\nsaup_name = null, \nbupin_no = null, \npostcode = null, \nuse_ox = null, \n"
           "uptae = null, \ntel_no = null, \nfax_no = null, \nup_scode = 'U01', \nup_date = getdate()\n\n"
           " where 1 = 1\n and saup_no = '  123'\n";
    QTest::newRow("record delete") << "rec"
                                   << "delete"
                                   << "Tcf03" << rec << none << none << 0 << "U01"
                                   << "delete from Tcf03\n where 1 = 1 and saup_no = '  123'\n";
    // In where the mask text is used as shown, so the open place remains an underscore: '123-45_'.
    // The record insert writes the same entry as '123-45 '.
    QTest::newRow("record: masked key keeps literals and prompts in where")
        << "rec"
        << "delete"
        << "Tcfzip" << sl({"PostCode|1|M=###-###|12345", "check|1|K|0"}) << none << none << 0 << "U01"
        << "delete from Tcfzip\n where 1 = 1 and postcode = '123-45_'\n and check = '0'\n";
    QTest::newRow("record: quotes in a text box")
        << "rec"
        << "update"
        << "Tcf03" << sl({"Saup_No|1|T|1'2", "Daepyo|0|T|O'Brien"}) << none << none << 0 << "O'Neil"
        << "update Tcf03 set\ndaepyo = 'O''Brien', \nup_scode = 'O''Neil', \nup_date = getdate()\n\n"
           " where 1 = 1\n and saup_no = '1''2'\n";
}

void TestStatements::rowStatements()
{
    QFETCH(QString, family);
    QFETCH(QString, kind);
    QFETCH(QString, table);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, columns);
    QFETCH(QStringList, cells);
    QFETCH(int, headerSwitch);
    QFETCH(QString, user);
    QFETCH(QString, expected);

    // Created before the builders run, so that its list of texts can be checked after the build.
    platform::ScriptedResponder responder;
    gsUserID = user;
    // Both fixtures are made for each family. The one a family does not use is built from an empty
    // list, which lets all rows share this code.
    ControlFixture header(fields);
    GridFixture grid(columns);
    grid.setRow(1, cells);

    // QCOMPARE leaves the function when it fails, so the two checks below are reached only with a
    // correct statement.
    QCOMPARE(buildStatement(family, kind, table, header, grid, headerSwitch), expected);
    // Building a statement must not bring up a message; an empty text list is the proof.
    QCOMPARE(responder.texts(), QStringList());
    // The builders read cells of row 1, and the grid must have that row as its current one
    // afterwards. Record statements are not given the grid, so nothing is expected of it there.
    if (family != QLatin1String("rec"))
        QCOMPARE(grid.grid.Row(), 1L);
}

// The accepted form is an optional single sign, then digits with at most one point, and at least
// one digit. So "-3.50" and ".5" pass, while "-" and "." fail for want of a digit.
void TestStatements::numberCellMustHoldNumber_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("number");

    QTest::newRow("whole") << "12" << true;
    QTest::newRow("negative with decimals") << "-3.50" << true;
    QTest::newRow("plus sign") << "+1" << true;
    QTest::newRow("leading point") << ".5" << true;
    // An empty text is no number by this rule, although the builders write 0 for an empty number
    // cell.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blank") << " " << false;
    QTest::newRow("sign only") << "-" << false;
    QTest::newRow("point only") << "." << false;
    // Exponents, thousands separators and hex are refused even though other number parsers may
    // accept them.
    QTest::newRow("exponent") << "1e5" << false;
    QTest::newRow("separator") << "1,000" << false;
    QTest::newRow("two points") << "1.2.3" << false;
    QTest::newRow("statement") << "1; delete from T" << false;
    // Just one sign may lead. Two dashes would start a comment in SQL and cut off the rest of the
    // line.
    QTest::newRow("comment") << "--1" << false;
    QTest::newRow("hex") << "0x10" << false;
}

// What a number cell may put unquoted into a statement; anything else makes the builders
// return no statement, which the drivers report as a refused row.
void TestStatements::numberCellMustHoldNumber()
{
    QFETCH(QString, value);
    QFETCH(bool, number);
    QCOMPARE(recvalues::fnIsNumber(value), number);
}

// The expected value is the position, counted from 0, of the first key control without text, or -1
// when there is none.
void TestStatements::inputEmpty_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("expected");

    QTest::newRow("all keys filled") << sl({"a|1|T|x", "b|0|T|", "c|1|L|y"}) << -1;
    QTest::newRow("empty key text box") << sl({"a|1|T|x", "b|1|T|"}) << 1;
    // Control 0 is empty too but has no key flag, so it is passed over. Of the two empty keys the
    // first one, at 1, is reported.
    QTest::newRow("first of two empty keys") << sl({"a|0|T|", "b|1|L|", "c|1|T|"}) << 1;
    // A single blank counts as filled here. The grid row check below is stricter and treats a key
    // of blanks as empty.
    QTest::newRow("a blank is not empty") << sl({"a|1|T| "}) << -1;
    QTest::newRow("check box key never empty") << sl({"a|1|K|0", "b|1|T|x"}) << -1;
    QTest::newRow("empty non-key ignored") << sl({"a|0|T|", "b|4|L|"}) << -1;
    QTest::newRow("key and display-only still a key") << sl({"a|5|T|"}) << 0;
    QTest::newRow("empty key combo") << sl({"a|1|B|"}) << 0;
    // Nothing was typed, yet the control's text holds prompts and the hyphen, so the check finds
    // it filled.
    QTest::newRow("masked key shows its prompts") << sl({"a|1|M=###-###|"}) << -1;
}

void TestStatements::inputEmpty()
{
    QFETCH(QStringList, fields);
    QFETCH(int, expected);
    ControlFixture controls(fields);
    QCOMPARE(fnChk_InputEmpty(controls.fields), expected);
}

// Three outcomes: complete when no key is empty, partly filled when a key is empty but other data
// exists, and empty when there is no data at all. The enum values are cast because the column is
// an int and Qt Test demands the exact column type.
void TestStatements::rowInput_data()
{
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<int>("expected");

    const QStringList withCheck = sl({"code|1|C", "name|0|C", "flag|0|H"});
    QTest::newRow("blank key, nothing else: empty") << withCheck << sl({"  ", "", ""}) << int(ROW_EMPTY);
    // A ticked check is enough to turn an otherwise blank row into a partly filled one, whereas
    // the "0" of the next row counts as nothing.
    QTest::newRow("blank key, ticked check: partly filled")
        << withCheck << sl({"  ", "", "1"}) << int(ROW_PARTIAL);
    QTest::newRow("unticked check is no data") << withCheck << sl({"", "", "0"}) << int(ROW_EMPTY);
    QTest::newRow("blank key, a name: partly filled") << withCheck << sl({"", "x", ""}) << int(ROW_PARTIAL);
    QTest::newRow("key filled, rest empty: complete") << withCheck << sl({"k", "", ""}) << int(ROW_COMPLETE);
    QTest::newRow("display-only data ignored")
        << sl({"code|1|C", "label|4|C"}) << sl({"", "shown"}) << int(ROW_EMPTY);
    // The filled key is itself data, so a row with half its key is partly filled and not empty.
    QTest::newRow("one of two keys empty: partly filled")
        << sl({"a|1|C", "b|1|C"}) << sl({"1", ""}) << int(ROW_PARTIAL);
    QTest::newRow("both keys filled: complete")
        << sl({"a|1|C", "b|1|C"}) << sl({"1", "2"}) << int(ROW_COMPLETE);
    // With no key there is none that could be missing, so the row is complete even though its
    // single cell is empty.
    QTest::newRow("no key columns: complete") << sl({"a|0|C"}) << sl({""}) << int(ROW_COMPLETE);
    QTest::newRow("number data counts") << sl({"a|1|C", "n|0|F"}) << sl({"", "3"}) << int(ROW_PARTIAL);
}

void TestStatements::rowInput()
{
    QFETCH(QStringList, columns);
    QFETCH(QStringList, cells);
    QFETCH(int, expected);
    GridFixture grid(columns);
    // Fills row 2 and checks row 2; the two numbers must agree. A check that ignored its row
    // argument would look at cells this test did not fill.
    grid.setRow(2, cells);
    QCOMPARE(fnChk_SSRowInput(&grid.grid, grid.columns, 2), expected);
}

// Supplies main and creates the application object first. The fixtures hold widgets, which Qt does
// not allow to be constructed without one.
QTEST_MAIN(TestStatements)
#include "tst_statements.moc"
