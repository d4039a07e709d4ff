// basedata-conf: writes the program's settings file YBCONF_VIET.DAT from the four connection
// fields, scrambled as the program's reader expects (core/Settings.h).
//
//   basedata-conf [-o FILE] SERVER DATABASE LOGIN PASSWORD
//   basedata-conf [-o FILE] --stdin        (the four fields as four lines of standard input)
//
// SERVER ("sqlite" for the embedded database), DATABASE (an SQLite file path, relative to the
// settings file's folder unless absolute), LOGIN and PASSWORD of SQL Server.
// Without -o the file goes to the system directory (BASEDATA_SYSDIR, else /etc/basedata), which
// is created when it is missing.
//
// The file holds the password (scrambled, not encrypted), so a new file is readable by its owner
// only (mode 600). Rewriting a file keeps its group and the owner's and group's permissions (a
// group read granted with mode 640 stays), but never lets other accounts read it.
#include "core/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

void usage()
{
    err()
        << "usage: basedata-conf [-o FILE] SERVER DATABASE LOGIN PASSWORD\n"
           "       basedata-conf [-o FILE] --stdin    (server, database, login and password on four lines)\n"
           "Writes the settings file (default: "
        << QDir::toNativeSeparators(fnConf_Path()) << ").\n";
    err().flush();
}

// The permissions of the written file: owner only for a new file; an existing one keeps what its
// owner and group had, never anything for other accounts.
QFileDevice::Permissions permissionsFor(const QFileInfo& existing)
{
    constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (!existing.exists())
        return ownerOnly;
    constexpr QFileDevice::Permissions ownerAndGroup = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                       QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                       QFileDevice::WriteGroup | QFileDevice::ExeGroup;
    return (existing.permissions() & ownerAndGroup) | ownerOnly;
}

// A rewritten file keeps the group it had, through which other accounts may read it; why not,
// or "".
QString keepGroup(QSaveFile& file, const QFileInfo& existing)
{
#ifdef Q_OS_UNIX
    if (existing.exists() && existing.groupId() != uint(-2) &&
        ::fchown(file.handle(), uid_t(-1), gid_t(existing.groupId())) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
#else
    Q_UNUSED(file);
    Q_UNUSED(existing);
#endif
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    QString output;
    bool fromStdin = false;
    QStringList fields;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QLatin1String("-h") || arg == QLatin1String("--help")) {
            usage();
            return 0;
        }
        if (arg == QLatin1String("-o") || arg == QLatin1String("--output")) {
            if (i + 1 >= args.size()) {
                usage();
                return 2;
            }
            output = args.at(++i);
        } else if (arg == QLatin1String("--stdin")) {
            fromStdin = true;
        } else {
            fields << arg;
        }
    }
    if (fromStdin) {
        if (!fields.isEmpty()) {
            usage();
            return 2;
        }
        QTextStream in(stdin);
        for (int i = 0; i < 4; ++i) {
            QString line = in.readLine();
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            fields << line;
        }
    }
    if (fields.size() != 4) {
        usage();
        return 2;
    }
    for (int i = 0; i < 4; ++i) {
        const QString problem = fnConf_FieldProblem(fields.at(i));
        if (!problem.isEmpty()) {
            err() << "basedata-conf: the " << kConfFieldNames[std::size_t(i)] << " " << problem << "\n";
            return 1;
        }
    }
    const std::optional<QString> content = fnConf_Compose(fields);
    if (!content) {
        err() << "basedata-conf: no layout of these fields reads back unchanged\n";
        return 1;
    }
    if (output.isEmpty()) {
        output = fnConf_Path();
        const QString folder = fnSysDir();
        if (!QDir().mkpath(folder)) {
            err() << "basedata-conf: cannot create the folder " << QDir::toNativeSeparators(folder)
                  << " (create it as its administrator: mkdir -p " << QDir::toNativeSeparators(folder)
                  << ")\n";
            return 1;
        }
    }
    const QFileInfo existing(output);
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(permissionsFor(existing))) {
        err() << "basedata-conf: cannot write " << QDir::toNativeSeparators(output) << ": "
              << file.errorString() << "\n";
        return 1;
    }
    const QString groupProblem = keepGroup(file, existing);
    if (!groupProblem.isEmpty()) {
        file.cancelWriting();
        err() << "basedata-conf: cannot keep the group of " << QDir::toNativeSeparators(output) << ": "
              << groupProblem << "\n";
        return 1;
    }
    if (file.write(content->toLatin1()) < 0 || !file.commit()) {
        err() << "basedata-conf: cannot write " << QDir::toNativeSeparators(output) << ": "
              << file.errorString() << "\n";
        return 1;
    }
    return 0;
}
