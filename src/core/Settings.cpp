#include "core/Settings.h"

#include "components/db/SqlText.h"
#include "platform/Registry.h"
#include "platform/RuntimeError.h"
#include "platform/SystemDir.h"

#include <QFile>

#include <array>
#include <random>

namespace {

constexpr std::array<const char*, 13> kRegValueNames = {
    "REG_USERID",        "REG_USERNAME",    "REG_USERSET",       "REG_APPLOC",        "REG_HTTPLOC",
    "REG_HOMEPAGE",      "REG_WORK_GUBN",   "REG_PRTSETDEVICEA", "REG_PRTSETDEVICEB", "REG_PRTSETDRIVERA",
    "REG_PRTSETDRIVERB", "REG_PRTSETPORTA", "REG_PRTSETPORTB",
};

// The scrambling choice, shared by the reader and the tool (changing any of it makes every
// installed settings file unreadable):
// - the sequence is std::mt19937 (its output is fixed by the C++ standard for a given seed),
//   constructed afresh for every text, so each text starts at the sequence's beginning;
// - its seed is fnConf_Seed of kSeedText: FNV-1a (32 bits) over the text's UTF-16 codes;
// - a drawn number r (32 bits) becomes the amount floor(r * 95 / 2^32), 0..94.
constexpr char kSeedText[] = "YBCONF_VIET/basedata/1.0";
constexpr int kFirstPrintable = 0x20; // space
constexpr int kLastPrintable = 0x7E;  // tilde
constexpr int kPrintableCount = kLastPrintable - kFirstPrintable + 1;
constexpr qsizetype kItemLimit = 255;
constexpr qsizetype kFieldWidth = 30;

bool isPrintable(QChar c)
{
    return c.unicode() >= kFirstPrintable && c.unicode() <= kLastPrintable;
}

// Moves every printable character by the sequence's amounts; direction -1 descrambles, +1
// scrambles.
QString shift(const QString& text, int direction)
{
    std::mt19937 sequence(static_cast<std::uint32_t>(fnConf_Seed(QString::fromLatin1(kSeedText))));
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (!isPrintable(c))
            continue;
        const auto amount = int((std::uint64_t(sequence()) * kPrintableCount) >> 32);
        int position = (c.unicode() - kFirstPrintable + direction * amount) % kPrintableCount;
        if (position < 0)
            position += kPrintableCount;
        out += QChar(kFirstPrintable + position);
    }
    return out;
}

} // namespace

QString fnReg_ValueName(int index)
{
    if (index < 0 || index >= int(kRegValueNames.size()))
        return {};
    return QString::fromLatin1(kRegValueNames[std::size_t(index)]);
}

QString fnReg_Get(int index)
{
    const QString name = fnReg_ValueName(index);
    if (name.isEmpty())
        return {};
    return platform::RegQueryString(QString::fromLatin1(kRegKey), name).value_or(QString());
}

QString fnReg_AdminID()
{
    const QString id =
        platform::RegQueryString(QString::fromLatin1(kRegKey), QString::fromLatin1(kRegAdminValue))
            .value_or(QString());
    return id.isEmpty() ? QStringLiteral("ADMIN") : id;
}

QString fnSysDir()
{
    return platform::SystemDirectory();
}

QString fnConf_Path()
{
    return fnSysDir() + QLatin1Char('/') + QString::fromLatin1(kConfFileName);
}

namespace {

// Why a settings file's content is not what the settings tool writes, so that its fields would be
// garbage: a byte other than printable ASCII, tab or a line end; a descrambled text other than the
// tool's 121 characters (one, then four fields of 30); a field beginning with a blank. "" when it
// is. text receives the content joined and descrambled, so that a reading decodes the file once.
QString contentProblem(const QByteArray& content, QString& text)
{
    for (qsizetype i = 0; i < content.size(); ++i) {
        const auto byte = static_cast<unsigned char>(content.at(i));
        if (byte != '\t' && byte != '\r' && byte != '\n' && (byte < kFirstPrintable || byte > kLastPrintable))
            return QStringLiteral("byte 0x%1 at offset %2 is not printable text")
                .arg(byte, 2, 16, QLatin1Char('0'))
                .arg(i);
    }
    text = fnConf_Decode(fnConf_JoinItems(QString::fromLatin1(content)));
    const qsizetype length = 1 + 4 * kFieldWidth;
    if (text.size() != length)
        return QStringLiteral("%1 characters where the settings tool writes %2").arg(text.size()).arg(length);
    for (int i = 0; i < 4; ++i) {
        if (text.at(1 + i * kFieldWidth) == QLatin1Char(' ') && !fnConf_Field(text, i + 1).isEmpty())
            return QStringLiteral("the %1 field begins with a blank")
                .arg(QLatin1String(kConfFieldNames[std::size_t(i)]));
    }
    return {};
}

// The whole settings file, joined and descrambled. A file that cannot be read raises the error
// with its path and why, for whoever installs the program.
QString readSettingsText()
{
    const QString path = fnConf_Path();
    QFile file(path);
    if (!file.exists())
        throw RuntimeError(QStringLiteral("File not found: %1").arg(path), 53);
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError(QStringLiteral("Permission denied: %1 (%2)").arg(path, file.errorString()), 70);
    const QByteArray bytes = file.readAll();
    file.close();
    // Random bytes or a cut file would still descramble into some host name; only what the
    // settings tool writes is taken.
    QString text;
    const QString problem = contentProblem(bytes, text);
    if (!problem.isEmpty())
        throw RuntimeError(QStringLiteral("Settings file not readable: %1 (%2)").arg(path, problem), 54);
    return text;
}

} // namespace

QString fnConf_Get(int index)
{
    return fnConf_Field(readSettingsText(), index);
}

QStringList fnConf_Fields()
{
    const QString text = readSettingsText();
    QStringList fields;
    for (int i = 0; i <= 4; ++i)
        fields << fnConf_Field(text, i);
    return fields;
}

QString fnConf_JoinItems(const QString& content)
{
    QString text;
    text.reserve(content.size());
    const qsizetype n = content.size();
    qsizetype pos = 0;
    auto atLineEnd = [&](qsizetype at) {
        return at < n && (content.at(at) == QLatin1Char('\n') || content.at(at) == QLatin1Char('\r'));
    };
    // Consumes the separator at pos: a comma, or one line end (CR LF counts as one).
    auto consumeSeparator = [&] {
        if (pos >= n)
            return;
        if (content.at(pos) == QLatin1Char(',')) {
            ++pos;
        } else if (content.at(pos) == QLatin1Char('\r')) {
            ++pos;
            if (pos < n && content.at(pos) == QLatin1Char('\n'))
                ++pos;
        } else if (content.at(pos) == QLatin1Char('\n')) {
            ++pos;
        }
    };
    while (pos < n) {
        while (pos < n && content.at(pos) == QLatin1Char(' '))
            ++pos;
        QString item;
        if (pos < n && content.at(pos) == QLatin1Char('"')) {
            const qsizetype close = content.indexOf(QLatin1Char('"'), pos + 1);
            const qsizetype end = close < 0 ? n : close;
            item = content.mid(pos + 1, end - pos - 1);
            pos = close < 0 ? n : close + 1;
            // Whatever follows the closing quote up to the separator is not part of the item.
            while (pos < n && content.at(pos) != QLatin1Char(',') && !atLineEnd(pos))
                ++pos;
        } else {
            const qsizetype start = pos;
            while (pos < n && content.at(pos) != QLatin1Char(',') && !atLineEnd(pos))
                ++pos;
            item = content.mid(start, pos - start);
        }
        consumeSeparator();
        item = fnTrimBlanks(item.left(kItemLimit));
        // Appended in place: rebuilding the text for every item made a long file quadratic.
        if (!text.isEmpty())
            text += QLatin1Char(',');
        text += item;
    }
    return text;
}

QString fnConf_Field(const QString& text, int index)
{
    switch (index) {
    case 0:
        return text.left(1);
    case 1:
    case 2:
    case 3:
    case 4:
        return fnTrimBlanks(text.mid(1 + (index - 1) * 30, 30));
    default:
        return {};
    }
}

QString fnConf_FieldProblem(const QString& field)
{
    if (field.size() > kFieldWidth)
        return QStringLiteral("is longer than %1 characters").arg(kFieldWidth);
    for (QChar c : field) {
        if (!isPrintable(c))
            return QStringLiteral("holds a character outside printable ASCII");
    }
    if (field.startsWith(QLatin1Char(' ')) || field.endsWith(QLatin1Char(' ')))
        return QStringLiteral("begins or ends with a blank, which the program trims");
    return {};
}

std::optional<QString> fnConf_Compose(const QStringList& fields)
{
    if (fields.size() != 4)
        return std::nullopt;
    QString plain(QLatin1Char('Y'));
    for (const QString& field : fields) {
        if (!fnConf_FieldProblem(field).isEmpty())
            return std::nullopt;
        plain += field.leftJustified(kFieldWidth, QLatin1Char(' '));
    }
    // The scrambled text may hold commas, blanks and quotes anywhere, which the item reader
    // would take as separators, trim or unquote. A tab at both ends and on both sides of every
    // comma keeps each item from beginning or ending with a blank or a quote and from being
    // empty; the descrambler drops the tabs without drawing for them.
    QString scrambled = fnConf_Encode(plain);
    scrambled.replace(QLatin1Char(','), QStringLiteral("\t,\t"));
    const QString content = QLatin1Char('\t') + scrambled + QStringLiteral("\t\n");
    // Never a file that the program would refuse, nor one whose fields read back otherwise.
    QString decoded;
    if (!contentProblem(content.toLatin1(), decoded).isEmpty())
        return std::nullopt;
    for (int i = 0; i < 4; ++i) {
        if (fnConf_Field(decoded, i + 1) != fields.at(i))
            return std::nullopt;
    }
    return content;
}

QString fnConf_Decode(const QString& text)
{
    return shift(text, -1);
}

QString fnConf_Encode(const QString& text)
{
    return shift(text, +1);
}

std::int32_t fnConf_Seed(const QString& text)
{
    std::uint32_t hash = 2166136261u;
    for (QChar c : text) {
        hash ^= c.unicode();
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}
