#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

struct sqlite3;

namespace Testing {

/// Another program that uses a store file: from its construction until it lets go, it holds a read transaction on
/// the file, which keeps out every writer, or a write transaction, which keeps out readers too.
class OtherProgram {
public:
    enum class Hold { Reads, Writes };

    OtherProgram(const std::filesystem::path& file, Hold hold);
    ~OtherProgram();

    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    void LetGo();

private:
    sqlite3* database_ = nullptr;
};

/// While it lives, each wait of the store for another program takes no time. The waits are added up instead, and
/// after each one `onWait` gets the total so far: the other program's moment to act.
class StoreWaits {
public:
    explicit StoreWaits(std::function<void(std::chrono::milliseconds total)> onWait = nullptr);
    ~StoreWaits();

    StoreWaits(const StoreWaits&) = delete;
    StoreWaits& operator=(const StoreWaits&) = delete;

    std::chrono::milliseconds Total() const;

private:
    std::function<void(std::chrono::milliseconds)> onWait_;
    std::chrono::microseconds total_{};
};

/// Stores a NULL under `key` in a store file, creating it when there is none, as another program could.
void StoreNull(const std::filesystem::path& file, const std::string& key);

}  // namespace Testing
