/*
 * Holds a read transaction on an SQLite file from a background thread for a fixed real time. The
 * constructor returns only once the lock is held, or rethrows what went wrong in the thread, and
 * the destructor joins.
 */
#include "support/StoreReader.h"

#include <future>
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

}  // namespace

StoreReader::StoreReader(const std::filesystem::path& file, std::chrono::milliseconds hold) {
    std::promise<void> holding;
    std::future<void> started = holding.get_future();
    // The thread gets its own copy of the path and owns the promise, so neither depends on the
    // constructor's locals. `mutable` lets it set the promise.
    thread_ = std::thread([file, hold, holding = std::move(holding)]() mutable {
        sqlite3* database = nullptr;
        try {
            if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
                throw std::runtime_error("cannot open " + file.string());
            }
            // A read takes the shared lock only once it has read a page.
            Execute(database, "BEGIN");
            Execute(database, "SELECT count(*) FROM sqlite_master");
            // Signalled after the read, so the lock is in place when the constructor goes on.
            holding.set_value();
        } catch (...) {
            // An exception leaving the thread would end the program, so it is handed to the
            // constructor instead.
            holding.set_exception(std::current_exception());
            sqlite3_close(database);
            return;
        }
        std::this_thread::sleep_for(hold);
        sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(database);
    });
    try {
        // Blocks until the promise is set, and rethrows the thread's exception if there was one.
        started.get();
    } catch (...) {
        // Destroying a thread that is still joinable terminates the program, and the destructor of
        // this object will not run after a throw.
        thread_.join();
        throw;
    }
}

StoreReader::~StoreReader() {
    thread_.join();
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
        // The status is kept and the statement finalized first, since an open statement would keep
        // the connection from closing.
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
