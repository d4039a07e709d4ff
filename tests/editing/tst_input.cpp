// Long and odd input: the text helpers take time in proportion to the length of their input
// (checked as the ratio of two sizes, never as a time), and the program trims blanks only
// (character 32), so tabs, line ends and the full-width blank of a Hangul input method are kept
// by the statement builders, the row check and the code look-up.
#include "EditingFixture.h"

#include "components/controls/cText.h"
#include "components/db/clsSession.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "core/editing/InputChecks.h"
#include "core/editing/Lookups.h"
#include "core/editing/StatementBuilders.h"
#include "platform/ModalService.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <functional>
#include <limits>

using editingtest::ControlFixture;
using editingtest::GridFixture;
using editingtest::sl;
using testsupport::TestDatabase;

namespace {

// A text of `length` characters made of `unit` repeated.
QString repeated(const QString& unit, qsizetype length)
{
    QString text;
    text.reserve(length + unit.size());
    while (text.size() < length)
        text += unit;
    text.truncate(length);
    return text;
}

// The work on an input of `length` characters.
std::function<qsizetype(qsizetype)> workFor(const QString& name)
{
    if (name == QLatin1String("quote"))
        return [](qsizetype length) {
            return fnReplace(repeated(QStringLiteral("ab'c"), length), QStringLiteral("'"),
                             QStringLiteral("''"))
                .size();
        };
    if (name == QLatin1String("settings items"))
        return [](qsizetype length) {
            return fnConf_JoinItems(repeated(QStringLiteral("ab, cd\n"), length)).size();
        };
    if (name == QLatin1String("settings text"))
        return [](qsizetype length) {
            return fnConf_Field(
                       fnConf_Decode(fnConf_JoinItems(repeated(QStringLiteral("\"a,b\",cd, "), length))), 1)
                .size();
        };
    return [](qsizetype length) {
        return fnReplace(repeated(QStringLiteral("x"), length), QStringLiteral("'"), QStringLiteral("''"))
            .size();
    };
}

} // namespace

class TestInput : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void linearInTheInputsLength_data();
    void linearInTheInputsLength();
    void blanksOnlyAreTrimmed_data();
    void blanksOnlyAreTrimmed();

private:
    std::unique_ptr<TestDatabase> m_db;
};

void TestInput::init()
{
    sbMsg_Load(QString());
    gsUserID = QStringLiteral("U01");
    m_db = std::make_unique<TestDatabase>();
    QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
}

void TestInput::cleanup()
{
    m_db.reset();
    sbGlobals_Reset();
}

void TestInput::linearInTheInputsLength_data()
{
    QTest::addColumn<QString>("work");
    QTest::newRow("quoting a value with many quotes") << QStringLiteral("quote");
    QTest::newRow("joining many settings items") << QStringLiteral("settings items");
    QTest::newRow("reading a long settings text") << QStringLiteral("settings text");
    QTest::newRow("quoting a value without quotes") << QStringLiteral("plain");
}

// The same number of characters is worked through as sixteen short inputs and as one input
// sixteen times as long, each side's best of several interleaved rounds. Linear work takes
// about as long both ways; work that grows with the square of the length takes sixteen times
// as long for the long input. The margin between is wide, so a busy machine does not decide.
void TestInput::linearInTheInputsLength()
{
    QFETCH(QString, work);
    const auto run = workFor(work);
    constexpr qsizetype kShort = 8 * 1024;
    constexpr int kFactor = 16;
    qint64 shortBest = std::numeric_limits<qint64>::max();
    qint64 longBest = std::numeric_limits<qint64>::max();
    qsizetype sink = 0;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kFactor; ++i)
            sink += run(kShort);
        shortBest = std::min(shortBest, timer.nsecsElapsed());
        timer.restart();
        sink += run(kShort * kFactor);
        longBest = std::min(longBest, timer.nsecsElapsed());
    }
    QVERIFY(sink > 0);
    const double ratio = double(longBest) / double(std::max<qint64>(shortBest, 1));
    QVERIFY2(ratio < 5.0, qPrintable(QStringLiteral("one long input took %1 times as long as the same "
                                                    "characters in short inputs")
                                         .arg(ratio, 0, 'f', 1)));
}

void TestInput::blanksOnlyAreTrimmed_data()
{
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    const QString wide(QChar(0x3000)); // the full-width blank
    // The insert of a record: an empty text control is written as null, any other as its text.
    QTest::newRow("insert: blanks are empty")
        << "insert" << QStringLiteral("   ") << QStringLiteral("null, ");
    QTest::newRow("insert: a tab is a value") << "insert" << QStringLiteral("\t") << QStringLiteral("'\t', ");
    QTest::newRow("insert: a line end is a value")
        << "insert" << QStringLiteral("\n") << QStringLiteral("'\n', ");
    QTest::newRow("insert: a full-width blank is a value")
        << "insert" << wide << QStringLiteral("'") + wide + QStringLiteral("', ");
    // The row check of a grid row whose only filled cell is its key cell.
    QTest::newRow("row check: blank key is an empty row")
        << "row" << QStringLiteral("  ") << QStringLiteral("1");
    QTest::newRow("row check: tab key is a key") << "row" << QStringLiteral("\t") << QStringLiteral("0");
    QTest::newRow("row check: full-width blank key is a key") << "row" << wide << QStringLiteral("0");
    // The code look-up: the code is looked up with its blanks trimmed, and nothing else.
    QTest::newRow("look-up: blanks around the code")
        << "lookup" << QStringLiteral(" 101 ") << QStringLiteral("Seoul");
    QTest::newRow("look-up: full-width blank kept")
        << "lookup" << QStringLiteral("101") + wide << QStringLiteral("Wide");
    QTest::newRow("look-up: tab kept") << "lookup" << QStringLiteral("101\t") << QString();
}

void TestInput::blanksOnlyAreTrimmed()
{
    QFETCH(QString, check);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    if (check == QLatin1String("insert")) {
        ControlFixture record(sl({"semu_code|1|T|101", "semu_name|0|T|"}));
        static_cast<cText*>(record.fields[1].control)->setText(text);
        const QString sql = fnSQL_InsertRec(QStringLiteral("Tcf02"), record.fields);
        QVERIFY2(sql.contains(QStringLiteral("values('101', ") + expected), qPrintable(sql));
    } else if (check == QLatin1String("row")) {
        GridFixture grid(sl({"semu_code|1|C", "semu_name|0|C"}), 1);
        grid.setRow(1, QStringList{text, QString()});
        QCOMPARE(QString::number(fnChk_SSRowInput(&grid.grid, grid.columns, 1)), expected);
    } else {
        m_db->exec(QStringLiteral("insert into tcf02 (semu_code, semu_name) values ('101', 'Seoul'), ('101") +
                   QChar(0x3000) + QStringLiteral("', 'Wide')"));
        cText codeBox;
        cText nameBox;
        codeBox.setText(text);
        nameBox.setText(QStringLiteral("before"));
        platform::ScriptedResponder responder;
        fnCode_GetName(&codeBox, &nameBox, QStringLiteral("tcf02"), QStringLiteral("semu_code"),
                       QStringLiteral("semu_name"), 1);
        QCOMPARE(nameBox.Text(), expected);
        QVERIFY(responder.boxes().empty());
    }
}

QTEST_MAIN(TestInput)
#include "tst_input.moc"
