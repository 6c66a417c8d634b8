#include "engine/storage/PrefsFile.h"

#include <cstring>

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>

namespace Engine {
namespace {

/// How long a statement waits for another program that reads or writes the file: long enough for a quick look at it,
/// short enough that the game does not seem to hang.
constexpr int kBusyTimeoutMs = 250;

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes != nullptr ? std::string(bytes, sqlite3_column_bytes(row, column)) : "";
}

PrefValue ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            return int64_t{sqlite3_column_int64(row, column)};
        case SQLITE_FLOAT:
            return sqlite3_column_double(row, column);
        case SQLITE_NULL:
            return StoredNull{};
        default:
            return TextAt(row, column);
    }
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

PrefsFile::PrefsFile(const std::filesystem::path& folder)
    : path_(folder / "prefs.db"), lock_(nullptr, std::fclose), database_(nullptr, sqlite3_close) {
    Lock(folder);

    sqlite3* database = nullptr;
    const int status = sqlite3_open(path_.c_str(), &database);
    database_.reset(database);
    if (status != SQLITE_OK) {
        Fail(sqlite3_errstr(status));
    }
    sqlite3_busy_timeout(database, kBusyTimeoutMs);
    if (sqlite3_db_readonly(database, "main") != 0) {
        Fail("it is read-only");
    }

    // Look before the first write, so that a damaged file stays as it was found.
    if (const Statement check = Prepare("PRAGMA quick_check"); !Step(check) || TextAt(check.get(), 0) != "ok") {
        Fail("it is damaged; move it away to start afresh");
    }
    Execute("PRAGMA synchronous = EXTRA");
    Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
}

void PrefsFile::Lock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);

    // The guard is held on the save itself: a file of its own beside it could be deleted under a running game. Opening
    // for appending creates an empty file, which the store takes for a new one, and changes nothing in one that exists.
    lock_.reset(std::fopen(path_.c_str(), "ae"));
    if (!lock_) {
        const int reason = errno;
        if (std::filesystem::exists(path_, error)) {
            Fail(std::strerror(reason));
        }
        throw std::runtime_error(
            fmt::format("cannot write to the data folder {}: {}", folder.string(), std::strerror(reason)));
    }
    if (flock(fileno(lock_.get()), LOCK_EX | LOCK_NB) != 0) {
        throw std::runtime_error(fmt::format("another copy of the game is using the data folder {}", folder.string()));
    }
}

PrefMap PrefsFile::ReadAll() {
    PrefMap values;
    const Statement rows = Prepare("SELECT key, value FROM prefs");
    while (Step(rows)) {
        values[TextAt(rows.get(), 0)] = ValueAt(rows.get(), 1);
    }
    return values;
}

void PrefsFile::Write(const PrefMap& changes) {
    try {
        Execute("BEGIN IMMEDIATE");
        for (const auto& [key, value] : changes) {
            WriteOne(key, value);
        }
        Execute("COMMIT");
    } catch (const std::exception&) {
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PrefsFile::WriteOne(const std::string& key, const PrefValue& value) {
    const bool deleted = std::holds_alternative<std::monostate>(value);
    const Statement statement =
        Prepare(deleted ? "DELETE FROM prefs WHERE key = ?1" : "INSERT OR REPLACE INTO prefs VALUES(?1, ?2)");
    BindText(statement.get(), 1, key);
    if (const auto* whole = std::get_if<int64_t>(&value)) {
        sqlite3_bind_int64(statement.get(), 2, *whole);
    } else if (const auto* real = std::get_if<double>(&value)) {
        sqlite3_bind_double(statement.get(), 2, *real);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        BindText(statement.get(), 2, *text);
    }
    Step(statement);
}

PrefsFile::Statement PrefsFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) {
        Fail(sqlite3_errmsg(database_.get()));
    }
    return {statement, sqlite3_finalize};
}

bool PrefsFile::Step(const Statement& statement) {
    const int status = sqlite3_step(statement.get());
    if (status != SQLITE_ROW && status != SQLITE_DONE) {
        Fail(sqlite3_errmsg(database_.get()));
    }
    return status == SQLITE_ROW;
}

void PrefsFile::Execute(const char* sql) {
    Step(Prepare(sql));
}

void PrefsFile::Fail(std::string_view reason) const {
    throw std::runtime_error(fmt::format("cannot use the save file {}: {}", path_.string(), reason));
}

}  // namespace Engine
