// clsRecord on the embedded database: reading results, NULL as "", moves, closing, refused
// statements, the shared transaction of all record components and its edge cases, the
// late-bound names, and record components whose connection is missing or gone.
#include "components/db/DbConnection.h"
#include "components/db/TransactionGuard.h"
#include "components/db/clsRecord.h"
#include "components/db/clsSession.h"
#include "core/Globals.h"
#include "platform/RuntimeError.h"
#include "support/TestDatabase.h"
#include "support/TestSupport.h"

#include <QTest>

using testsupport::TestDatabase;

using testsupport::u8;

namespace {

// Gives a record component bound to the connection of the global session. Components made here
// have results of their own but share that one connection, and with it the open transaction, which
// the transaction tests below depend on. gclsSession is dereferenced without a check, so call this
// only while a session exists.
clsRecord boundRecord()
{
    clsRecord record;
    record.SetConnection(gclsSession->GetConnection());
    return record;
}

// Reads the open result row by row the way the screens do: GData until EOF.
QList<QStringList> readAll(clsRecord& record)
{
    // Reading starts at the record's current row, not at its first, and leaves the record past the
    // end. A second call without MoveFirst in between gives an empty list.
    QList<QStringList> rows;
    while (!record.Eof()) {
        QStringList row;
        for (int f = 0; f < record.FieldCount(); ++f)
            row << record.GData(f);
        rows << row;
        // The result of the move is ignored because Eof() in the loop condition decides when to
        // stop. Without this call the loop would read the same row for ever.
        record.MoveNext();
    }
    return rows;
}

// Three rows, one of them with a NULL name. The tests count on exactly this: "3" is the untouched
// table, and rows they insert take codes from '40' up so that they never collide with these by
// accident.
const char* kCategories =
    "insert into tcfupmu (upmugu_code, upmu_name) values ('10', '인사관리'), ('20', NULL), "
    "('30', '생산관리')";

} // namespace

class TestRecord : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openAndRead_data();
    void openAndRead();
    void moves();
    void closeLeavesNothingOpen();
    void refusedQuery_data();
    void refusedQuery();
    void refusedExecute_data();
    void refusedExecute();
    void unreadableTextRefused_data();
    void unreadableTextRefused();
    void rowsAffected_data();
    void rowsAffected();
    void transactionSpansRecordComponents();
    void commitThroughAnotherComponent();
    void transactionEdgeCases_data();
    void transactionEdgeCases();
    void guardRollsBackOnError();
    void callByName();
    void unboundAndLostConnection();
    void refillMeetingLock();

private:
    std::unique_ptr<TestDatabase> m_db;
};

void TestRecord::init()
{
    // The database has to be up before the rows go in. QVERIFY2 returns from init() when it is
    // not, so the insert is never tried on a database that failed to open.
    m_db = std::make_unique<TestDatabase>();
    QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
    m_db->exec(u8(kCategories));
}

void TestRecord::cleanup()
{
    m_db.reset();
}

void TestRecord::openAndRead_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QList<QStringList>>("expected");

    QTest::newRow("empty result") << u8("select upmugu_code from tcfupmu where upmugu_code = '99'")
                                  << QList<QStringList>{};
    QTest::newRow("rows in order, NULL as empty text")
        << u8("select upmugu_code, upmu_name from tcfupmu order by upmugu_code")
        << QList<QStringList>{{u8("10"), u8("인사관리")}, {u8("20"), u8("")}, {u8("30"), u8("생산관리")}};
    // Three rows are stored but the count is 2: NULL <> 'X' is unknown rather than true, so the
    // row with code '20' drops out. The table name in capitals must still find tcfupmu.
    QTest::newRow("codes compare without letter case")
        << u8("select count(*) from TCFUPMU where upmu_name <> 'X'") << QList<QStringList>{{u8("2")}};
    // To SQLite + is numeric addition, so "10 인사관리" can only come out when the Transact-SQL text
    // is adapted on its way. isnull matters for code '20', where joining a NULL would make the
    // whole value NULL.
    QTest::newRow("Transact-SQL concatenation and isnull")
        << u8("select upmugu_code + ' ' + isnull(upmu_name, '(없음)') from tcfupmu where upmugu_code < '30'\n"
              " order by upmugu_code")
        << QList<QStringList>{{u8("10 인사관리")}, {u8("20 (없음)")}};
}

void TestRecord::openAndRead()
{
    QFETCH(QString, sql);
    QFETCH(QList<QStringList>, expected);

    clsRecord record = boundRecord();
    QVERIFY2(record.OpenResult(sql, 1, 3), qPrintable(record.LastError()));
    // The count, Eof and the position are checked before readAll, which moves the record past its
    // end. The full row count must be known at once after opening, without a move to the last row.
    QCOMPARE(record.RecordCount(), long(expected.size()));
    QCOMPARE(record.Eof(), expected.isEmpty());
    // Positions count from 1, and 0 means that there is no current row, as in an empty result.
    QCOMPARE(record.AbsolutePosition(), expected.isEmpty() ? 0L : 1L);
    QCOMPARE(readAll(record), expected);
    QVERIFY(record.Eof());
    // Past the end there is no row to read from, and GData answers with empty text instead of
    // failing.
    QCOMPARE(record.GData(0), u8(""));
}

void TestRecord::moves()
{
    clsRecord record = boundRecord();
    QVERIFY(record.OpenResult(u8("select upmugu_code, upmu_name from tcfupmu order by upmugu_code"), 1, 3));

    QVERIFY(record.MoveLast());
    QCOMPARE(record.AbsolutePosition(), 3L);
    QCOMPARE(record.GData(0), u8("30"));
    // Moving on from the last row returns false but still moves: the record is now past the end,
    // and its position drops from 3 to 0.
    QVERIFY(!record.MoveNext());
    QVERIFY(record.Eof());
    QCOMPARE(record.AbsolutePosition(), 0L);
    QVERIFY(!record.MoveNext()); // stays past the end
    QVERIFY(record.Eof());

    // Being past the end is not final. The result can be walked again from its first row without
    // running the query a second time.
    QVERIFY(record.MoveFirst());
    QCOMPARE(record.AbsolutePosition(), 1L);
    QCOMPARE(record.GData(1), u8("인사관리"));
    QVERIFY(record.MoveNext());
    QCOMPARE(record.AbsolutePosition(), 2L);
    QCOMPARE(record.GData(1), u8(""));
    // QString treats a null and an empty string as equal, so the comparison above would pass for
    // either. This line pins down that a database NULL arrives as an empty string that is not
    // null.
    QVERIFY(!record.GData(1).isNull());

    // The result has two columns, 0 and 1, so -1 and 2 are just outside on both sides. Both give
    // empty text.
    QCOMPARE(record.GData(-1), u8(""));
    QCOMPARE(record.GData(2), u8(""));
    QCOMPARE(record.RecordCount(), 3L); // moves do not change the count

    // Opening again without MClose replaces the earlier three rows. On an empty result both moves
    // return false and the position stays 0.
    QVERIFY(record.OpenResult(u8("select upmugu_code from tcfupmu where 1 = 0"), 1, 3));
    QVERIFY(!record.MoveFirst());
    QVERIFY(!record.MoveLast());
    QVERIFY(record.Eof());
    QCOMPARE(record.AbsolutePosition(), 0L);
}

void TestRecord::closeLeavesNothingOpen()
{
    clsRecord record = boundRecord();
    QVERIFY(record.OpenResult(u8("select upmugu_code from tcfupmu"), 1, 3));
    record.MClose();
    QVERIFY(!record.IsOpen());
    QVERIFY(record.Eof());
    QCOMPARE(record.RecordCount(), 0L);
    QCOMPARE(record.GData(0), u8(""));
    record.MClose(); // closing twice is harmless
    // With the result closed, the same component can change the table it was reading. No
    // transaction is open, so the delete counts at once and the other connection of m_db sees two
    // of the three rows.
    QVERIFY(record.MExecute(u8("delete from tcfupmu where upmugu_code = '30'")));
    QCOMPARE(m_db->scalar(u8("select count(*) from tcfupmu")), u8("2"));
}

void TestRecord::refusedQuery_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("errorPart");
    QTest::newRow("unknown column") << u8("select nosuch from tcfupmu") << u8("nosuch");
    QTest::newRow("unknown table") << u8("select * from tcfnone") << u8("tcfnone");
    QTest::newRow("syntax") << u8("select from where") << u8("syntax");
    // The statement is valid and touches no row, but OpenResult must refuse it because it yields
    // no result set. Its errorPart is empty, which matches whatever text comes back, so only the
    // check for a non-empty error applies to it.
    QTest::newRow("no result set") << u8("update tcfupmu set upmu_name = upmu_name where 1 = 0") << u8("");
}

void TestRecord::refusedQuery()
{
    QFETCH(QString, sql);
    QFETCH(QString, errorPart);

    clsRecord record = boundRecord();
    // A good result is opened first on purpose: the refused query after it must clear these rows
    // and not leave them readable as if they were its own.
    QVERIFY(record.OpenResult(u8("select upmugu_code from tcfupmu"), 1, 3));
    QVERIFY(!record.OpenResult(sql, 1, 3));
    // The earlier result is gone and nothing half-open is left behind.
    QVERIFY(!record.IsOpen());
    QVERIFY(record.Eof());
    QCOMPARE(record.RecordCount(), 0L);
    QCOMPARE(record.GData(0), u8(""));
    QVERIFY(!record.LastError().isEmpty());
    QVERIFY2(record.LastError().contains(errorPart, Qt::CaseInsensitive), qPrintable(record.LastError()));

    // The connection goes on working.
    QVERIFY(record.OpenResult(u8("select count(*) from tcfupmu"), 1, 3));
    QCOMPARE(record.GData(0), u8("3"));
    // A success empties the error text, so LastError() tells about the latest call and not about
    // an older failure.
    QVERIFY(record.LastError().isEmpty());
}

// No transaction is open while these batches run. In the last one '40' goes in, '10' collides with
// a stored key and '50' is never reached, so 3 + 1 = 4 rows remain.
void TestRecord::refusedExecute_data()
{
    QTest::addColumn<QString>("batch");
    QTest::addColumn<QString>("errorPart");
    QTest::addColumn<QString>("countAfter"); // rows of tcfupmu afterwards

    QTest::newRow("duplicate key") << u8("insert into tcfupmu (upmugu_code, upmu_name) values ('10', '중복')")
                                   << u8("UNIQUE") << u8("3");
    QTest::newRow("null key") << u8("insert into tcfupmu (upmugu_code, upmu_name) values (null, '키없음')")
                              << u8("NOT NULL") << u8("3");
    QTest::newRow("unknown table") << u8("delete from tcfnone") << u8("tcfnone") << u8("3");
    // A batch stops at its refused statement; what ran before it stays done (the caller's
    // transaction decides), what follows it does not run.
    QTest::newRow("second statement of a batch refused")
        << u8("insert into tcfupmu (upmugu_code) values ('40')\ninsert into tcfupmu (upmugu_code) values "
              "('10')\n"
              "insert into tcfupmu (upmugu_code) values ('50')")
        << u8("UNIQUE") << u8("4");
}

void TestRecord::refusedExecute()
{
    QFETCH(QString, batch);
    QFETCH(QString, errorPart);
    QFETCH(QString, countAfter);

    clsRecord record = boundRecord();
    QVERIFY(!record.MExecute(batch));
    QVERIFY2(record.LastError().contains(errorPart, Qt::CaseInsensitive), qPrintable(record.LastError()));
    // Counted through the other connection, so this sees what is really committed and not merely
    // what the record's own connection would show.
    QCOMPARE(m_db->scalar(u8("select count(*) from tcfupmu")), countAfter);
    QVERIFY(record.MExecute(u8("update tcfupmu set upmu_name = upmu_name")));
    QVERIFY(record.LastError().isEmpty());
}

void TestRecord::unreadableTextRefused_data()
{
    QTest::addColumn<QString>("batch");
    QTest::addColumn<bool>("query"); // OpenResult, else MExecute
    QTest::addColumn<QString>("countAfter");

    // QString carries its length, so a NUL can stand anywhere in the text. It is joined in as a
    // character because a plain C string literal would be cut off at it.
    const QChar nul(0);
    QTest::newRow("NUL alone") << QString(nul) << false << u8("3");
    QTest::newRow("NUL between blanks") << u8("  ") + nul + u8("  ") << false << u8("3");
    QTest::newRow("NUL before a statement")
        << nul + u8("insert into tcfupmu (upmugu_code) values ('40')") << false << u8("3");
    // What SQLite read before the NUL has run; the caller's transaction decides about it.
    QTest::newRow("NUL after a statement")
        << u8("insert into tcfupmu (upmugu_code) values ('40')") + nul << false << u8("4");
    // Only the insert in front of the NUL runs: '40' makes 3 + 1 = 4 rows, and '50' behind it is
    // not reached.
    QTest::newRow("NUL between statements") << u8("insert into tcfupmu (upmugu_code) values ('40')\n") + nul +
                                                   u8("\ninsert into tcfupmu (upmugu_code) values ('50')")
                                            << false << u8("4");
    // The select is complete before the NUL, yet the call must fail and leave no result open. A
    // query is not accepted on the strength of its readable part.
    QTest::newRow("query ending in NUL") << u8("select upmugu_code from tcfupmu") + nul << true << u8("3");
    QTest::newRow("query behind a NUL") << nul + u8("select upmugu_code from tcfupmu") << true << u8("3");
}

// Text SQLite cannot read through (it stops at a NUL without moving on) is a refused statement
// with a clear error, never a loop.
void TestRecord::unreadableTextRefused()
{
    QFETCH(QString, batch);
    QFETCH(bool, query);
    QFETCH(QString, countAfter);

    clsRecord record = boundRecord();
    QVERIFY(!(query ? record.OpenResult(batch) : record.MExecute(batch)));
    QVERIFY2(!record.LastError().isEmpty(), "no error text");
    QVERIFY(!record.IsOpen());
    QCOMPARE(m_db->scalar(u8("select count(*) from tcfupmu")), countAfter);
    // The connection goes on working.
    QVERIFY(record.OpenResult(u8("select count(*) from tcfupmu")));
    QCOMPARE(record.GData(0), countAfter);
}

void TestRecord::rowsAffected_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<long>("affected");

    QTest::newRow("update of one row")
        << u8("update tcfupmu set upmu_name = 'x' where upmugu_code = '10'") << 1L;
    QTest::newRow("update of no row")
        << u8("update tcfupmu set upmu_name = 'x' where upmugu_code = '99'") << 0L;
    QTest::newRow("delete of every row") << u8("delete from tcfupmu") << 3L;
    QTest::newRow("delete of a row already gone") << u8("delete from tcfupmu where upmugu_code = '99'") << 0L;
    QTest::newRow("insert") << u8("insert into tcfupmu (upmugu_code) values ('40')") << 1L;
    // The count is the sum over the batch and not that of its last statement: 1 row from the first
    // update and 2 from the second give 3.
    QTest::newRow("batch of two updates")
        << u8("update tcfupmu set upmu_name = 'x' where upmugu_code = '10'\n"
              "update tcfupmu set upmu_name = 'y' where upmugu_code in ('20', '30')")
        << 3L;
    // -1 sets a refused statement apart from 0, which means that it ran and found no row.
    QTest::newRow("refused") << u8("update tcfnone set x = 1") << -1L;
}

void TestRecord::rowsAffected()
{
    QFETCH(QString, statement);
    QFETCH(long, affected);

    clsRecord record = boundRecord();
    // The return value is not checked here because the "refused" row makes it false.
    // RecordsAffected() alone has to tell the cases apart.
    record.MExecute(statement);
    QCOMPARE(record.RecordsAffected(), affected);
}

void TestRecord::transactionSpansRecordComponents()
{
    clsRecord screen = boundRecord();
    clsRecord driver = boundRecord();
    // One component begins the transaction and another writes. The insert belongs to it all the
    // same, since the transaction is the connection's and not the component's.
    QVERIFY(screen.BeginTrans());
    QVERIFY(driver.MExecute(u8("insert into tcfupmu (upmugu_code, upmu_name) values ('40', '자재관리')")));

    {
        // An existence check through a fresh component sees the uncommitted row...
        clsRecord check = boundRecord();
        QVERIFY(check.OpenResult(u8("select * from tcfupmu\n where 1 = 1\n and upmugu_code = '40'"), 1, 3));
        QCOMPARE(check.RecordCount(), 1L);
    }
    // ...while another connection does not, and is not held up by the open transaction.
    QCOMPARE(m_db->scalar(u8("select count(*) from tcfupmu where upmugu_code = '40'")), u8("0"));

    // The component that began the transaction undoes a row it did not write itself. A fresh
    // component and the other connection are both asked, so the row is gone from either side.
    QVERIFY(screen.RollbackTrans());
    clsRecord after = boundRecord();
    QVERIFY(after.OpenResult(u8("select count(*) from tcfupmu where upmugu_code = '40'"), 1, 3));
    QCOMPARE(after.GData(0), u8("0"));
    QCOMPARE(m_db->scalar(u8("select count(*) from tcfupmu")), u8("3"));
}

void TestRecord::commitThroughAnotherComponent()
{
    clsRecord screen = boundRecord();
    clsRecord other = boundRecord();
    QVERIFY(screen.BeginTrans());
    QVERIFY(screen.MExecute(u8("update tcfupmu set upmu_name = '인사' where upmugu_code = '10'")));
    QVERIFY(other.MExecute(u8("delete from tcfupmu where upmugu_code = '30'")));
    // The commit comes from a component that did not begin the transaction, and it covers the
    // update made through screen as well as its own delete.
    QVERIFY(other.CommitTrans());
    QCOMPARE(m_db->rows(u8("select upmugu_code, upmu_name from tcfupmu order by 1")),
             (QList<QStringList>{{u8("10"), u8("인사")}, {u8("20"), u8("")}}));
    QVERIFY(!screen.CommitTrans()); // the transaction is over for every component
}

void TestRecord::transactionEdgeCases_data()
{
    // Steps: B BeginTrans, C CommitTrans, R RollbackTrans, I insert a row ('4n'); each step's
    // expected flag follows it (+ True, - False). Then the rows committed are checked.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("committed"); // codes of rows inserted that are committed

    // The refused second begin must neither end nor restart the transaction. Had it committed the
    // first insert, '40' would survive the rollback.
    QTest::newRow("begin while open fails and keeps the open transaction") << u8("B+ I B- I R+") << u8("");
    QTest::newRow("commit after a refused second begin commits both rows")
        << u8("B+ I B- I C+") << u8("40 41");
    // After the failed commit no transaction is open, so the insert is committed by itself. The
    // same holds for the row after this one.
    QTest::newRow("commit with none open") << u8("C- I") << u8("40");
    QTest::newRow("rollback with none open") << u8("R- I") << u8("40");
    // '40' is committed by C+. '41' is inserted with no transaction open and stands at once, so
    // the failing rollback at the end has nothing to undo.
    QTest::newRow("commit twice") << u8("B+ I C+ C- I R-") << u8("40 41");
    QTest::newRow("rollback then commit") << u8("B+ I R+ C-") << u8("");
    // Codes run 40, 41, 42 over the three transactions. Only the middle one is rolled back, which
    // leaves "40 42".
    QTest::newRow("a new transaction after the last one ended")
        << u8("B+ I C+ B+ I R+ B+ I C+") << u8("40 42");
}

void TestRecord::transactionEdgeCases()
{
    QFETCH(QString, steps);
    QFETCH(QString, committed);

    clsRecord record = boundRecord();
    int inserted = 0;
    for (const QString& step : steps.split(u' ')) {
        const QChar op = step.at(0);
        // An insert carries no flag and must succeed in any state. It is dealt with before
        // step.at(1) is read, since the step "I" has no second character.
        if (op == u'I') {
            // The number goes up with each insert, even if the row is rolled back later, so a
            // surviving code shows which step wrote it.
            const QString code = QString::number(40 + inserted++);
            QVERIFY2(record.MExecute(u8("insert into tcfupmu (upmugu_code) values ('") + code + u8("')")),
                     qPrintable(record.LastError()));
            continue;
        }
        const bool expected = step.at(1) == u'+';
        const bool result = op == u'B'   ? record.BeginTrans()
                            : op == u'C' ? record.CommitTrans()
                                         : record.RollbackTrans();
        QVERIFY2(result == expected, qPrintable(step));
        // A refused transaction call must leave an error text, and a successful one must leave
        // none, even right after a failure.
        QCOMPARE(record.LastError().isEmpty(), expected);
    }
    // The codes are compared as text. '40' and above keeps the three starting rows out of the
    // result.
    const QList<QStringList> rows =
        m_db->rows(u8("select upmugu_code from tcfupmu where upmugu_code >= '40' order by 1"));
    QStringList codes;
    for (const QStringList& row : rows)
        codes << row.first();
    QCOMPARE(codes.join(u' '), committed);
    // Each sequence of steps ends with its transaction closed. One still open here would mean that
    // a commit or rollback reported success without ending it.
    QVERIFY(!gclsSession->GetConnection()->inTransaction());
}

void TestRecord::guardRollsBackOnError()
{
    clsRecord record = boundRecord();
    try {
        TransactionGuard guard(record);
        QVERIFY(guard.Begun());
        QVERIFY(record.MExecute(u8("insert into tcfupmu (upmugu_code) values ('40')")));
        // Leaves the block without a commit. The guard is destroyed while the exception unwinds,
        // before the handler runs, and that is what has to roll the insert back.
        throw RuntimeError(u8("저장 중 오류"));
    } catch (const RuntimeError&) {
    }
    QVERIFY(!gclsSession->GetConnection()->inTransaction());
    QVERIFY(record.OpenResult(u8("select count(*) from tcfupmu where upmugu_code = '40'"), 1, 3));
    QCOMPARE(record.GData(0), u8("0"));

    {
        TransactionGuard guard(record);
        QVERIFY(record.MExecute(u8("insert into tcfupmu (upmugu_code) values ('41')")));
        // After the commit the guard still goes out of scope. '41' found below shows that its
        // destructor then leaves the finished work alone.
        QVERIFY(guard.Commit());
    }
    QCOMPARE(m_db->scalar(u8("select count(*) from tcfupmu where upmugu_code = '41'")), u8("1"));

    // A guard whose begin was refused leaves the transaction it found alone.
    QVERIFY(record.BeginTrans());
    {
        // A transaction is already open, so this guard's begin is refused. Only a guard that began
        // the transaction may end it; otherwise an inner routine would undo its caller's work.
        TransactionGuard inner(record);
        QVERIFY(!inner.Begun());
    }
    QVERIFY(gclsSession->GetConnection()->inTransaction());
    // Succeeds only if the outer transaction is still open, which confirms the check above, and
    // closes it for the end of the test.
    QVERIFY(record.RollbackTrans());
}

void TestRecord::callByName()
{
    clsRecord record = boundRecord();
    QCOMPARE(record.CallByName(u8("OpenResult"),
                               {u8("select upmugu_code, upmu_name from tcfupmu order by 1"), 1, 3}),
             QVariant(true));
    QCOMPARE(record.CallByName(u8("RecordCount")).toLongLong(), 3LL);
    QStringList names;
    while (!record.CallByName(u8("EOF")).toBool()) {
        names << record.CallByName(u8("GData"), {1}).toString();
        record.CallByName(u8("MoveNext"));
    }
    QCOMPARE(names, (QStringList{u8("인사관리"), u8(""), u8("생산관리")}));
    QCOMPARE(record.CallByName(u8("eof")), QVariant(true)); // late binding ignores letter case
    record.CallByName(u8("MClose"));
    QVERIFY(!record.IsOpen());

    // A refused statement is an ordinary result and comes back as false through the late-bound
    // call too. Exceptions are kept for wrong calls, as the last two checks show: an unknown name,
    // and GData without its column.
    QCOMPARE(record.CallByName(u8("OpenResult"), {u8("select nosuch from tcfupmu")}), QVariant(false));
    QCOMPARE(record.CallByName(u8("MExecute"), {u8("delete from tcfupmu where upmugu_code = '30'")}),
             QVariant(true));
    QCOMPARE(m_db->scalar(u8("select count(*) from tcfupmu")), u8("2"));

    QVERIFY_THROWS_EXCEPTION(RuntimeError, record.CallByName(u8("Requery")));
    QVERIFY_THROWS_EXCEPTION(RuntimeError, record.CallByName(u8("GData")));
}

void TestRecord::unboundAndLostConnection()
{
    // Never given a connection: each call must fail with false, and the failed open must leave an
    // error text, instead of using a null pointer.
    clsRecord unbound;
    QVERIFY(!unbound.OpenResult(u8("select 1"), 1, 3));
    QVERIFY(!unbound.LastError().isEmpty());
    QVERIFY(unbound.Eof());
    QVERIFY(!unbound.MExecute(u8("delete from tcfupmu")));
    QVERIFY(!unbound.BeginTrans());

    clsRecord record = boundRecord();
    QVERIFY(record.OpenResult(u8("select upmugu_code from tcfupmu order by 1"), 1, 3));
    // Destroys the session while a record still points to its connection. The record must notice,
    // with Connection() turning null, rather than keep a dangling pointer.
    gclsSession.reset();
    // The rows already read stay readable; new statements fail instead of crashing.
    QCOMPARE(record.GData(0), u8("10"));
    QVERIFY(record.Connection() == nullptr);
    QVERIFY(!record.OpenResult(u8("select 1"), 1, 3));
    QVERIFY(!record.MExecute(u8("delete from tcfupmu")));
    QVERIFY(!record.CommitTrans());
    // m_db reads through its own connection and so still works without the session. Three rows
    // show that neither delete reached the table.
    QCOMPARE(m_db->scalar(u8("select count(*) from tcfupmu")), u8("3"));
}

// A refill that meets another connection's write lock in its own statements (dropping the
// table's indexes) says it met a lock, as a statement of the batch would, and leaves the indexes.
void TestRecord::refillMeetingLock()
{
    const QString indexes = u8("select count(*) from sqlite_master where type = 'index' and sql is not null "
                               "and tbl_name = 'tcfpms1'");
    const QString before = m_db->scalar(indexes);
    QVERIFY(before.toInt() > 0);
    clsRecord record = boundRecord();
    m_db->exec(u8("begin immediate"));
    const bool ran = record.MExecuteRefill(u8("delete from tcfpms1"), u8("tcfpms1"));
    m_db->exec(u8("rollback"));
    QVERIFY(!ran);
    QVERIFY(record.LastLocked());
    QCOMPARE(m_db->scalar(indexes), before);
}

QTEST_GUILESS_MAIN(TestRecord)
#include "test_record.moc"
