// The Transact-SQL adapter: the batches the program sends, and literals, quoted names and
// comments that must come through untouched. The program does no arithmetic in SQL, so every
// + outside a literal is a concatenation.
#include "components/db/TsqlAdapter.h"

#include <QTest>

namespace {

// Feeds whole SQL batches to TsqlAdapter::adaptBatch and compares the list of statements it
// returns with a written-out expectation. The data function holds one batch and its expected list
// per row; Qt Test then runs the test function once for each row, so the rows share nothing and
// may stand in any order. The comparison is exact: blanks, line ends, letter case and the place of
// each cut count as much as the SQL itself. Only text is handled and no database is opened, so a
// passing row says nothing about whether the statement would run.
const QString kNow = QStringLiteral("datetime('now', 'localtime')");

// Decodes the bytes as UTF-8, which the Korean rows depend on. Adjacent literals are joined by the
// compiler before the call, so a batch and its expectation may be broken over source lines at
// different places and still hold the same text.
QString lf(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

class TestTsqlAdapter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with adaptBatch by the _data suffix; renaming one without the other
    // leaves the test without its rows.
    void adaptBatch_data();
    void adaptBatch();
};

void TestTsqlAdapter::adaptBatch_data()
{
    // The column names and types must match the QFETCH lines of adaptBatch. Both are checked only
    // at run time, so a mismatch compiles.
    QTest::addColumn<QString>("batch");
    QTest::addColumn<QStringList>("expected");

    // The permission editor's batches.
    QTest::newRow("working copy rebuild splits at the insert")
        << lf("delete from tcfpms1\ninsert into tcfpms1(emp_code, prg_code, pms_save, pms_del, pms_qry, "
              "pms_print) "
              "select emp_code, prg_code,   pms_save, pms_del, pms_qry, pms_print from tcfpms")
        << QStringList{lf("delete from tcfpms1\n"),
                       lf("insert into tcfpms1(emp_code, prg_code, pms_save, pms_del, pms_qry, pms_print) "
                          "select emp_code, prg_code,   pms_save, pms_del, pms_qry, pms_print from tcfpms")};
    // Cuts fall directly before the keyword that opens the next statement, so the text between
    // stays with the earlier one: the blank in front of the second delete ends the second entry as
    // "\n ". Joined again, the four entries give the batch back. The order matters as well, since
    // tcfpms is filled from tcfpms1 before tcfpms1 is emptied.
    QTest::newRow("publish: four statements, each insert keeps its select")
        << lf("delete from tcfpms\n"
              "insert into tcfpms (emp_code, prg_code,   pms_save, pms_del, pms_qry, pms_print) \n"
              " select emp_code, prg_code,   pms_save, pms_del, pms_qry, pms_print  from tcfpms1\n"
              " delete from tcfpms1\n"
              "insert into tcfpms1(emp_code, prg_code, pms_save, pms_del, pms_qry, pms_print) select "
              "emp_code, "
              "prg_code,   pms_save, pms_del, pms_qry, pms_print from tcfpms")
        << QStringList{
               lf("delete from tcfpms\n"),
               lf("insert into tcfpms (emp_code, prg_code,   pms_save, pms_del, pms_qry, pms_print) \n"
                  " select emp_code, prg_code,   pms_save, pms_del, pms_qry, pms_print  from tcfpms1\n "),
               lf("delete from tcfpms1\n"),
               lf("insert into tcfpms1(emp_code, prg_code, pms_save, pms_del, pms_qry, pms_print) select "
                  "emp_code, prg_code,   pms_save, pms_del, pms_qry, pms_print from tcfpms")};
    // Neither select may cut here: the first supplies the rows of the insert, the second stands in
    // parentheses. With nothing to rewrite, the single entry equals the batch, leading blank and
    // last line end included.
    QTest::newRow("copy: the NOT IN subquery stays inside the insert")
        << lf(" INSERT INTO TCFPMS1 ( EMP_CODE, PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT )\n"
              " SELECT '20004', PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT \n From TCFPMS1 \n"
              " WHERE EMP_CODE = '10004' \n AND PRG_CODE NOT IN ( SELECT PRG_CODE FROM TCFPMS1 \n"
              "                       WHERE EMP_CODE = '20004') \n")
        << QStringList{
               lf(" INSERT INTO TCFPMS1 ( EMP_CODE, PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT )\n"
                  " SELECT '20004', PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT \n From TCFPMS1 \n"
                  " WHERE EMP_CODE = '10004' \n AND PRG_CODE NOT IN ( SELECT PRG_CODE FROM TCFPMS1 \n"
                  "                       WHERE EMP_CODE = '20004') \n")};
    // A delete has no select of its own to wait for, so here it is the parentheses that keep the
    // inner select from starting a statement.
    QTest::newRow("revoke by category: IN subquery after a delete")
        << lf("delete from tcfpms1\n where emp_code = '10004'   and prg_code in ( select prg_code from "
              "tcfprg \n"
              "                      where prg_gubun = '90')\n")
        << QStringList{
               lf("delete from tcfpms1\n where emp_code = '10004'   and prg_code in ( select prg_code from "
                  "tcfprg \n                      where prg_gubun = '90')\n")};
    // Both + signs become || and the blanks around them stay. SQLite, whose datetime() form kNow
    // uses, would add the operands of + as numbers instead of joining them. substring keeps its
    // name, and the subquery does not split the statement.
    QTest::newRow("user list of page 1 with its subquery and concatenation")
        << lf("select emp_code + ' ' + emp_kname\n  from Tcfuser\n where 1 = 1\n   and substring(team_code, "
              "1, 2) = "
              "'20'\n   and USE_OX = '0'\n  and emp_code not in (select emp_code\n"
              "                         from tcfpms1\n                        where prg_code = 'FCFI0101')\n"
              " order by emp_code")
        << QStringList{
               lf("select emp_code || ' ' || emp_kname\n  from Tcfuser\n where 1 = 1\n   and "
                  "substring(team_code, 1, 2) = '20'\n   and USE_OX = '0'\n  and emp_code not in (select "
                  "emp_code\n                         from tcfpms1\n                        where "
                  "prg_code = 'FCFI0101')\n order by emp_code")};

    // The user register.
    QTest::newRow("day/night rotation: SET NOCOUNT ON goes, CASE and its SET stay")
        << lf(" SET NOCOUNT ON \n  Update TCFUSER \n SET DAY_GUBUN = CASE WHEN ISNULL(DAY_GUBUN, '') = 'N' "
              "THEN 'V' \n"
              "       WHEN  ISNULL(DAY_GUBUN, '') =  'D' THEN 'N' \n"
              "       WHEN  ISNULL(DAY_GUBUN, '') =  'V' THEN 'D' \n           End \n")
        << QStringList{
               lf("  \n  Update TCFUSER \n SET DAY_GUBUN = CASE WHEN IFNULL(DAY_GUBUN, '') = 'N' THEN 'V' \n"
                  "       WHEN  IFNULL(DAY_GUBUN, '') =  'D' THEN 'N' \n"
                  "       WHEN  IFNULL(DAY_GUBUN, '') =  'V' THEN 'D' \n           End \n")};
    // The call is renamed inside a join condition too, and in lower case because it was written
    // so. The mixed \n and \r\n line ends must come back as they went in.
    QTest::newRow("user query joins with isnull")
        << lf("select Tcfuser.emp_code, a.team_name  from Tcfuser left outer join thu02 a\n"
              " on tcfuser.team_code = a.team_code \r\n"
              " left outer join tcf011 c on isnull(tcfuser.day_gubun, '') = c.class_code \r\n"
              " and c.upmugu_code = '30' and c.bulru_code = '17'\r\n WHERE USE_OX = '0' \r\n AND EMP_CODE <> "
              "'ADMIN'")
        << QStringList{lf("select Tcfuser.emp_code, a.team_name  from Tcfuser left outer join thu02 a\n"
                          " on tcfuser.team_code = a.team_code \r\n"
                          " left outer join tcf011 c on ifnull(tcfuser.day_gubun, '') = c.class_code \r\n"
                          " and c.upmugu_code = '30' and c.bulru_code = '17'\r\n WHERE USE_OX = '0' \r\n AND "
                          "EMP_CODE <> 'ADMIN'")};
    // Only the words SET NOCOUNT OFF go. The blank before them remains, so the entry ends in 'A'
    // and a blank, and the set that belongs to the update is not touched.
    QTest::newRow("SET NOCOUNT OFF after a statement") << lf("update tcfuser set team = 'A' SET NOCOUNT OFF")
                                                       << QStringList{lf("update tcfuser set team = 'A' ")};
    // Only the second letter differs between the two names, so IsNull turns into IfNull and ISNULL
    // into IFNULL.
    QTest::newRow("IsNull keeps its letter case")
        << lf("select IsNull(a, '') from t") << QStringList{lf("select IfNull(a, '') from t")};
    // Without an opening parenthesis isnull is SQLite's postfix null test, not the two-argument
    // function; renaming it would break the statement.
    QTest::newRow("isnull that is no call stays")
        << lf("select a from t where a isnull") << QStringList{lf("select a from t where a isnull")};

    // Look-ups and lists that concatenate.
    QTest::newRow("postal-code look-up")
        << lf("select DISTINCT zipcode, sido + ' ' + gugun + ' ' + dong from tcfzip\n where zipcode = "
              "'135-080'\n")
        << QStringList{lf("select DISTINCT zipcode, sido || ' ' || gugun || ' ' || dong from tcfzip\n where "
                          "zipcode = '135-080'\n")};
    // Both rewrites meet in one expression: six + signs become || and the call after the last one
    // is renamed. The two blanks before that last operator stay two. The ifnull matters to the
    // result, since joining a null bunji would make the whole text null.
    QTest::newRow("postal-code search column with isnull")
        << lf("select ZipCode, sido + ' ' + gugun + ' ' + dong + ' '  + isnull(bunji, '')  from tcfzip\n "
              "where 1 = 1")
        << QStringList{lf("select ZipCode, sido || ' ' || gugun || ' ' || dong || ' '  || ifnull(bunji, '')  "
                          "from tcfzip\n"
                          " where 1 = 1")};
    QTest::newRow("department list")
        << lf("select team_code + ' ' + team_name\n  from Thu02\n order by team_code\n")
        << QStringList{lf("select team_code || ' ' || team_name\n  from Thu02\n order by team_code\n")};

    // Audit stamps.
    QTest::newRow("insert with getdate()")
        << lf("insert into Tcf02\n         (semu_code,semu_name,ins_scode, ins_date)\n      values('101', "
              "'Seoul', 'U01', "
              "getdate())")
        << QStringList{lf("insert into Tcf02\n         (semu_code,semu_name,ins_scode, ins_date)\n      "
                          "values('101', "
                          "'Seoul', 'U01', ") +
                       kNow + QStringLiteral(")")};
    // The call is found in capitals and with blanks before and inside its parentheses. All of it,
    // up to the closing parenthesis, gives way to kNow, and the blank line after it stays.
    QTest::newRow("update with getdate() and its blank line")
        << lf("update Tcf02 set\nsemu_name = 'Seoul', \nup_scode = 'U01', \nup_date = GETDATE ( )\n\n where "
              "1 = 1\n and "
              "semu_code = '101'\n")
        << QStringList{lf("update Tcf02 set\nsemu_name = 'Seoul', \nup_scode = 'U01', \nup_date = ") + kNow +
                       lf("\n\n where 1 = 1\n and semu_code = '101'\n")};

    // What must come through unchanged.
    QTest::newRow("literals holding +, isnull(, getdate(), ; and quotes")
        << lf("insert into tcf02 (semu_code,semu_name,ins_scode, ins_date) values('1+1', 'isnull(x) + "
              "getdate(); it''s "
              "delete from t', 'U01', getdate())")
        << QStringList{
               lf("insert into tcf02 (semu_code,semu_name,ins_scode, ins_date) values('1+1', 'isnull(x) + "
                  "getdate(); it''s delete from t', 'U01', ") +
               kNow + QStringLiteral(")")};
    // Of the three + signs only the one after upmu_name is an operator. The one after 분류 is still
    // inside the literal, because a doubled quote stands for a quote character and does not end
    // the text.
    QTest::newRow("Korean literal with a doubled quote")
        << lf("select upmu_name + '의 ''분류''+' from tcfupmu where upmu_name = '인사+관리'")
        << QStringList{lf("select upmu_name || '의 ''분류''+' from tcfupmu where upmu_name = '인사+관리'")};
    // In a bracketed name ]] stands for one ], so [x]]+y] ends at its last bracket. Ending it at
    // the first would leave +y outside and turn it into ||. The quoted "select" is a table name
    // and starts no statement.
    QTest::newRow("quoted names") << lf("select \"a+b\", [c+d], [x]]+y] from \"select\"")
                                  << QStringList{lf("select \"a+b\", [c+d], [x]]+y] from \"select\"")};
    QTest::newRow("comments")
        << lf("select a -- b + c; insert isnull(\n from t /* getdate() ; delete from t + */ where b = 'x'")
        << QStringList{lf(
               "select a -- b + c; insert isnull(\n from t /* getdate() ; delete from t + */ where b = 'x'")};
    // With no closing quote the rest of the batch counts as literal, so the + stays and the text
    // comes back whole as one entry.
    QTest::newRow("unterminated literal is left to the database")
        << lf("select 'abc + d") << QStringList{lf("select 'abc + d")};

    // Splitting.
    QTest::newRow("semicolons end statements")
        << lf("delete from a; delete from b;") << QStringList{lf("delete from a"), lf(" delete from b")};
    // An insert takes a following select as its source only while it has no values list. Once
    // values('1') has been read, the next select opens a new statement, unlike in the tcfpms rows
    // above.
    QTest::newRow("a select after insert ... values is a statement of its own")
        << lf("insert into t values('1')\nselect * from t")
        << QStringList{lf("insert into t values('1')\n"), lf("select * from t")};
    QTest::newRow("two selects") << lf("select 1\nselect 2") << QStringList{lf("select 1\n"), lf("select 2")};
    // A select directly after union all continues the statement, whereas the one in the row
    // before, after a complete select, starts a new one.
    QTest::newRow("union keeps its select") << lf("select a from t union all select b from u")
                                            << QStringList{lf("select a from t union all select b from u")};
    // The select in parentheses belongs to the update; the delete after the closing parenthesis is
    // outside and cuts. The blank between them stays with the update.
    QTest::newRow("update with a subquery in its set")
        << lf("update t set a = (select max(b) from u) delete from u")
        << QStringList{lf("update t set a = (select max(b) from u) "), lf("delete from u")};
    // A piece of nothing but white space is dropped, so the list is empty and does not hold one
    // blank string.
    QTest::newRow("blank batch") << lf("  \n ") << QStringList{};
    // Removing the words leaves two blanks, which are dropped like the blank batch.
    QTest::newRow("only SET NOCOUNT ON") << lf(" SET NOCOUNT ON ") << QStringList{};
}

void TestTsqlAdapter::adaptBatch()
{
    QFETCH(QString, batch);
    QFETCH(QStringList, expected);
    // For string lists QCOMPARE reports differing lengths or the first entry that differs, which
    // tells a wrong cut from a wrong rewrite.
    QCOMPARE(TsqlAdapter::adaptBatch(batch), expected);
}

// Text handling needs no GUI application, so this program also runs without a display.
QTEST_GUILESS_MAIN(TestTsqlAdapter)
#include "test_tsql_adapter.moc"
