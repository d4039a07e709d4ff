#include "components/db/DbConnection.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QUuid>

namespace {

// The check of ready() for a statement that goes on with the database it looked up: Qt's
// connection registry is searched once (under its lock), not for the check and again for the work.
bool usable(const std::unique_ptr<DbBackend>& backend, const QSqlDatabase& db, QString* error)
{
    if (backend && db.isOpen())
        return true;
    *error = DbConnection::NotConnectedText();
    return false;
}

} // namespace

QString DbConnection::NotConnectedText()
{
    return QStringLiteral("데이터베이스에 연결되어 있지 않습니다.");
}

DbConnection::DbConnection(QObject* parent)
    : QObject(parent),
      m_name(QStringLiteral("basedata-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

DbConnection::~DbConnection()
{
    close();
}

bool DbConnection::open(DbBackendKind kind, const QString& target, const QString& secret,
                        const QString& connectOptions)
{
    // Must precede the new registration, because the same connection name is used again.
    close();
    // Set before anything can fail, so errors from this attempt are already filtered with the new
    // secret.
    m_secret = secret;
    m_lastError.clear();
    m_backend = DbBackend::create(kind);

    QSqlDatabase db = QSqlDatabase::addDatabase(m_backend->driverName(), m_name);
    if (!db.isValid()) {
        m_lastError =
            QStringLiteral("데이터베이스 드라이버 %1을(를) 쓸 수 없습니다.").arg(m_backend->driverName());
        return false;
    }
    QString error;
    if (!m_backend->configure(db, target, &error)) {
        m_lastError = clean(error);
        return false;
    }
    // Options set by the back end are kept and the caller's are added after them: "A=1" and "B=2"
    // become "A=1;B=2".
    if (!connectOptions.isEmpty())
        db.setConnectOptions(db.connectOptions().isEmpty() ? connectOptions
                                                           : db.connectOptions() + u';' + connectOptions);
    if (!db.open()) {
        m_lastError = clean(db.lastError().text());
        db.close();
        return false;
    }
    if (!m_backend->afterOpen(db, &error)) {
        m_lastError = clean(error);
        db.close();
        return false;
    }
    return true;
}

void DbConnection::close()
{
    // Nothing is registered before the first open or after an earlier close, so repeated calls are
    // harmless.
    if (!QSqlDatabase::contains(m_name))
        return;
    {
        // The handle lives in its own block because Qt expects no copies of it to remain when the
        // connection is removed. Passing false keeps the lookup from opening a closed database.
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (m_inTransaction && db.isOpen())
            db.rollback();
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
    m_inTransaction = false;
}

bool DbConnection::isOpen() const
{
    return m_backend && QSqlDatabase::contains(m_name) && QSqlDatabase::database(m_name, false).isOpen();
}

QString DbConnection::databaseFile() const
{
    if (!m_backend || m_backend->kind() != DbBackendKind::Sqlite || !QSqlDatabase::contains(m_name))
        return QString();
    return QSqlDatabase::database(m_name, false).databaseName();
}

DbBackendKind DbConnection::kind() const
{
    return m_backend ? m_backend->kind() : DbBackendKind::Sqlite;
}

bool DbConnection::ready(QString* error) const
{
    if (isOpen())
        return true;
    *error = DbConnection::NotConnectedText();
    return false;
}

QString DbConnection::clean(const QString& text) const
{
    // Replacing an empty string would insert the asterisks between all characters of the message.
    if (m_secret.isEmpty())
        return text;
    QString cleaned = text;
    cleaned.replace(m_secret, QStringLiteral("****"));
    return cleaned;
}

bool DbConnection::query(const QString& sql, DbRows* rows, QString* error)
{
    rows->clear();
    m_lastLocked = false;
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    if (!usable(m_backend, db, error))
        return false;
    if (m_backend->run(db, sql, rows, error))
        return true;
    m_lastLocked = m_backend->lastFailureLocked();
    rows->clear();
    *error = clean(*error);
    return false;
}

bool DbConnection::execute(const QString& sql, QString* error)
{
    return execute(sql, error, nullptr);
}

bool DbConnection::execute(const QString& sql, QString* error, qint64* changed)
{
    return executeRefill(sql, QString(), error, changed);
}

bool DbConnection::executeRefill(const QString& sql, const QString& table, QString* error, qint64* changed)
{
    if (changed)
        *changed = -1;
    m_lastLocked = false;
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    if (!usable(m_backend, db, error))
        return false;
    const bool ran = table.isEmpty() ? m_backend->run(db, sql, nullptr, error, changed)
                                     : m_backend->runRefill(db, sql, table, error, changed);
    if (ran)
        return true;
    m_lastLocked = m_backend->lastFailureLocked();
    *error = clean(*error);
    return false;
}

bool DbConnection::beginTrans(QString* error)
{
    if (!ready(error))
        return false;
    if (m_inTransaction) {
        *error = QStringLiteral("트랜잭션이 이미 시작되어 있습니다.");
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    if (!db.transaction()) {
        *error = clean(db.lastError().text());
        return false;
    }
    // Set only after the database accepts, so a refused begin can be tried again.
    m_inTransaction = true;
    return true;
}

bool DbConnection::commitTrans(QString* error)
{
    return endTrans(true, error);
}

bool DbConnection::rollbackTrans(QString* error)
{
    return endTrans(false, error);
}

bool DbConnection::endTrans(bool commit, QString* error)
{
    if (!m_inTransaction) {
        *error = QStringLiteral("시작된 트랜잭션이 없습니다.");
        return false;
    }
    // Cleared before the connection check and whatever the outcome, so a lost connection or
    // refused commit does not block the next beginTrans.
    m_inTransaction = false;
    if (!ready(error))
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    if (commit ? db.commit() : db.rollback())
        return true;
    *error = clean(db.lastError().text());
    // A refused commit must not leave a transaction nobody knows of.
    if (commit)
        db.rollback();
    return false;
}
