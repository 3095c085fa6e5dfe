#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace vl {

// A failed SQLite call: its result code and SQLite's own words.
struct SqliteFailure {
  int code;
  std::string message;
};

// How a connection may use its file.
enum class SqliteAccess { kReadOnly, kReadWrite, kCreate };

// One open connection to a database file.
class SqliteDb {
 public:
  // Opens the file (kCreate: makes it when missing); throws SqliteFailure.
  SqliteDb(const std::string& path, SqliteAccess access);
  ~SqliteDb();
  SqliteDb(const SqliteDb&) = delete;
  SqliteDb& operator=(const SqliteDb&) = delete;

  // Runs statements that return nothing wanted.
  void Execute(std::string_view sql);
  // The first column of the first row of a query, as text ("" for none).
  std::string QueryText(std::string_view sql);
  std::int64_t QueryInteger(std::string_view sql);
  std::int64_t LastInsertId() const;
  int Changes() const;

  sqlite3* Handle() const { return db_; }
  [[noreturn]] void Fail(int code) const;

 private:
  sqlite3* db_ = nullptr;
};

// A prepared statement, reset and bound anew for each use.
class Statement {
 public:
  Statement(SqliteDb& db, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Binds from parameter 1 on, in order, after a reset.
  template <typename... Values>
  Statement& Bind(const Values&... values) {
    Reset();
    [[maybe_unused]] int index = 0;
    (BindOne(++index, values), ...);
    return *this;
  }
  // True while a row is ready.
  bool Step();
  // Steps to the end, for statements that change things.
  void Run();

  int Integer(int column) const;
  std::int64_t Integer64(int column) const;
  std::string Text(int column) const;
  bool IsNull(int column) const;

 private:
  void Reset();
  void BindOne(int index, int value);
  void BindOne(int index, std::int64_t value);
  void BindOne(int index, std::string_view value);
  void BindOne(int index, const std::string& value) { BindOne(index, std::string_view(value)); }
  void BindOne(int index, const char* value) { BindOne(index, std::string_view(value)); }

  SqliteDb& db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// BEGIN IMMEDIATE now, COMMIT on Commit(), ROLLBACK if left before that, so
// that each change to the store is all or nothing.
class Transaction {
 public:
  explicit Transaction(SqliteDb& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void Commit();

 private:
  SqliteDb& db_;
  bool open_ = true;
};

}  // namespace vl
