// The settings sources: the registry values, the settings file's item reader, the descrambler and
// the field cuts, and the settings tool's file read back by the program.
#include "CoreFixture.h"

#include "core/Settings.h"
#include "platform/RuntimeError.h"
#include "platform/SystemDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using coretest::Installation;

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void joinItems_data();
    void joinItems();
    void fields_data();
    void fields();
    void decodeInvertsEncode();
    void scramblingIsFixed();
    void nonPrintableDropped_data();
    void nonPrintableDropped();
    void composeReadsBack();
    void confGetReadsFile();
    void confGetMissingFile();
    void confGetRefusesOtherContent_data();
    void confGetRefusesOtherContent();
    void registryValues_data();
    void registryValues();
    void registryMissingOrUnreadable();
    void adminId_data();
    void adminId();
    void toolRoundTrip_data();
    void toolRoundTrip();
    void toolRefuses_data();
    void toolRefuses();
    void toolDefaultsToSystemDirectory();
    void toolCreatesMissingSystemFolder();
    void toolFileMode_data();
    void toolFileMode();
    void toolTextsNameTheFields_data();
    void toolTextsNameTheFields();
};

// The rows fix how file content is split at commas and line ends, how each item is trimmed,
// unquoted and cut, and how the items are joined again with commas.
void TestSettings::joinItems_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("joined");
    const QString a300(300, QLatin1Char('a'));
    const QString a255(255, QLatin1Char('a'));
    QTest::newRow("one item") << QStringLiteral("abc") << QStringLiteral("abc");
    // Empty items are swallowed only while nothing has been joined yet, so ",,abc" gives "abc" but
    // "abc,,def" keeps its empty middle item.
    QTest::newRow("first item empty") << QStringLiteral(",abc") << QStringLiteral("abc");
    QTest::newRow("several empty first") << QStringLiteral(",,abc") << QStringLiteral("abc");
    QTest::newRow("empty item inside") << QStringLiteral("abc,,def") << QStringLiteral("abc,,def");
    // A line end separates items just as a comma does, and the one that closes the last line adds
    // no empty item.
    QTest::newRow("two lines") << QStringLiteral("abc\ndef\n") << QStringLiteral("abc,def");
    QTest::newRow("two lines CRLF") << QStringLiteral("abc\r\ndef\r\n") << QStringLiteral("abc,def");
    // The comma ends "abc" and the line end then ends an empty item, which is why two commas come
    // out.
    QTest::newRow("comma then line end") << QStringLiteral("abc,\ndef") << QStringLiteral("abc,,def");
    QTest::newRow("blanks around items")
        << QStringLiteral("   abc  ,  d e f ") << QStringLiteral("abc,d e f");
    // The blank after the comma survives because it lies inside one quoted item; as two separate
    // items the text would be trimmed to "x,y,z".
    QTest::newRow("quoted keeps comma") << QStringLiteral("\"x, y\",z") << QStringLiteral("x, y,z");
    QTest::newRow("quoted is trimmed") << QStringLiteral("\"  q  \"") << QStringLiteral("q");
    // Whatever stands between the closing quote and the next separator is discarded, here "cd".
    QTest::newRow("text after closing quote") << QStringLiteral("\"ab\"cd,e") << QStringLiteral("ab,e");
    QTest::newRow("unclosed quote") << QStringLiteral("\"ab,cd") << QStringLiteral("ab,cd");
    QTest::newRow("item of 300 cut to 255") << a300 << a255;
    QTest::newRow("cut item then more") << a300 + QStringLiteral(",b") << a255 + QStringLiteral(",b");
    // The item has 250 letters, 6 blanks and "zz", 258 characters in all. The cut to 255 leaves 5
    // blanks at the end, which trimming then removes. Trimming first would find no outer blanks,
    // and the 5 would stay in the result.
    QTest::newRow("cut before trimming")
        << QString(250, QLatin1Char('a')) + QStringLiteral("      zz") << QString(250, QLatin1Char('a'));
    // A comma at the very end of the content opens no further item, unlike a comma that is
    // followed by a line end.
    QTest::newRow("trailing comma") << QStringLiteral("abc,") << QStringLiteral("abc");
    QTest::newRow("empty file") << QString() << QString();
}

void TestSettings::joinItems()
{
    QFETCH(QString, content);
    QFETCH(QString, joined);
    QCOMPARE(fnConf_JoinItems(content), joined);
}

// Field 0 is the single first character. Field n from 1 to 4 is the 30 characters from offset 1 +
// 30 * (n - 1), trimmed, so field 2 starts at offset 31.
void TestSettings::fields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("field");
    // 40 characters: "X", 30 for field 1, then 9 more.
    const QString forty = QStringLiteral("X") +
                          QStringLiteral("  server").leftJustified(30, QLatin1Char(' ')) +
                          QStringLiteral("db123456 ");
    QTest::newRow("field 0") << forty << 0 << QStringLiteral("X");
    QTest::newRow("field 1 trimmed") << forty << 1 << QStringLiteral("server");
    // Only 9 of the 30 characters exist from offset 31 on, so the field is what is left, without
    // its trailing blank.
    QTest::newRow("field 2 at most 9") << forty << 2 << QStringLiteral("db123456");
    // Field 3 would start at offset 61, past the end of the 40 characters, and gives an empty
    // string instead of an error.
    QTest::newRow("field 3 beyond") << forty << 3 << QString();
    QTest::newRow("field 4 beyond") << forty << 4 << QString();
    QTest::newRow("index 5") << forty << 5 << QString();
    QTest::newRow("index -1") << forty << -1 << QString();
    // Four full fields and the first character make 121 characters; field 4 ends there and the
    // tail after it belongs to no field.
    const QString full = QStringLiteral("0") + QStringLiteral("a").repeated(30) +
                         QStringLiteral("b").repeated(30) + QStringLiteral("c").repeated(30) +
                         QStringLiteral("d").repeated(30) + QStringLiteral("ignored");
    QTest::newRow("field 1 full") << full << 1 << QStringLiteral("a").repeated(30);
    QTest::newRow("field 4 full") << full << 4 << QStringLiteral("d").repeated(30);
    QTest::newRow("field 0 of empty") << QString() << 0 << QString();
}

void TestSettings::fields()
{
    QFETCH(QString, text);
    QFETCH(int, index);
    QFETCH(QString, field);
    QCOMPARE(fnConf_Field(text, index), field);
}

// Encoding must keep the length, because the fields are found by their offsets after decoding.
void TestSettings::decodeInvertsEncode()
{
    QString printable;
    // All 95 characters from blank to tilde are covered.
    for (char16_t c = 0x20; c <= 0x7E; ++c)
        printable += QChar(c);
    // Three copies put each character at three different positions, which matters because the
    // scrambling of a character changes with its position.
    const QString text = printable + printable + printable;
    const QString scrambled = fnConf_Encode(text);
    QVERIFY(scrambled != text);
    QCOMPARE(scrambled.size(), text.size());
    QCOMPARE(fnConf_Decode(scrambled), text);
}

void TestSettings::scramblingIsFixed()
{
    // Installed settings files depend on this exact sequence: a change of generator, seed text
    // or folding must show here.
    QCOMPARE(fnConf_Seed(QString()), std::int32_t(-2128831035));
    // The letter s occurs twice in this text and becomes "|" at offset 1 but "L" at offset 10, so
    // the expected string also pins the order in which the sequence is drawn.
    QCOMPARE(fnConf_Encode(QStringLiteral("Xsqlite basedata.db")), QStringLiteral("7|EkqNo{7<Lww3`<~8?"));
}

// Each row holds a text with characters outside the range from blank to tilde, and the same text
// without them.
void TestSettings::nonPrintableDropped_data()
{
    QTest::addColumn<QString>("withOthers");
    QTest::addColumn<QString>("printableOnly");
    QTest::newRow("tab") << QStringLiteral("ab\tcd") << QStringLiteral("abcd");
    QTest::newRow("above tilde") << QStringLiteral("ab\x7F") + QChar(0xE9) + QStringLiteral("cd")
                                 << QStringLiteral("abcd");
    QTest::newRow("Korean") << QStringLiteral("가a나b") << QStringLiteral("ab");
    QTest::newRow("line feed first") << QStringLiteral("\nabcd") << QStringLiteral("abcd");
}

void TestSettings::nonPrintableDropped()
{
    QFETCH(QString, withOthers);
    QFETCH(QString, printableOnly);
    // The dropped characters draw nothing, so what follows them is descrambled as if they had
    // never been there.
    QCOMPARE(fnConf_Decode(withOthers), fnConf_Decode(printableOnly));
    // The size is compared with the stripped text, so a decoder that kept a placeholder for a
    // dropped character would fail.
    QCOMPARE(fnConf_Decode(withOthers).size(), printableOnly.size());
}

// Runs the whole write and read path in memory: fnConf_Compose builds the file content, then
// fnConf_JoinItems, fnConf_Decode and fnConf_Field take it apart. Scrambled text can itself hold
// commas, quotes and outer blanks, which the item reader would drop or alter if the composer did
// not allow for them.
void TestSettings::composeReadsBack()
{
    // Random fields of every printable character, commas, quotes and inner blanks included.
    QRandomGenerator random(20240501);
    for (int round = 0; round < 1000; ++round) {
        QStringList fields;
        for (int f = 0; f < 4; ++f) {
            // The upper bound is exclusive: lengths run from 0 to 30, which includes empty and
            // completely full fields.
            const int length = random.bounded(31);
            QString field;
            for (int i = 0; i < length; ++i)
                field += QChar(char16_t(0x20 + random.bounded(95)));
            // Outer blanks are taken off because reading a field trims it; a field that kept them
            // could not compare equal. A field of blanks alone becomes empty.
            while (field.startsWith(QLatin1Char(' ')))
                field.remove(0, 1);
            while (field.endsWith(QLatin1Char(' ')))
                field.chop(1);
            fields << field;
        }
        const std::optional<QString> content = fnConf_Compose(fields);
        // The composer may return no value, so this is checked before the content is dereferenced,
        // and the message shows the four fields that were refused.
        QVERIFY2(content.has_value(), qPrintable(fields.join(QLatin1Char('|'))));
        const QString decoded = fnConf_Decode(fnConf_JoinItems(*content));
        // Field numbers in the decoded text are one higher than the list index, since number 0 is
        // the leading character.
        for (int f = 0; f < 4; ++f)
            QCOMPARE(fnConf_Field(decoded, f + 1), fields.at(f));
    }
}

// The password has a comma and a quote in it, the two characters with a meaning in the file
// format, and must still come back unchanged.
void TestSettings::confGetReadsFile()
{
    Installation installation;
    installation.writeSettings({QStringLiteral("sqlite"), QStringLiteral("demo.db"), QStringLiteral("sa"),
                                QStringLiteral("p,w\"d")});
    QCOMPARE(fnConf_Get(1), QStringLiteral("sqlite"));
    QCOMPARE(fnConf_Get(2), QStringLiteral("demo.db"));
    QCOMPARE(fnConf_Get(3), QStringLiteral("sa"));
    QCOMPARE(fnConf_Get(4), QStringLiteral("p,w\"d"));
    // An index past the four fields gives an empty string even though the file is present and
    // readable.
    QCOMPARE(fnConf_Get(5), QString());
}

// Nothing has been written into this installation, so the read throws. A missing registry file, by
// contrast, only gives empty values.
void TestSettings::confGetMissingFile()
{
    Installation installation;
    QVERIFY_THROWS_EXCEPTION(RuntimeError, fnConf_Get(1));
}

void TestSettings::confGetRefusesOtherContent_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    const QStringList fields = {QStringLiteral("db01,1433"), QStringLiteral("YBERP"), QStringLiteral("sa"),
                                QStringLiteral("secret")};
    const QByteArray tools = fnConf_Compose(fields)->toLatin1();
    QByteArray random(200, '\0');
    QRandomGenerator generator(7);
    for (char& b : random)
        b = char(generator.bounded(256));
    // The tool's layout, but the database field scrambled with a blank in front.
    const QString plain = QStringLiteral("Y") + QStringLiteral("db01").leftJustified(30) +
                          QStringLiteral(" YBERP").leftJustified(30) + QString(60, QLatin1Char(' '));
    QTest::newRow("random bytes") << random << QStringLiteral("is not printable text");
    QTest::newRow("the tool's file cut short")
        << tools.left(tools.size() - 20) << QStringLiteral("characters where the settings tool writes 121");
    QTest::newRow("the tool's file doubled")
        << tools + tools << QStringLiteral("characters where the settings tool writes 121");
    QTest::newRow("a field beginning with a blank")
        << (QLatin1Char('\t') + fnConf_Encode(plain).replace(QLatin1Char(','), QStringLiteral("\t,\t")) +
            QLatin1Char('\t'))
               .toLatin1()
        << QStringLiteral("the database field begins with a blank");
}

// A settings file that the settings tool did not write is refused with its path and why, instead
// of being decoded into a host name.
void TestSettings::confGetRefusesOtherContent()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    Installation installation;
    installation.writeSettingsContent(content);
    try {
        fnConf_Fields();
        QFAIL("the settings file was taken");
    } catch (const RuntimeError& e) {
        QVERIFY2(e.Description().contains(fnConf_Path()), qPrintable(e.Description()));
        QVERIFY2(e.Description().contains(reason), qPrintable(e.Description()));
    }
    QVERIFY_THROWS_EXCEPTION(RuntimeError, fnConf_Get(1));
}

// The index passed to fnReg_Get stands for a fixed value name: 0 is REG_USERID, 1 REG_USERNAME, 3
// REG_APPLOC, 6 REG_WORK_GUBN and 12 REG_PRTSETPORTB, the last one.
void TestSettings::registryValues_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << QStringList{QStringLiteral("REG_USERID=ADMIN")} << 0 << QStringLiteral("ADMIN");
    QTest::newRow("name in any case, blanks")
        << QStringList{QStringLiteral("  reg_userid =  kim  ")} << 0 << QStringLiteral("kim");
    // Quotes protect outer blanks here, whereas the settings file's item reader trims quoted items
    // too.
    QTest::newRow("quoted keeps blanks")
        << QStringList{QStringLiteral("REG_USERNAME=\" 홍길동 \"")} << 1 << QStringLiteral(" 홍길동 ");
    QTest::newRow("comment line") << QStringList{QStringLiteral("; REG_USERID=X"),
                                                 QStringLiteral("# REG_USERID=Y")}
                                  << 0 << QString();
    QTest::newRow("section header") << QStringList{QStringLiteral("[SOFTWARE\\YBCONF_VIET]"),
                                                   QStringLiteral("REG_APPLOC=/opt/basedata")}
                                    << 3 << QStringLiteral("/opt/basedata");
    // Only the first equals sign separates name and value; later ones, commas and backslashes are
    // plain text.
    QTest::newRow("value with = , and \\")
        << QStringList{QStringLiteral("REG_APPLOC=C:\\YB=1,2")} << 3 << QStringLiteral("C:\\YB=1,2");
    QTest::newRow("empty value") << QStringList{QStringLiteral("REG_WORK_GUBN=")} << 6 << QString();
    // When a name is repeated the earlier line wins, so appending a line cannot override a value.
    QTest::newRow("first of two") << QStringList{QStringLiteral("REG_WORK_GUBN=1"),
                                                 QStringLiteral("REG_WORK_GUBN=0")}
                                  << 6 << QStringLiteral("1");
    QTest::newRow("missing value") << QStringList{QStringLiteral("REG_USERID=ADMIN")} << 1 << QString();
    QTest::newRow("last index") << QStringList{QStringLiteral("REG_PRTSETPORTB=LPT2")} << 12
                                << QStringLiteral("LPT2");
    // REG_ADMINID has no index of its own and is read through fnReg_AdminID.
    QTest::newRow("index 13 names no value")
        << QStringList{QStringLiteral("REG_ADMINID=boss")} << 13 << QString();
    QTest::newRow("index -1") << QStringList{QStringLiteral("REG_USERID=ADMIN")} << -1 << QString();
}

void TestSettings::registryValues()
{
    QFETCH(QStringList, lines);
    QFETCH(int, index);
    QFETCH(QString, value);
    Installation installation;
    installation.writeRegistry(lines);
    QCOMPARE(fnReg_Get(index), value);
}

// Reading the registry values must not fail the caller: a missing file and an unreadable one both
// look like a file without values.
void TestSettings::registryMissingOrUnreadable()
{
    Installation installation;
    QCOMPARE(fnReg_Get(0), QString());
    // A folder where the file should be cannot be read as one.
    QVERIFY(QDir().mkpath(installation.registryFile()));
    QCOMPARE(fnReg_Get(0), QString());
    QCOMPARE(fnReg_AdminID(), QStringLiteral("ADMIN"));
}

// An empty entry counts as not set, so the administrator falls back to ADMIN in both cases.
void TestSettings::adminId_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("admin");
    QTest::newRow("not set") << QStringList{} << QStringLiteral("ADMIN");
    QTest::newRow("empty") << QStringList{QStringLiteral("REG_ADMINID=")} << QStringLiteral("ADMIN");
    QTest::newRow("named") << QStringList{QStringLiteral("REG_ADMINID=boss")} << QStringLiteral("boss");
}

void TestSettings::adminId()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, admin);
    Installation installation;
    installation.writeRegistry(lines);
    QCOMPARE(fnReg_AdminID(), admin);
}

// Runs the tool with the test's environment; its exit code, and its standard error in errors.
static int runTool(const QStringList& arguments, QString* errors = nullptr)
{
    QProcess tool;
    tool.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    tool.start(QStringLiteral(BASEDATA_CONF_TOOL), arguments);
    if (!tool.waitForFinished())
        return -1;
    if (errors)
        *errors = QString::fromLocal8Bit(tool.readAllStandardError());
    return tool.exitCode();
}

// These rows are fields the tool must accept, among them four of the full 30 characters made of
// commas, quotes and tildes.
void TestSettings::toolRoundTrip_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("demo") << QStringList{QStringLiteral("sqlite"), QStringLiteral("basedata.db"), QString(),
                                         QString()};
    QTest::newRow("SQL Server") << QStringList{QStringLiteral("db01\\SQLEXPRESS,1433"),
                                               QStringLiteral("YBERP"), QStringLiteral("sa"),
                                               QStringLiteral("pa ss,\"word\"")};
    QTest::newRow("thirty each") << QStringList{
        QStringLiteral("a").repeated(30), QStringLiteral("~").repeated(30), QStringLiteral(",").repeated(30),
        QStringLiteral("\"").repeated(30)};
    QTest::newRow("all empty") << QStringList{QString(), QString(), QString(), QString()};
}

void TestSettings::toolRoundTrip()
{
    QFETCH(QStringList, fields);
    Installation installation;
    const QString file = QDir(installation.sysDir()).filePath(QString::fromLatin1(kConfFileName));
    QCOMPARE(runTool(QStringList{QStringLiteral("-o"), file} + fields), 0);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(fnConf_Get(i + 1), fields.at(i));

    // The same through standard input.
    QFile::remove(file);
    QProcess piped;
    piped.start(QStringLiteral(BASEDATA_CONF_TOOL),
                QStringList{QStringLiteral("-o"), file, QStringLiteral("--stdin")});
    piped.write(fields.join(QLatin1Char('\n')).toLatin1() + '\n');
    piped.closeWriteChannel();
    QVERIFY(piped.waitForFinished());
    QCOMPARE(piped.exitCode(), 0);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(fnConf_Get(i + 1), fields.at(i));
}

// Exit code 1 stands for a field that cannot be stored, 2 for the wrong number of fields.
void TestSettings::toolRefuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // One character more than the 30 a field has room for.
    QTest::newRow("field of 31") << QStringList{QStringLiteral("sqlite"), QStringLiteral("d").repeated(31),
                                                QString(), QString()}
                                 << 1;
    QTest::newRow("Korean") << QStringList{QStringLiteral("sqlite"), QStringLiteral("자료.db"), QString(),
                                           QString()}
                            << 1;
    // The blank would be trimmed on reading, so the tool refuses it instead of storing a value
    // that reads back differently.
    QTest::newRow("trailing blank") << QStringList{QStringLiteral("sqlite "), QStringLiteral("a.db"),
                                                   QString(), QString()}
                                    << 1;
    QTest::newRow("three fields") << QStringList{QStringLiteral("sqlite"), QStringLiteral("a.db"), QString()}
                                  << 2;
}

void TestSettings::toolRefuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    Installation installation;
    const QString file = QDir(installation.sysDir()).filePath(QString::fromLatin1(kConfFileName));
    QCOMPARE(runTool(QStringList{QStringLiteral("-o"), file} + arguments), exitCode);
    QVERIFY(!QFile::exists(file));
}

void TestSettings::toolDefaultsToSystemDirectory()
{
    Installation installation;
    QCOMPARE(runTool({QStringLiteral("sqlite"), QStringLiteral("x.db"), QString(), QString()}), 0);
    QCOMPARE(fnConf_Get(2), QStringLiteral("x.db"));
}

void TestSettings::toolCreatesMissingSystemFolder()
{
    Installation installation;
    const QString folder = QDir(installation.folder()).filePath(QStringLiteral("etc/basedata"));
    qputenv(platform::kSysDirEnvVar, folder.toLocal8Bit());
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(runTool({QStringLiteral("sqlite"), QStringLiteral("x.db"), QString(), QString()}), 0);
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(fnConf_Get(2), QStringLiteral("x.db"));
}

void TestSettings::toolFileMode_data()
{
    QTest::addColumn<int>("before"); // mode of the file already there; -1 = none
    QTest::addColumn<int>("after");
    QTest::newRow("new file: owner only") << -1 << 0600;
    QTest::newRow("owner only stays") << 0600 << 0600;
    QTest::newRow("a group read stays") << 0640 << 0640;
    QTest::newRow("readable by everyone: no longer") << 0644 << 0640;
    QTest::newRow("writable by everyone: no longer") << 0666 << 0660;
}

// The file holds the password: it is never left readable by other accounts.
void TestSettings::toolFileMode()
{
#ifdef Q_OS_UNIX
    QFETCH(int, before);
    QFETCH(int, after);
    Installation installation;
    const QString file = fnConf_Path();
    // A group other than the owner's primary one, when there is a choice (as administrator).
    const gid_t group = ::geteuid() == 0 ? 1 : ::getegid();
    if (before >= 0) {
        installation.writeSettings({QStringLiteral("sqlite"), QStringLiteral("a.db"), QString(), QString()});
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode_t(before)), 0);
        QCOMPARE(::chown(QFile::encodeName(file).constData(), uid_t(-1), group), 0);
    }
    const mode_t mask = ::umask(022);
    const int status =
        runTool({QStringLiteral("sqlite"), QStringLiteral("b.db"), QString(), QStringLiteral("pw")});
    ::umask(mask);
    QCOMPARE(status, 0);
    struct stat info
    {
    };
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 07777), after);
    if (before >= 0)
        QCOMPARE(info.st_gid, group); // the group that lets other accounts read it stays
    QCOMPARE(fnConf_Get(2), QStringLiteral("b.db"));
#else
    QSKIP("file modes are a Unix matter");
#endif
}

void TestSettings::toolTextsNameTheFields_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("text");
    QTest::newRow("usage") << QStringList{QStringLiteral("--help")}
                           << QStringLiteral("usage: basedata-conf [-o FILE] SERVER DATABASE LOGIN PASSWORD");
    QTest::newRow("three fields") << QStringList{QStringLiteral("sqlite"), QStringLiteral("a.db"), QString()}
                                  << QStringLiteral(
                                         "usage: basedata-conf [-o FILE] SERVER DATABASE LOGIN PASSWORD");
    QTest::newRow("server") << QStringList{QStringLiteral("sqlite "), QStringLiteral("a.db"), QString(),
                                           QString()}
                            << QStringLiteral("basedata-conf: the server begins or ends with a blank");
    QTest::newRow("database") << QStringList{QStringLiteral("sqlite"), QStringLiteral("자료.db"), QString(),
                                             QString()}
                              << QStringLiteral(
                                     "basedata-conf: the database holds a character outside printable ASCII");
    QTest::newRow("login") << QStringList{QStringLiteral("db01"), QStringLiteral("YBERP"),
                                          QStringLiteral("s").repeated(31), QString()}
                           << QStringLiteral("basedata-conf: the login is longer than 30 characters");
    QTest::newRow("password") << QStringList{QStringLiteral("db01"), QStringLiteral("YBERP"),
                                             QStringLiteral("sa"), QStringLiteral("p").repeated(31)}
                              << QStringLiteral("basedata-conf: the password is longer than 30 characters");
}

void TestSettings::toolTextsNameTheFields()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, text);
    Installation installation;
    QString errors;
    runTool(arguments, &errors);
    QVERIFY2(errors.contains(text), qPrintable(errors));
    QVERIFY2(!errors.contains(QStringLiteral("FIELD")) && !errors.contains(QStringLiteral("field ")),
             qPrintable(errors));
}

// These tests need no window system, so a core application is enough.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
