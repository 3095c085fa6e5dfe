#pragma once

#include <sqlite3.h>

#include <string>

// A second, plain connection to a notes file, to look at it the way another
// program would.
class RawNotesFile {
 public:
  explicit RawNotesFile(const std::string& path) { sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr); }
  ~RawNotesFile() { sqlite3_close_v2(db_); }
  RawNotesFile(const RawNotesFile&) = delete;
  RawNotesFile& operator=(const RawNotesFile&) = delete;

  // The first column of the first row, or the error's words.
  std::string Query(const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) return sqlite3_errmsg(db_);
    std::string result;
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      result = text ? text : "";
    } else if (rc != SQLITE_DONE) {
      result = sqlite3_errmsg(db_);
    }
    sqlite3_finalize(stmt);
    return result;
  }
  int Execute(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); }

 private:
  sqlite3* db_ = nullptr;
};
