/*
 * Thin wrappers over the SQLite C API: SqliteDb owns a connection, Statement owns a prepared
 * statement on it, and Transaction brackets changes between BEGIN IMMEDIATE and COMMIT. Each
 * failing call throws a SqliteFailure with the code and SQLite's message, mostly through
 * SqliteDb::Fail. Statement and Transaction hold references to their SqliteDb, so they must end
 * before it does.
 */
#include "core/notes/sqlite_db.h"

#include <sqlite3.h>

namespace vl {

SqliteDb::SqliteDb(const std::string& path, SqliteAccess access) {
  // kCreate opens read-write and adds SQLITE_OPEN_CREATE; NOMUTEX leaves the connection without
  // its own lock, so two threads must not use it at once.
  const int flags = (access == SqliteAccess::kReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) |
                    (access == SqliteAccess::kCreate ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
  const int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    // sqlite3_open_v2 may return a connection even when it fails, so its message is read before
    // closing; with no connection, the code's generic text is used.
    SqliteFailure failure{rc, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)};
    sqlite3_close(db_);
    db_ = nullptr;
    throw failure;
  }
  // Plain result codes are asked for, matching the low-byte checks in the error helpers.
  sqlite3_extended_result_codes(db_, 0);
}

SqliteDb::~SqliteDb() { sqlite3_close_v2(db_); }

void SqliteDb::Fail(int code) const { throw SqliteFailure{code, sqlite3_errmsg(db_)}; }

void SqliteDb::Execute(std::string_view sql) {
  const std::string text(sql);
  char* message = nullptr;
  // sqlite3_exec runs each statement in sql in turn; the message it allocates is copied into the
  // failure and then freed.
  const int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    SqliteFailure failure{rc, message ? message : sqlite3_errstr(rc)};
    sqlite3_free(message);
    throw failure;
  }
}

std::string SqliteDb::QueryText(std::string_view sql) {
  Statement statement(*this, sql);
  return statement.Step() ? statement.Text(0) : std::string();
}

std::int64_t SqliteDb::QueryInteger(std::string_view sql) {
  Statement statement(*this, sql);
  return statement.Step() ? statement.Integer64(0) : 0;
}

std::int64_t SqliteDb::LastInsertId() const { return sqlite3_last_insert_rowid(db_); }
int SqliteDb::Changes() const { return sqlite3_changes(db_); }

Statement::Statement(SqliteDb& db, std::string_view sql) : db_(db) {
  // The length is passed, so sql need not be null-terminated.
  const int rc = sqlite3_prepare_v2(db.Handle(), sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
  if (rc != SQLITE_OK) db.Fail(rc);
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

void Statement::Reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

void Statement::BindOne(int index, int value) { sqlite3_bind_int(stmt_, index, value); }
void Statement::BindOne(int index, std::int64_t value) { sqlite3_bind_int64(stmt_, index, value); }
void Statement::BindOne(int index, std::string_view value) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the string_view may end once bound.
  sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
}

bool Statement::Step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // The reset leaves the statement usable again; Fail then throws, so control never falls off the
  // end.
  sqlite3_reset(stmt_);
  db_.Fail(rc);
}

void Statement::Run() {
  while (Step()) {
  }
}

int Statement::Integer(int column) const { return sqlite3_column_int(stmt_, column); }
std::int64_t Statement::Integer64(int column) const { return sqlite3_column_int64(stmt_, column); }
bool Statement::IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }
std::string Statement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  // The length from sqlite3_column_bytes keeps embedded null bytes; a NULL column reads as "".
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
}

// IMMEDIATE takes the write lock at once, so a busy file fails here, before any change is made.
Transaction::Transaction(SqliteDb& db) : db_(db) { db_.Execute("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  if (!open_) return;
  try {
    // Reached whenever Commit did not finish, including when COMMIT itself threw.
    db_.Execute("ROLLBACK");
  } catch (const SqliteFailure&) {
    // A failed statement may have rolled back already.
  }
}

void Transaction::Commit() {
  db_.Execute("COMMIT");
  open_ = false;
}

}  // namespace vl
