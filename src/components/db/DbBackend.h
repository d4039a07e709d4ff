// DbBackend: what differs between the database back ends, behind one small interface. The
// connection (DbConnection) owns one back end, chosen by the factory from the back end's kind:
//   Sqlite  the embedded database (QSQLITE); every batch goes through the Transact-SQL adapter
//           and its statements run one by one.
//   Odbc    SQL Server through unixODBC and FreeTDS (QODBC), or any other ODBC data source;
//           a batch is sent exactly as written and every result it returns is consumed.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class QSqlDatabase;

enum class DbBackendKind
{
    Sqlite,
    Odbc
};

// A result read completely. The values are kept in one buffer as the back end reads them (UTF-8
// from SQLite, UTF-16 from ODBC's wide-character reads; one result holds one kind), so reading a
// large result costs one copy of its bytes; a value becomes a QString when it is asked for.
// Value i is row i / columns, field i % columns; a NULL value reads as "".
class DbRows
{
public:
    int columns = 0;

    qsizetype rowCount() const { return columns > 0 ? qsizetype(m_spans.size()) / columns : 0; }
    void clear()
    {
        columns = 0;
        m_wide = false;
        m_text.clear();
        m_spans.clear();
    }
    void appendNull() { m_spans.push_back(Span{0, -1}); }
    void append(const char* utf8, int length)
    {
        m_spans.push_back(Span{m_text.size(), length});
        m_text.append(utf8, length);
    }
    void append(const QString& value)
    {
        const QByteArray utf8 = value.toUtf8();
        append(utf8.constData(), int(utf8.size()));
    }
    // A value given as UTF-16 (as ODBC's wide-character reads give it), kept as it is.
    void appendUtf16(QStringView value);
    // Gives the buffers' memory back (clear() keeps it for the next result of the usual size).
    void release();
    // The memory the buffers hold, used or kept for the next result.
    qsizetype capacityBytes() const
    {
        return m_text.capacity() + qsizetype(m_spans.capacity() * sizeof(Span));
    }
    bool isNull(qsizetype index) const { return m_spans[size_t(index)].length < 0; }
    QString value(qsizetype index) const
    {
        const Span& span = m_spans[size_t(index)];
        if (span.length <= 0)
            return QString(QLatin1String(""));
        if (m_wide)
            return QString(reinterpret_cast<const QChar*>(m_text.constData() + span.start),
                           span.length / qsizetype(sizeof(QChar)));
        return QString::fromUtf8(m_text.constData() + span.start, span.length);
    }

private:
    struct Span
    {
        qsizetype start;
        int length; // -1 for NULL
    };
    QByteArray m_text;
    std::vector<Span> m_spans;
    bool m_wide = false; // the values are UTF-16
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
    // When `changed` is given it receives the number of rows the batch inserted, updated or
    // deleted (-1 when the database does not say).
    virtual bool run(QSqlDatabase& db, const QString& batch, DbRows* rows, QString* error,
                     qint64* changed = nullptr) = 0;
    // Whether the last failed run met a lock another connection holds (and waited it out), so
    // that a caller can stop instead of waiting again at its next statement.
    bool lastFailureLocked() const { return m_locked; }

    // Runs a batch that empties `table` and fills it again whole. A back end whose indexes cost
    // more kept up row by row than built once from the finished rows builds them once here; the
    // batch then succeeds or fails whole. By default the batch just runs.
    virtual bool runRefill(QSqlDatabase& db, const QString& batch, const QString& table, QString* error,
                           qint64* changed = nullptr)
    {
        Q_UNUSED(table);
        return run(db, batch, nullptr, error, changed);
    }

    static std::unique_ptr<DbBackend> create(DbBackendKind kind);

protected:
    bool m_locked = false;
};
