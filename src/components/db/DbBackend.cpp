/*
 * Picks the back end for a kind and manages the shared byte buffer in which a result's values lie
 * end to end.
 */
#include "components/db/DbBackend.h"

#include "components/db/OdbcBackend.h"
#include "components/db/SqliteBackend.h"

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
    m_wide = true;
    const qsizetype start = m_text.size();
    const qsizetype bytes = value.size() * qsizetype(sizeof(QChar));
    // Grown by doubling, so a large result costs one copy of its bytes.
    if (m_text.capacity() < start + bytes)
        m_text.reserve(std::max(start + bytes, 2 * m_text.capacity()));
    m_text.append(reinterpret_cast<const char*>(value.utf16()), bytes);
    // Start and length count bytes, not characters: three UTF-16 units appended at byte 10 give
    // the span {10, 6}.
    m_spans.push_back(Span{start, int(bytes)});
}

void DbRows::release()
{
    columns = 0;
    m_wide = false;
    m_text = QByteArray();
    // Swapping with an empty vector frees the capacity that clear() would keep.
    std::vector<Span>().swap(m_spans);
}
