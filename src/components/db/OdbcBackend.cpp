#include "components/db/OdbcBackend.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

QString OdbcBackend::driverName() const
{
    return QStringLiteral("QODBC");
}

bool OdbcBackend::configure(QSqlDatabase& db, const QString& target, QString* error)
{
    if (target.isEmpty()) {
        *error = QStringLiteral("연결 문자열이 비어 있습니다.");
        return false;
    }
    db.setDatabaseName(target);
    db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(sqlserver::kLoginTimeoutSeconds));
    return true;
}

bool OdbcBackend::afterOpen(QSqlDatabase&, QString*)
{
    return true;
}

bool OdbcBackend::run(QSqlDatabase& db, const QString& batch, DbRows* rows, QString* error, qint64* changed)
{
    if (changed)
        *changed = 0;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(batch)) {
        *error = q.lastError().text();
        return false;
    }
    bool haveRows = false;
    bool countKnown = false;
    do {
        if (!q.isSelect()) {
            // SQLRowCount of this result: -1 for statements that change no rows by nature.
            const int count = q.numRowsAffected();
            if (changed && count >= 0) {
                *changed += count;
                countKnown = true;
            }
            continue;
        }
        if (rows && !haveRows) {
            const int columns = q.record().count();
            rows->columns = columns;
            while (q.next())
                for (int f = 0; f < columns; ++f) {
                    const QVariant v = q.value(f); // in column order: what SQLGetData requires
                    if (v.isNull())
                        rows->appendNull();
                    else
                        rows->append(v.toString());
                }
            haveRows = true;
        } else {
            while (q.next()) {
            }
        }
        if (q.lastError().isValid()) {
            *error = q.lastError().text();
            return false;
        }
    } while (q.nextResult());
    // nextResult() is also false when a later statement of the batch was refused.
    if (q.lastError().isValid()) {
        *error = q.lastError().text();
        return false;
    }
    if (rows && !haveRows) {
        *error = QStringLiteral("조회 결과를 돌려주는 문장이 아닙니다.");
        return false;
    }
    if (changed && !countKnown)
        *changed = -1;
    return true;
}

namespace sqlserver {

QString odbcValue(const QString& value)
{
    const bool plain = !value.contains(u';') && !value.contains(u'{') && !value.contains(u'}') &&
                       !value.contains(u'=') && value == value.trimmed();
    if (plain)
        return value;
    QString braced = value;
    braced.replace(QStringLiteral("}"), QStringLiteral("}}"));
    return u'{' + braced + u'}';
}

QString freeTdsDriver()
{
    QStringList files;
    const QString sysIni = qEnvironmentVariable("ODBCSYSINI");
    if (!sysIni.isEmpty())
        files << sysIni + QStringLiteral("/odbcinst.ini");
    files << QStringLiteral("/etc/odbcinst.ini");
    return freeTdsDriver(files);
}

QString freeTdsDriver(const QStringList& odbcinstFiles)
{
    for (const QString& name : odbcinstFiles) {
        QFile f(name);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        while (!f.atEnd()) {
            const QString line = QString::fromUtf8(f.readLine()).trimmed();
            if (line.compare(QLatin1String("[FreeTDS]"), Qt::CaseInsensitive) == 0)
                return QStringLiteral("FreeTDS");
        }
    }
    return QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/libtdsodbc.so");
}

QString connectionString(const QString& server, const QString& database, const QString& login,
                         const QString& password, const QString& driver, QString* error)
{
    const QString field = server.trimmed();
    if (field.isEmpty()) {
        *error = QStringLiteral("SQL Server 서버가 지정되지 않았습니다.");
        return QString();
    }
    QString host = field;
    QString port = QStringLiteral("1433");
    const qsizetype comma = field.indexOf(u',');
    if (comma >= 0) {
        host = field.left(comma).trimmed();
        port = field.mid(comma + 1).trimmed();
        bool isNumber = false;
        const int number = port.toInt(&isNumber);
        if (!isNumber || number < 1 || number > 65535 || host.isEmpty()) {
            *error = QStringLiteral("SQL Server 서버 주소가 올바르지 않습니다: %1").arg(field);
            return QString();
        }
        port = QString::number(number);
    } else if (field.contains(u'\\')) {
        port.clear(); // the instance's port is asked of the server's browser
    }

    QString text =
        QStringLiteral("DRIVER=") + odbcValue(driver) + QStringLiteral(";SERVER=") + odbcValue(host);
    if (!port.isEmpty())
        text += QStringLiteral(";PORT=") + port;
    text += QStringLiteral(";DATABASE=") + odbcValue(database) + QStringLiteral(";UID=") + odbcValue(login) +
            QStringLiteral(";PWD=") + odbcValue(password) +
            QStringLiteral(";TDS_Version=auto;ClientCharset=UTF-8");
    // The login carries the password: a server that declines encryption is not given it in
    // clear, the login fails instead.
    text += QStringLiteral(";Encryption=require");
    return text;
}

} // namespace sqlserver
