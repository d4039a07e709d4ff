// DbBackend: what differs between the database back ends, behind one small interface. The
// connection (DbConnection) owns one back end, chosen by the factory from the back end's kind:
//   Sqlite  the embedded database (QSQLITE); every batch goes through the Transact-SQL adapter
//           and its statements run one by one.
//   Odbc    SQL Server through unixODBC and FreeTDS (QODBC), or any other ODBC data source;
//           a batch is sent exactly as written and every result it returns is consumed.
#pragma once

#include <QList>
#include <QString>

#include <memory>

class QSqlDatabase;

enum class DbBackendKind
{
    Sqlite,
    Odbc
};

// A result read completely: the values of row r, field f are at r * columns + f. A NULL value
// is a null QString.
struct DbRows
{
    int columns = 0;
    QList<QString> values;

    qsizetype rowCount() const { return columns > 0 ? values.size() / columns : 0; }
    void clear()
    {
        columns = 0;
        values.clear();
    }
};

class DbBackend
{
public:
    virtual ~DbBackend() = default;

    virtual DbBackendKind kind() const = 0;
    // The Qt driver that carries this back end.
    virtual QString driverName() const = 0;
    // Gives the connection what it needs before opening: `target` is the database file (SQLite)
    // or the ODBC connection string. False (with *error) when it cannot be opened at all.
    virtual bool configure(QSqlDatabase& db, const QString& target, QString* error) = 0;
    // Checks the opened connection and sets it up for the program's statements.
    virtual bool afterOpen(QSqlDatabase& db, QString* error) = 0;
    // Runs one batch of the program. When `rows` is given it receives the first result that has
    // columns (read to its end); with no such result the batch fails with *error. A refused
    // statement anywhere in the batch makes the batch fail; the statements before it stay done.
    virtual bool run(QSqlDatabase& db, const QString& batch, DbRows* rows, QString* error) = 0;

    static std::unique_ptr<DbBackend> create(DbBackendKind kind);
};
