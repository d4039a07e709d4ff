/*
 * Looks up single string values of a key and explains why a key cannot be read. Both queries use
 * the native Windows registry unless the environment variable is set; otherwise they go to the
 * file that RegistryFile names. Nothing is cached: each lookup reads the file afresh.
 */
#include "platform/Registry.h"

#include <QFile>
#include <QStringList>

#ifdef Q_OS_WIN
#include <QSettings>
#endif

namespace platform {

QString RegistryFile(const QString& keyPath)
{
    const QString relocated = qEnvironmentVariable(kRegistryEnvVar);
    if (!relocated.isEmpty())
        return relocated;
    // A key path that is empty or ends in a backslash has an empty last component and falls back
    // to the fixed name.
    QString name = keyPath.section(QLatin1Char('\\'), -1);
    if (name.isEmpty())
        name = QStringLiteral("YBCONF_VIET");
    return QStringLiteral("/etc/basedata/") + name + QStringLiteral(".ini");
}

std::optional<QString> RegQueryString(const QString& keyPath, const QString& valueName)
{
#ifdef Q_OS_WIN
    if (qEnvironmentVariableIsEmpty(kRegistryEnvVar)) {
        QSettings key(QStringLiteral("HKEY_LOCAL_MACHINE\\") + keyPath, QSettings::NativeFormat);
        const QVariant value = key.value(valueName);
        if (!value.isValid())
            return std::nullopt;
        QString text = value.toString();
        const qsizetype nul = text.indexOf(QChar(0));
        return nul < 0 ? text : text.left(nul);
    }
#endif
    QFile file(RegistryFile(keyPath));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    const QString content = QString::fromUtf8(file.readAll());
    const QStringList lines = content.split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        QString line = raw.trimmed();
        // A byte order mark left in place would become part of the name or hide a comment sign.
        if (line.startsWith(QChar(0xFEFF)))
            line = line.mid(1).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')) ||
            line.startsWith(QLatin1Char('[')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Skips lines without '=' (-1) and lines with nothing before it (0).
        if (eq <= 0)
            continue;
        // The first matching line wins; later duplicates are not reached.
        if (line.left(eq).trimmed().compare(valueName, Qt::CaseInsensitive) != 0)
            continue;
        // Only the first '=' separates, so NAME = "a=b" yields a=b.
        QString value = line.mid(eq + 1).trimmed();
        // The size check keeps a lone quote as it is. One pair is removed after trimming, so
        // blanks inside the quotes survive.
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        // Registry text ends at its first NUL.
        const qsizetype nul = value.indexOf(QChar(0));
        return nul < 0 ? value : value.left(nul);
    }
    return std::nullopt;
}

QString RegKeyProblem(const QString& keyPath)
{
#ifdef Q_OS_WIN
    if (qEnvironmentVariableIsEmpty(kRegistryEnvVar)) {
        QSettings key(QStringLiteral("HKEY_LOCAL_MACHINE\\") + keyPath, QSettings::NativeFormat);
        // A key that exists but holds neither values nor subkeys is reported as missing too.
        if (key.childKeys().isEmpty() && key.childGroups().isEmpty())
            return QStringLiteral("레지스트리 키가 없습니다: HKEY_LOCAL_MACHINE\\%1").arg(keyPath);
        return {};
    }
#endif
    const QString path = RegistryFile(keyPath);
    QFile file(path);
    if (!file.exists())
        return QStringLiteral("레지스트리 파일이 없습니다: %1 (레지스트리 값은 모두 빈 값으로 읽힙니다)")
            .arg(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("레지스트리 파일을 읽을 수 없습니다: %1 (%2)").arg(path, file.errorString());
    return {};
}

} // namespace platform
