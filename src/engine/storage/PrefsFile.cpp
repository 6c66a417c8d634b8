#include "engine/storage/PrefsFile.h"

#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {
namespace {

constexpr const char* kDamaged = "it is damaged; move it away to start afresh";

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

void SetPatience(sqlite3* database, std::chrono::milliseconds patience) {
    sqlite3_busy_timeout(database, static_cast<int>(patience.count()));
}

}  // namespace

PrefsFile::PrefsFile(const std::filesystem::path& folder, std::chrono::milliseconds patience)
    : path_(folder / "prefs.db"), lock_(nullptr, std::fclose), database_(nullptr, sqlite3_close) {
    Lock(folder);

    sqlite3* database = nullptr;
    const int status = sqlite3_open(path_.c_str(), &database);
    database_.reset(database);
    if (status != SQLITE_OK) {
        Fail(status);
    }
    SetPatience(database, patience);
    if (sqlite3_db_readonly(database, "main") != 0) {
        Fail("it is read-only");
    }

    // Look before the first write, so that a damaged file stays as it was found.
    if (const Statement check = Prepare("PRAGMA quick_check"); !Step(check) || TextAt(check.get(), 0) != "ok") {
        Fail(kDamaged);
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
        // Whatever lies at the path, even a link that leads nowhere, is the file's fault and not the folder's.
        if (std::filesystem::exists(std::filesystem::symlink_status(path_, error))) {
            Fail(std::strerror(reason));
        }
        throw std::runtime_error(
            fmt::format("cannot write to the data folder {}: {}", folder.string(), std::strerror(reason)));
    }
    if (flock(fileno(lock_.get()), LOCK_EX | LOCK_NB) != 0) {
        throw std::runtime_error(fmt::format("another copy of the game is using the data folder {}", folder.string()));
    }

    // Each write makes its journal beside the file, and removes it once the write is over.
    const std::filesystem::path home = std::filesystem::canonical(path_, error).parent_path();
    if (!error && faccessat(AT_FDCWD, home.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        throw std::runtime_error(
            fmt::format("cannot write to the data folder {}: {}", home.string(), std::strerror(errno)));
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

void PrefsFile::Write(const PrefMap& values, const PrefKeys& keys, std::chrono::milliseconds patience) {
    SetPatience(database_.get(), patience);
    try {
        // All of the file at once: one that another program holds is found before anything is written.
        Execute("BEGIN EXCLUSIVE");
        for (const std::string& key : keys) {
            const auto found = values.find(key);
            WriteOne(key, found != values.end() ? found->second : PrefValue{});
        }
        Execute("COMMIT");
    } catch (const std::exception&) {
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

bool PrefsFile::IsInPlace() const {
    struct stat found{};
    if (stat(path_.c_str(), &found) != 0) {
        // A folder that can no longer be searched still holds the file; the write then says why it fails.
        return errno != ENOENT && errno != ENOTDIR;
    }
    struct stat held{};
    return fstat(fileno(lock_.get()), &held) == 0 && held.st_dev == found.st_dev && held.st_ino == found.st_ino;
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
    if (const int status = sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr); status != SQLITE_OK) {
        Fail(status);
    }
    return {statement, sqlite3_finalize};
}

bool PrefsFile::Step(const Statement& statement) {
    const int status = sqlite3_step(statement.get());
    if (status != SQLITE_ROW && status != SQLITE_DONE) {
        Fail(status);
    }
    return status == SQLITE_ROW;
}

void PrefsFile::Execute(const char* sql) {
    Step(Prepare(sql));
}

void PrefsFile::Fail(int status) const {
    switch (status & 0xff) {
        case SQLITE_BUSY:
            throw Busy(fmt::format("cannot use the save file {}: another program is using it", path_.string()));
        case SQLITE_CORRUPT:
            Fail(kDamaged);
        case SQLITE_NOTADB:
            Fail("it is not a save file; move it away to start afresh");
        default:
            Fail(database_ ? sqlite3_errmsg(database_.get()) : sqlite3_errstr(status));
    }
}

void PrefsFile::Fail(std::string_view reason) const {
    throw std::runtime_error(fmt::format("cannot use the save file {}: {}", path_.string(), reason));
}

}  // namespace Engine
