#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

/// A key that the file holds with no value of any kind, as another program may have stored it. The game writes none.
struct StoredNull {
    friend bool operator==(StoredNull, StoredNull) = default;
};

/// No value stands for a deleted key.
using PrefValue = std::variant<std::monostate, int64_t, double, std::string, StoredNull>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;
using PrefKeys = std::set<std::string, std::less<>>;

/// prefs.db, which is also the lock that keeps a second game out of its folder. Every failure throws, with a line
/// that names the file or the folder and says what a player can do.
///
/// The lock is an flock of a descriptor of its own, held open until the store is closed: closing a descriptor of
/// the file would drop the store's own locks on it.
class PrefsFile {
public:
    /// Another program held the file for longer than the store would wait.
    struct Busy : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Waits up to `patience` for another program that holds the file.
    explicit PrefsFile(const std::filesystem::path& folder, std::chrono::milliseconds patience = {});

    PrefMap ReadAll();
    /// The values of `keys` in `values`, all of them or none. A key that has no value there is deleted. Waits up to
    /// `patience` for another program that holds the file before it writes anything.
    void Write(const PrefMap& values, const PrefKeys& keys, std::chrono::milliseconds patience);

    /// False once nothing is at the file's path, or another file is: it was removed or moved.
    bool IsInPlace() const;

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    void Lock(const std::filesystem::path& folder);
    Statement Prepare(const char* sql);
    /// False when there are no more rows.
    bool Step(const Statement& statement);
    void Execute(const char* sql);
    void WriteOne(const std::string& key, const PrefValue& value);
    [[noreturn]] void Fail(int status) const;
    [[noreturn]] void Fail(std::string_view reason) const;

    std::filesystem::path path_;
    std::unique_ptr<FILE, int (*)(FILE*)> lock_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;  ///< After the lock, so that it closes first.
};

}  // namespace Engine
