/*
 * Reads, replaces, lists and fingerprints files for the rest of the bake; listed paths use forward
 * slashes on any platform.
 */
#include "bake/core/Files.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

namespace Bake {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    // A file that shrank since its size was taken fails here, as fewer bytes arrive than asked
    // for.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        return std::nullopt;
    }
    return bytes;
}

void ReplaceFile(const fs::path& file, std::string_view bytes) {
    const fs::path draft = fs::path(file) += ".draft";
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes and may fail itself, so the check has to follow it.
    stream.close();
    if (!stream) {
        throw std::runtime_error(fmt::format("cannot write {}", draft.string()));
    }
    fs::rename(draft, file);
}

std::vector<std::string> ListFiles(const fs::path& root, std::string_view folder, std::string_view suffix) {
    std::vector<std::string> files;
    if (!fs::is_directory(root / folder)) {
        return files;
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
        const std::string name = entry.path().filename().string();
        // Dot files are left out, but folders with a dot are still entered: ".cache/a.job" is
        // listed.
        if (entry.is_regular_file() && name.ends_with(suffix) && !name.starts_with('.')) {
            files.push_back(entry.path().lexically_relative(root).generic_string());
        }
    }
    // Directory order is unspecified.
    std::ranges::sort(files);
    return files;
}

uint64_t Fingerprint(std::string_view bytes) {
    return std::hash<std::string_view>{}(bytes);
}

}  // namespace Bake
