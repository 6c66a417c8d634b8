/*
 * Plays a second user of an SQLite store file and makes the waiting for it cost no time. One class
 * holds a real lock through a connection of its own. The other registers a copy of the system's
 * VFS as the default, whose sleep only adds up the time asked for. Its callback can release the
 * lock on the very thread that waits, so no second thread is needed.
 */
#include "support/OtherProgram.h"

#include <stdexcept>
#include <string>

#include <sqlite3.h>

namespace Testing {
namespace {

void Execute(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw std::runtime_error(std::string(sql) + ": " + sqlite3_errmsg(database));
    }
}

/// The system's way to the files, and a copy of it whose sleeps the current `StoreWaits` counts.
sqlite3_vfs* systemFiles = nullptr;
// Static because connections opened through it keep pointing to it, even after the `StoreWaits` is
// gone.
sqlite3_vfs counted;
StoreWaits* current = nullptr;

}  // namespace

OtherProgram::OtherProgram(const std::filesystem::path& file, Hold hold) {
    try {
        if (sqlite3_open_v2(file.c_str(), &database_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            throw std::runtime_error("cannot open " + file.string());
        }
        if (hold == Hold::Writes) {
            // Takes the lock at once, where a plain BEGIN would wait for the first access.
            Execute(database_, "BEGIN EXCLUSIVE");
        } else {
            // A read takes the shared lock only once it has read a page.
            Execute(database_, "BEGIN");
            Execute(database_, "SELECT count(*) FROM sqlite_master");
        }
    } catch (...) {
        // The destructor does not run when the constructor throws, so the connection is closed
        // here.
        sqlite3_close(database_);
        throw;
    }
}

OtherProgram::~OtherProgram() {
    LetGo();
}

void OtherProgram::LetGo() {
    // Clearing the pointer makes a second call do nothing, so the destructor may follow an
    // explicit release.
    if (database_ != nullptr) {
        sqlite3_exec(database_, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(database_);
        database_ = nullptr;
    }
}

StoreWaits::StoreWaits(std::function<void(std::chrono::milliseconds total)> onWait) : onWait_(std::move(onWait)) {
    // The copy is made once, while the system's VFS is still the default. A later lookup could
    // find the copy itself.
    if (systemFiles == nullptr) {
        systemFiles = sqlite3_vfs_find(nullptr);
        counted = *systemFiles;
        counted.zName = "counted-waits";
        counted.pNext = nullptr;
        // SQLite takes a plain function pointer, so the lambda captures nothing and finds its
        // object through `current`.
        counted.xSleep = [](sqlite3_vfs* vfs, int microseconds) {
            // A connection that outlives the `StoreWaits` still comes through here and then really
            // sleeps.
            if (current == nullptr) {
                return systemFiles->xSleep(vfs, microseconds);
            }
            current->total_ += std::chrono::microseconds(microseconds);
            if (current->onWait_) {
                current->onWait_(current->Total());
            }
            return microseconds;
        };
    }
    // There is one slot, so only one `StoreWaits` can count at a time.
    current = this;
    // The default for the files opened from now on.
    sqlite3_vfs_register(&counted, 1);
}

StoreWaits::~StoreWaits() {
    current = nullptr;
    sqlite3_vfs_register(systemFiles, 1);
    sqlite3_vfs_unregister(&counted);
}

std::chrono::milliseconds StoreWaits::Total() const {
    // Sums are kept in microseconds and cut only here: two waits of 600 give 1 ms, not 0.
    return std::chrono::duration_cast<std::chrono::milliseconds>(total_);
}

void StoreNull(const std::filesystem::path& file, const std::string& key) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    try {
        Execute(database, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database, "INSERT OR REPLACE INTO prefs VALUES(?1, NULL)", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        const int status = sqlite3_step(statement);
        // Finalized before any throw, because SQLite refuses to close a connection with open
        // statements.
        sqlite3_finalize(statement);
        if (status != SQLITE_DONE) {
            throw std::runtime_error("cannot store a null in " + file.string());
        }
    } catch (...) {
        sqlite3_close(database);
        throw;
    }
    sqlite3_close(database);
}

}  // namespace Testing
