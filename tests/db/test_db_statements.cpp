// The statements the screens send, run through clsRecord on the demo database: the schema has
// every column they use, the Transact-SQL adapter makes them run on SQLite, and the demo data
// answers them as the screens expect.
#include "components/db/clsRecord.h"
#include "components/db/clsSession.h"
#include "core/Globals.h"
#include "support/TestDatabase.h"
#include "support/TestSupport.h"

#include <QDate>
#include <QTest>

using testsupport::TestDatabase;

using testsupport::u8;

namespace {

using Rows = QList<QStringList>;

// Reads from the current position to the end and leaves the record there, so a second reading
// needs a fresh OpenResult(). Fields are taken by position and kept untrimmed; a result without
// rows gives an empty list.
Rows readAll(clsRecord& record)
{
    Rows rows;
    for (; !record.Eof(); record.MoveNext()) {
        QStringList row;
        for (int f = 0; f < record.FieldCount(); ++f)
            row << record.GData(f);
        rows << row;
    }
    return rows;
}

// The user register's query, as the screen assembles it for the employed users.
QString userQuery()
{
    // The left joins keep a user whose team or class code matches nothing. The upmugu_code and
    // bulru_code conditions belong in the ON clauses for the same reason: in WHERE they would drop
    // those users. tcf011 is joined three times, once for each kind of code, and isnull turns a
    // missing code into ''. Counting from 0, the names land in columns 4 (team), 6 (grade), 9
    // (DAY_gubun) and 12 (WORK_GUBN).
    return u8("select Tcfuser.emp_code, Tcfuser.emp_kname, Tcfuser.password, Tcfuser.team_code, a.team_name, "
              "Tcfuser.grade, e.CLASS_NAME, Tcfuser.TEL_NO, Tcfuser.DAY_gubun, C.CLASS_NAME, Tcfuser.TEAM, "
              "Tcfuser.WORK_GUBN, d.CLASS_NAME, Tcfuser.use_ox, Tcfuser.OUT_DATE, Tcfuser.UP_PRIV, "
              "Tcfuser.Lang_Chk  from Tcfuser left outer join thu02 a\n"
              " on tcfuser.team_code = a.team_code \r\n"
              " left outer join tcf011 c on isnull(tcfuser.day_gubun, '') = c.class_code \r\n"
              " and c.upmugu_code = '30' and c.bulru_code = '17'\r\n"
              " left outer join tcf011 d on isnull(tcfuser.work_gubn, '') = d.class_code \r\n"
              " and d.upmugu_code = '30' and d.bulru_code = '29'\r\n"
              " left outer join tcf011 e on isnull(tcfuser.grade, '') = e.class_code \r\n"
              " and e.upmugu_code = '10' and e.bulru_code = '30'\r\n"
              " WHERE USE_OX = '0' \r\n AND EMP_CODE <> 'ADMIN'");
}

} // namespace

// Statements under test go through a clsRecord on the session's connection, while preparation and
// most checks go through m_db, past the adapter. That is why the check statements are written in
// SQLite's own dialect, with || for joining text. init() builds a new database before each data
// row, so a row may change data freely and must not count on what another row did.
class TestDbStatements : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void queries_data();
    void queries();
    void userRegister();
    void dayNightRotation();
    void permissionEditorBatches_data();
    void permissionEditorBatches();
    void auditStamps();

private:
    // Lives for one data row: created in init(), released in cleanup().
    std::unique_ptr<TestDatabase> m_db;
};

void TestDbStatements::init()
{
    m_db = std::make_unique<TestDatabase>(true);
    // A failure here keeps the test function from running, so the tests can use the session's
    // connection without checking the database again.
    QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
}

void TestDbStatements::cleanup()
{
    // Releasing it here destroys the old database before init() builds the next. Left to the
    // assignment in init(), the new one would be constructed while the old one still existed.
    m_db.reset();
}

void TestDbStatements::queries_data()
{
    QTest::addColumn<QString>("setup"); // run first through the raw connection, "" for none
    QTest::addColumn<QString>("sql");
    // Compared exactly as text, including the order of rows and columns and any trailing spaces.
    QTest::addColumn<Rows>("expected");

    QTest::newRow("rights check of the query-only user")
        << u8("")
        << u8("select pms_save, pms_del, pms_qry, pms_print from tcfpms \n where emp_code = '20005'\n and "
              "prg_code = 'FCFI0101'")
        << Rows{{u8("0"), u8("0"), u8("1"), u8("0")}};
    // No rights rows is a valid answer, not an error: OpenResult() must still succeed, with a
    // record count of 0.
    QTest::newRow("rights check of the user without rows")
        << u8("")
        << u8("select pms_save, pms_del, pms_qry, pms_print from tcfpms \n where emp_code = '20004'\n and "
              "prg_code = 'FCFI0101'")
        << Rows{};
    // SQLite compares text case-sensitively by default, so this row passes only if the look-up
    // ignores case. The setup stores 'fcfi0105' and the query asks for 'FCFI0105'.
    QTest::newRow("rights check finds a code stored in lower case")
        << u8("update tcfpms set prg_code = 'fcfi0105' where emp_code = '10001' and prg_code = 'FCFI0105'")
        << u8("select pms_save, pms_del, pms_qry, pms_print from tcfpms \n where emp_code = '10001'\n and "
              "prg_code = 'FCFI0105'")
        << Rows{{u8("1"), u8("1"), u8("1"), u8("1")}};
    QTest::newRow("business categories grid")
        << u8("") << u8("select Tcfupmu.upmugu_code, Tcfupmu.upmu_name  from Tcfupmu\n order by upmugu_code")
        << Rows{{u8("10"), u8("인사관리")},
                {u8("20"), u8("회계관리")},
                {u8("30"), u8("생산관리")},
                {u8("90"), u8("기준정보")}};
    // The pattern has a wildcard on both sides, so the district is found in the middle of the
    // address. postcode is written with a dot (135.080), unlike the zipcode column used by the
    // next rows (135-080).
    QTest::newRow("postal-code grid searching juso1")
        << u8("")
        << u8("select Tcfzip.postcode, Tcfzip.juso1, Tcfzip.juso2  from Tcfzip\n where juso1 like "
              "'%강남구%'\n order by postcode")
        << Rows{{u8("135.080"), u8("서울특별시 강남구 역삼1동"), u8("역삼1동")},
                {u8("135.081"), u8("서울특별시 강남구 역삼2동"), u8("역삼2동")}};
    // DISTINCT works on the whole pair of columns, so one zipcode with two towns stays two rows.
    // The + joins text in Transact-SQL but adds numbers in SQLite, so the adapter has to translate
    // it for the address to come out.
    QTest::newRow("postal-code look-up by zipcode: two towns share it")
        << u8("")
        << u8("select DISTINCT zipcode, sido + ' ' + gugun + ' ' + dong from tcfzip\n where zipcode = "
              "'135-080'\n")
        << Rows{{u8("135-080"), u8("서울특별시 강남구 역삼1동")},
                {u8("135-080"), u8("서울특별시 강남구 역삼2동")}};
    // Without isnull, a null bunji would make the whole joined text null. With it, the separator
    // before bunji remains, so the first expected address ends in a space that must be kept.
    // "order by 2" sorts by the joined address, the second column.
    QTest::newRow("postal-code search column with the land-parcel number")
        << u8("")
        << u8("select ZipCode, sido + ' ' + gugun + ' ' + dong + ' '  + isnull(bunji, '')  from tcfzip\n "
              "where 1 = 1 and zipcode = '135-080' order by 2")
        << Rows{{u8("135-080"), u8("서울특별시 강남구 역삼1동 ")},
                {u8("135-080"), u8("서울특별시 강남구 역삼2동 701~850")}};
    QTest::newRow("tax-office name look-up")
        << u8("") << u8("select DISTINCT semu_code, semu_name from tcf02\n where semu_code = '220'\n")
        << Rows{{u8("220"), u8("역삼세무서")}};
    // semu_code is selected twice, in two spellings, and both must come back as separate columns:
    // hence "220" twice among the 16 values. Code that reads by position depends on this. The
    // pattern '%' lets through every saup_no that is not null.
    QTest::newRow("company record, first by number")
        << u8("")
        << u8("select   Tcf03.Saup_Name, Tcf03.Daepyo, Tcf03.Saup_No, Tcf03.Bupin_No, Tcf03.PostCode, "
              "Tcf03.Juso1, Tcf03.Juso2, Tcf03.Uptae, Tcf03.Upjong, Tcf03.Tel_No, Tcf03.Fax_No, "
              "Tcf03.Semu_Code, Tcf03.semu_code, Tcf03.down_loc, Tcf03.web_loc, Tcf03.img_loc\n  from Tcf03 "
              "\nwhere 1 = 1\n and tcf03.saup_no like '%'\n order by tcf03.saup_no")
        << Rows{{u8("(주)영보정밀"), u8("김영보"), u8("214-81-12345"), u8("110111-1234567"), u8("135-080"),
                 u8("서울특별시 강남구 역삼1동"), u8("823-1 영보빌딩 5층"), u8("제조업"), u8("정밀기계부품"),
                 u8("02-555-1234"), u8("02-555-1235"), u8("220"), u8("220"), u8("D:\\Download"),
                 u8("http://www.example.co.kr"), u8("D:\\Photo")}};
    QTest::newRow("company search popup address expression")
        << u8("")
        << u8("select Saup_Name, Daepyo, Saup_No, tcf03.juso1 + ' ' + tcf03.juso2 as Juso  from tcf03 where "
              "1 = 1")
        << Rows{{u8("(주)영보정밀"), u8("김영보"), u8("214-81-12345"),
                 u8("서울특별시 강남구 역삼1동 823-1 영보빌딩 5층")}};
    // The strict > leaves out the current code. All later codes are returned in order, so the next
    // one is the first row: from '20' that is "30", followed by "90".
    QTest::newRow("category navigation, next code")
        << u8("")
        << u8("select   Tcfupmu.upmugu_code  from Tcfupmu\n where tcfupmu.upmugu_code > '20'\n order by "
              "tcfupmu.upmugu_code")
        << Rows{{u8("30")}, {u8("90")}};
    // The empty edit_date must arrive as an empty string and keep its place, so that unload_date
    // stays in column 4.
    QTest::newRow("program detail rows of a category")
        << u8("")
        << u8("select Tcfprg.prg_code, Tcfprg.Prg_name, Tcfprg.create_date, Tcfprg.edit_date, "
              "Tcfprg.unload_date, Tcfprg.tlx  from Tcfprg\n where tcfprg.prg_gubun = '30'\n order by "
              "tcfprg.prg_code")
        << Rows{{u8("FPDI0101"), u8("생산실적등록"), u8("2020/01/06"), u8(""), u8("2024/12/31"),
                 u8("신규 시스템으로 이관")}};
    // Codes sort as text, which puts each division directly before its teams: "10", "1010",
    // "1020", "1030", then "20". Sorted as numbers, 20 would come before 1010.
    QTest::newRow("department list")
        << u8("") << u8("select team_code + ' ' + team_name\n  from Thu02\n order by team_code\n")
        << Rows{{u8("10 관리본부")}, {u8("1010 총무팀")},  {u8("1020 인사팀")},  {u8("1030 전산팀")},
                {u8("20 생산본부")}, {u8("2010 생산1팀")}, {u8("2020 생산2팀")}, {u8("2030 품질관리팀")}};
    // The first two characters of team_code give the division, so '2010' and '2020' both count as
    // '20'. The subquery then removes the users who already hold FPDI0101 in tcfpms1. NOT IN would
    // return nothing if the subquery produced a null emp_code.
    QTest::newRow("employed users of a division not yet holding a program")
        << u8("")
        << u8("select emp_code + ' ' + emp_kname\n  from Tcfuser\n where 1 = 1\n   and substring(team_code, "
              "1, 2) = '20'\n   and USE_OX = '0'\n  and emp_code not in (select emp_code\n                   "
              "      from tcfpms1\n                        where prg_code = 'FPDI0101')\n order by emp_code")
        << Rows{{u8("20004 임채원")}, {u8("20005 한승우")}, {u8("20006 오유나")}};
    // The prefix pattern '9%' takes in category '90'. The programs user 10001 already holds in
    // tcfpms1 are removed, which leaves two.
    QTest::newRow("programs of a category the user does not hold")
        << u8("")
        << u8("select prg_code + ' ' + prg_name\n  from tcfprg\n where upper(prg_gubun) like '9%'\n   and "
              "prg_code not in \n                     (select prg_code from tcfpms1\n                       "
              "where emp_code = '10001')\n order by prg_code")
        << Rows{{u8("FCFI0301 사용자정보")}, {u8("FCFI0302 프로그램 권한 등록")}};
    // The comma join keeps only grants whose prg_code also exists in tcfprg; a grant for an
    // unlisted program would vanish from the result. The three rows found here are also the source
    // of the rights copy in permissionEditorBatches_data().
    QTest::newRow("granted programs of a user")
        << u8("")
        << u8("select a.prg_code, b.prg_name ,a.pms_save, a.pms_del, a.pms_qry, a.pms_print  \n  from "
              "tcfpms1 a, tcfprg b\n where a.emp_code = '20001'\n   and a.prg_code = b.prg_code\n order by "
              "a.prg_code\n")
        << Rows{{u8("FCFI0101"), u8("업무분류정보"), u8("1"), u8("0"), u8("1"), u8("0")},
                {u8("FCFI0104"), u8("우편번호관리"), u8("1"), u8("1"), u8("1"), u8("1")},
                {u8("FPDI0101"), u8("생산실적등록"), u8("1"), u8("1"), u8("1"), u8("1")}};
    QTest::newRow("users granted a program")
        << u8("")
        << u8("select distinct a.emp_code, b.emp_kname, a.pms_save, a.pms_del, a.pms_qry, a.pms_print \n  "
              "from tcfpms1 a, Tcfuser b\n where upper(a.prg_code) = 'FCFI0201'\n   and a.emp_code = "
              "b.emp_code\n order by a.emp_code\n")
        << Rows{{u8("10001"), u8("김민준"), u8("1"), u8("0"), u8("1"), u8("1")},
                {u8("10004"), u8("최수빈"), u8("1"), u8("1"), u8("1"), u8("1")},
                {u8("20006"), u8("오유나"), u8("0"), u8("0"), u8("1"), u8("1")}};
    // '1000%' matches 10001 to 10005 and leaves out codes such as 20001. "order by 1" sorts by the
    // first column.
    QTest::newRow("user look-up by a typed prefix")
        << u8("")
        << u8("select EMP_code, EMP_Kname from TCFUSER where  1 = 1  AND EMP_CODE LIKE '1000%'  order by 1")
        << Rows{{u8("10001"), u8("김민준")},
                {u8("10002"), u8("이서연")},
                {u8("10003"), u8("박지훈")},
                {u8("10004"), u8("최수빈")},
                {u8("10005"), u8("정하은")}};
    QTest::newRow("rank combo list") << u8("")
                                     << u8(" SELECT CLASS_CODE,  CLASS_NAME \r\n FROM TCF011 WHERE "
                                           "UPMUGU_CODE = '10' \r\n AND BULRU_CODE = '30' \r\n")
                                     << Rows{{u8("1"), u8("사원")}, {u8("2"), u8("주임")},
                                             {u8("3"), u8("대리")}, {u8("4"), u8("과장")},
                                             {u8("5"), u8("차장")}, {u8("6"), u8("부장")}};
}

void TestDbStatements::queries()
{
    QFETCH(QString, setup);
    QFETCH(QString, sql);
    QFETCH(Rows, expected);

    // Runs before the query is opened, so that the result already reflects the change.
    if (!setup.isEmpty())
        m_db->exec(setup);
    clsRecord record;
    record.SetConnection(gclsSession->GetConnection());
    QVERIFY2(record.OpenResult(sql, 1, 3), qPrintable(record.LastError()));
    // Checked before the rows, so a wrong number of rows is reported as such. The cast is needed
    // because QCOMPARE wants the same type on both sides.
    QCOMPARE(record.RecordCount(), long(expected.size()));
    QCOMPARE(readAll(record), expected);
    record.MClose();
}

void TestDbStatements::userRegister()
{
    clsRecord record;
    record.SetConnection(gclsSession->GetConnection());
    QVERIFY2(record.OpenResult(userQuery(), 1, 3), qPrintable(record.LastError()));
    // The users, less the administrator and the two resigned ones.
    QCOMPARE(record.RecordCount(), 10L);
    QCOMPARE(record.FieldCount(), 17);
    const Rows rows = readAll(record);
    // The query has no order by, so the user is looked up by emp_code in column 0 and not by
    // position. The iterator points into rows, which must stay alive and unchanged while it is
    // used.
    const auto row =
        std::find_if(rows.begin(), rows.end(), [](const QStringList& r) { return r.at(0) == u8("20002"); });
    // Must come before the first use of the iterator, which may not be dereferenced at the end.
    QVERIFY(row != rows.end());
    // Columns 4, 6, 9 and 12 hold names brought in by the four joins, so these checks show that
    // each code found its own class and not one from another group.
    QCOMPARE(row->at(4), u8("생산1팀"));
    QCOMPARE(row->at(6), u8("사원"));
    QCOMPARE(row->at(9), u8("야간"));
    QCOMPARE(row->at(12), u8("현장작업자"));
    QCOMPARE(row->at(14), u8(""));
    // A class code that matches no class still lists the user, with an empty name.
    m_db->exec(u8("update tcfuser set grade = '9', DAY_gubun = null where emp_code = '20002'"));
    // Opened again because the first result was read to its end and predates the update.
    QVERIFY(record.OpenResult(userQuery(), 1, 3));
    const Rows again = readAll(record);
    const auto changed =
        std::find_if(again.begin(), again.end(), [](const QStringList& r) { return r.at(0) == u8("20002"); });
    QVERIFY(changed != again.end());
    // Grade '9' finds no class and the null DAY_gubun becomes '', which finds none either. Both
    // joins yield null names, which must be read as empty strings.
    QCOMPARE(changed->at(6), u8(""));
    QCOMPARE(changed->at(9), u8(""));
    // Still 10 users: the failed matches removed nobody from the list.
    QCOMPARE(again.size(), 10);
}

// One UPDATE moves every user a single step: D to N, N to V, V to D. The CASE reads the value from
// before the update, so no row moves twice; three separate updates would carry some users on
// through several steps. There is no ELSE, so a DAY_GUBUN other than these three becomes null.
void TestDbStatements::dayNightRotation()
{
    clsRecord record;
    record.SetConnection(gclsSession->GetConnection());
    QVERIFY(record.BeginTrans());
    // SET NOCOUNT ON has no SQLite counterpart and shares its batch with the update, so the
    // adapter has to deal with it and still run the rest.
    QVERIFY2(record.MExecute(u8(" SET NOCOUNT ON \n  Update TCFUSER \n"
                                " SET DAY_GUBUN = CASE WHEN ISNULL(DAY_GUBUN, '') = 'N' THEN 'V' \n"
                                "       WHEN  ISNULL(DAY_GUBUN, '') =  'D' THEN 'N' \n"
                                "       WHEN  ISNULL(DAY_GUBUN, '') =  'V' THEN 'D' \n           End \n")),
             qPrintable(record.LastError()));
    QVERIFY(record.CommitTrans());
    // Read after the commit. 20002 began on N and is now V; the results for 10005 and ADMIN follow
    // from D, and that for 20003 from V. ADMIN comes last because digits sort before letters.
    QCOMPARE(
        m_db->rows(u8("select emp_code, DAY_gubun from tcfuser where emp_code in ('ADMIN', '10005', '20002', "
                      "'20003') order by emp_code")),
        (Rows{
            {u8("10005"), u8("N")}, {u8("20002"), u8("V")}, {u8("20003"), u8("D")}, {u8("ADMIN"), u8("N")}}));
}

void TestDbStatements::permissionEditorBatches_data()
{
    // Later batches see the changes of earlier ones, since they share one connection and one
    // transaction.
    QTest::addColumn<QStringList>("batches"); // run in order, each in its own MExecute
    QTest::addColumn<QString>("check");       // read afterwards through the raw connection
    QTest::addColumn<Rows>("expected");

    // Two statements with only a line break between them. Transact-SQL accepts that, but SQLite
    // needs a semicolon, so the adapter must find where the second begins.
    const QString rebuild =
        u8("delete from tcfpms1\ninsert into tcfpms1(emp_code, prg_code, pms_save, pms_del, pms_qry, "
           "pms_print) select emp_code, prg_code,   pms_save, pms_del, pms_qry, pms_print from tcfpms");
    // The order matters: tcfpms is emptied and refilled from the working copy tcfpms1 before that
    // copy is cleared and rebuilt from tcfpms. Clearing tcfpms1 any earlier would lose the edited
    // rights and leave both tables empty. Afterwards the two hold the same rights.
    const QString publish =
        u8("delete from tcfpms\n"
           "insert into tcfpms (emp_code, prg_code,   pms_save, pms_del, pms_qry, pms_print) \n"
           " select emp_code, prg_code,   pms_save, pms_del, pms_qry, pms_print  from tcfpms1\n"
           " delete from tcfpms1\n"
           "insert into tcfpms1(emp_code, prg_code, pms_save, pms_del, pms_qry, pms_print) select "
           "emp_code, prg_code,   pms_save, pms_del, pms_qry, pms_print from tcfpms");

    // The first batch takes all rows of user 10004 out of tcfpms1 only. The 8 rows counted at the
    // end can therefore only have come from tcfpms.
    QTest::newRow("rebuild the working copy after it drifted")
        << QStringList{u8("delete from tcfpms1\n where emp_code = '10004'"), rebuild}
        << u8("select count(*) from tcfpms1 where emp_code = '10004'") << Rows{{u8("8")}};
    // The NOT IN keeps programs the user already holds from being inserted twice. Category '30'
    // has the single program FPDI0101, so one row is added with all four flags set, read as
    // "1111". The check looks in tcfpms, which the first batch does not touch, so it also proves
    // the publishing.
    QTest::newRow("grant all of a category to the user without rows, then publish")
        << QStringList{u8("insert into tcfpms1(prg_code, emp_code,  pms_save, pms_del, pms_qry, pms_print )\n"
                          "select prg_code, '20004',  '1', '1', '1', '1'  \n  from tcfprg\n"
                          " where prg_code not in (select prg_code from tcfpms1 where emp_code = '20004')\n"
                          "   and prg_gubun = '30'"),
                       publish}
        << u8("select emp_code, prg_code, pms_save || pms_del || pms_qry || pms_print from tcfpms where "
              "emp_code = '20004'")
        << Rows{{u8("20004"), u8("FPDI0101"), u8("1111")}};
    // The insert adds one row for each of the two listed users, taking the four existing holders
    // to 6. It has no NOT IN, so a listed user who already held the program would be inserted
    // again.
    QTest::newRow("grant a program to listed users")
        << QStringList{u8("insert into tcfpms1(prg_code, emp_code,  pms_save, pms_del, pms_qry, pms_print )\n"
                          "select 'FCFI0104', emp_code, '1', '1', '1', '1'  \n  from Tcfuser\n"
                          " where emp_code in ('20004','20005')")}
        << u8("select count(*) from tcfpms1 where prg_code = 'FCFI0104'") << Rows{{u8("6")}};
    // Only pms_save changes, so the flags go from "0010" to "1010". The check does not filter by
    // program and expects one row, so it also relies on this user having a single grant.
    QTest::newRow("switch one flag of the working copy")
        << QStringList{u8("update tcfpms1\n set pms_save = '1' \n where prg_code = 'FCFI0101'    and "
                          "emp_code = '20005'\n")}
        << u8("select pms_save || pms_del || pms_qry || pms_print from tcfpms1 where emp_code = '20005'")
        << Rows{{u8("1010")}};
    // The subquery picks the users of division '20' by the first two characters of team_code. The
    // count covers all users, so 0 also means that nobody outside the division held the program.
    QTest::newRow("revoke a division's users from a program")
        << QStringList{u8(
               "delete from tcfpms1\n where prg_code = 'FPDI0101'   and emp_code in ( select emp_code from "
               "tcfuser \n                      where substring(team_code, 1, 2) = '20')\n")}
        << u8("select count(*) from tcfpms1 where prg_code = 'FPDI0101'") << Rows{{u8("0")}};
    // The count is not limited to category '90'; it reaches 0 because all the grants of this user
    // belong to that category.
    QTest::newRow("revoke a category from a user")
        << QStringList{u8("delete from tcfpms1\n where emp_code = '10001'   and prg_code in ( select "
                          "prg_code from tcfprg \n"
                          "                      where prg_gubun = '90')\n")}
        << u8("select count(*) from tcfpms1 where emp_code = '10001'") << Rows{{u8("0")}};
    // Each batch copies within one table, so the rights reach tcfpms without publishing. User
    // 20001 has three grants and 20004 starts with none, which gives "3/3". The NOT IN would skip
    // programs the receiving user already holds, keeping that user's own flags.
    QTest::newRow("copy one user's rights to another, in both tables")
        << QStringList{u8(" INSERT INTO TCFPMS1 ( EMP_CODE, PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT "
                          ")\n"
                          " SELECT '20004', PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT \n From TCFPMS1 "
                          "\n"
                          " WHERE EMP_CODE = '20001' \n AND PRG_CODE NOT IN ( SELECT PRG_CODE FROM TCFPMS1 \n"
                          "                       WHERE EMP_CODE = '20004') \n"),
                       u8(" INSERT INTO TCFPMS ( EMP_CODE, PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT "
                          ")\n"
                          " SELECT '20004', PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT\n From TCFPMS \n"
                          " WHERE EMP_CODE = '20001' \n AND PRG_CODE NOT IN ( SELECT PRG_CODE FROM TCFPMS \n"
                          "                      WHERE EMP_CODE = '20004') \n")}
        << u8("select (select count(*) from tcfpms where emp_code = '20004') || '/' || (select count(*) from "
              "tcfpms1 "
              "where emp_code = '20004')")
        << Rows{{u8("3/3")}};
}

void TestDbStatements::permissionEditorBatches()
{
    QFETCH(QStringList, batches);
    QFETCH(QString, check);
    QFETCH(Rows, expected);

    clsRecord record;
    record.SetConnection(gclsSession->GetConnection());
    // All batches of a row run in one transaction and are committed before the check reads the
    // tables. A batch that fails ends the test before the commit.
    QVERIFY(record.BeginTrans());
    for (const QString& batch : batches)
        QVERIFY2(record.MExecute(batch), qPrintable(record.LastError()));
    QVERIFY(record.CommitTrans());
    QCOMPARE(m_db->rows(check), expected);
}

void TestDbStatements::auditStamps()
{
    clsRecord record;
    record.SetConnection(gclsSession->GetConnection());
    // The doubled quote stands for one apostrophe inside the text. The adapter must not take it
    // for the end of the string when it looks for things to translate, such as getdate() later in
    // the same statement.
    QVERIFY(record.MExecute(u8("insert into Tcf02\n         (semu_code,semu_name,ins_scode, ins_date)\n"
                               "      values('999', '시험''세무서', 'U01', getdate())")));
    // Replaces the name and fills the up_ columns only; the ins_ columns must keep what the insert
    // wrote.
    QVERIFY(record.MExecute(
        u8("update Tcf02 set\nsemu_name = '시험세무서', \nup_scode = 'U02', \nup_date = getdate()\n\n"
           " where 1 = 1\n and semu_code = '999'\n")));
    const Rows rows = m_db->rows(
        u8("select semu_name, ins_scode, ins_date, up_scode, up_date from tcf02 where semu_code = '999'"));
    // Guards the at(0) calls below, which need a row to exist.
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).at(0), u8("시험세무서"));
    // Still the user of the insert, which shows that the update left the first stamp alone.
    QCOMPARE(rows.at(0).at(1), u8("U01"));
    QCOMPARE(rows.at(0).at(3), u8("U02"));
    // The local date and time, as 'YYYY-MM-DD HH:MM:SS'.
    const QString today = QDate::currentDate().toString(u8("yyyy-MM-dd"));
    // The length is 10 for the date, 1 for the space and 8 for the time, 19 in all. Comparing with
    // the local date matters because SQLite's own 'now' is in UTC, which can fall on a different
    // day.
    QVERIFY2(rows.at(0).at(2).startsWith(today) && rows.at(0).at(2).size() == 19,
             qPrintable(rows.at(0).at(2)));
    QVERIFY(rows.at(0).at(4).startsWith(today));
}

// Creates only a QCoreApplication: these tests use no widgets and need no display.
QTEST_GUILESS_MAIN(TestDbStatements)
#include "test_db_statements.moc"
