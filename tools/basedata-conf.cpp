// basedata-conf: writes the program's settings file YBCONF_VIET.DAT from the four connection
// fields, scrambled as the program's reader expects (core/Settings.h).
//
//   basedata-conf [-o FILE] FIELD1 FIELD2 FIELD3 FIELD4
//   basedata-conf [-o FILE] --stdin        (the four fields as four lines of standard input)
//
// FIELD1 server ("sqlite" for the embedded database), FIELD2 database (an SQLite file path,
// relative to the settings file's folder unless absolute), FIELD3 login, FIELD4 password.
// Without -o the file goes to the system directory (BASEDATA_SYSDIR, else /etc/basedata).
#include "core/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace {

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

void usage()
{
    err() << "usage: basedata-conf [-o FILE] FIELD1 FIELD2 FIELD3 FIELD4\n"
             "       basedata-conf [-o FILE] --stdin\n"
             "Writes the settings file (default: the system directory's "
          << QString::fromLatin1(kConfFileName) << ").\n";
    err().flush();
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
            err() << "basedata-conf: field " << (i + 1) << " " << problem << "\n";
            return 1;
        }
    }
    const std::optional<QString> content = fnConf_Compose(fields);
    if (!content) {
        err() << "basedata-conf: no layout of these fields reads back unchanged\n";
        return 1;
    }
    if (output.isEmpty())
        output = fnConf_Path();
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly) || file.write(content->toLatin1()) < 0 || !file.commit()) {
        err() << "basedata-conf: cannot write " << QDir::toNativeSeparators(output) << ": "
              << file.errorString() << "\n";
        return 1;
    }
    return 0;
}
