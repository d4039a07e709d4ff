/*
 * Writes a SQLite table of generated rows through one reused insert statement inside a single
 * transaction. The texts depend only on the row number, so runs with the same count get the same
 * data.
 */
#include "BenchData.h"

#include <sqlite3.h>

#include <string>

namespace benchdata {

bool makeDatabase(const QString& path, int rows)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK)
        return false;
    // Compared without regard to case, as the program's tables are.
    sqlite3_exec(
        db,
        "create table bench (code varchar(8) collate nocase primary key, name varchar(20) collate nocase, "
        "remark varchar(40) collate nocase)",
        nullptr, nullptr, nullptr);
    // Without this, each insert would commit on its own, which is far slower.
    sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "insert into bench values (?, ?, ?)", -1, &insert, nullptr);
    for (int i = 0; i < rows; ++i) {
        // Row 0 gives C1000000 and row 99999 gives C1099999: unique keys of eight characters whose
        // text order is the insertion order.
        const std::string code = "C" + std::to_string(1000000 + i);
        const std::string name = "사용자 " + std::to_string(i); // Korean text, as the tables hold
        const std::string remark = "생산본부 " + std::to_string(i % 97) + "팀 remark";
        sqlite3_bind_text(insert, 1, code.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, remark.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(insert);
        // A stepped statement must be reset before it takes new bindings.
        sqlite3_reset(insert);
    }
    // sqlite3_close refuses a connection that still has an unfinalized statement.
    sqlite3_finalize(insert);
    const bool ok = sqlite3_exec(db, "commit", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

} // namespace benchdata
