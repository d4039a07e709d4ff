#include "components/db/DbBackend.h"

#include "components/db/OdbcBackend.h"
#include "components/db/SqliteBackend.h"

#include <QStringEncoder>

#include <algorithm>

std::unique_ptr<DbBackend> DbBackend::create(DbBackendKind kind)
{
    switch (kind) {
    case DbBackendKind::Odbc:
        return std::make_unique<OdbcBackend>();
    case DbBackendKind::Sqlite:
        break;
    }
    return std::make_unique<SqliteBackend>();
}

void DbRows::appendUtf16(QStringView value)
{
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const qsizetype start = m_text.size();
    const qsizetype room = encoder.requiredSpace(value.size());
    // Grown by doubling, as append() does, so a large result costs one copy of its bytes.
    if (m_text.capacity() < start + room)
        m_text.reserve(std::max(start + room, 2 * m_text.capacity()));
    m_text.resize(start + room);
    char* const begin = m_text.data() + start;
    const char* const end = encoder.appendToBuffer(begin, value);
    const qsizetype length = end - begin;
    m_text.resize(start + length);
    m_spans.push_back(Span{start, int(length)});
}

void DbRows::release()
{
    columns = 0;
    m_text = QByteArray();
    std::vector<Span>().swap(m_spans);
}
