#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace Testing {

/// Another program that reads a store file: it holds a read transaction on it from its construction, for `hold` of
/// real time, on a thread of its own. No one may write the file meanwhile.
class StoreReader {
public:
    StoreReader(const std::filesystem::path& file, std::chrono::milliseconds hold);
    /// Waits until it has let go.
    ~StoreReader();

    StoreReader(const StoreReader&) = delete;
    StoreReader& operator=(const StoreReader&) = delete;

private:
    std::thread thread_;
};

/// Stores a NULL under `key` in a store file, creating it when there is none, as another program could.
void StoreNull(const std::filesystem::path& file, const std::string& key);

}  // namespace Testing
