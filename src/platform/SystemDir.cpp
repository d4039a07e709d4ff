/*
 * Takes the first source that gives a folder: the environment variable, on every platform, then
 * the Windows call, then the fixed path. Trailing separators are stripped from whichever one won.
 */
#include "platform/SystemDir.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace platform {

QString SystemDirectory()
{
    QString folder = qEnvironmentVariable(kSysDirEnvVar);
#ifdef Q_OS_WIN
    if (folder.isEmpty()) {
        wchar_t buffer[MAX_PATH + 1] = {};
        const UINT length = GetSystemDirectoryW(buffer, MAX_PATH);
        if (length > 0 && length <= MAX_PATH)
            folder = QString::fromWCharArray(buffer, int(length));
    }
#endif
    if (folder.isEmpty())
        folder = QStringLiteral("/etc/basedata");
    // Size 1 is left alone so that "/" stays the root.
    while (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))))
        folder.chop(1);
    return folder;
}

} // namespace platform
