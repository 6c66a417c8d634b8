#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Writes beside the file and renames, so that a reader sees the old contents or the new. Throws when it cannot.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

/// The files in and below `root / folder` whose names end in `suffix`, relative to `root` and sorted.
std::vector<std::string> ListFiles(const std::filesystem::path& root, std::string_view folder, std::string_view suffix);

/// Tells changed bytes from unchanged ones. Not for security.
uint64_t Fingerprint(std::string_view bytes);

}  // namespace Bake
