#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The key-value store that outlives the game: the file prefs.db in the data folder.
/// Writes are seen at once and reach the disk with the next flush. Reading a value as another kind than it was written
/// gives the fallback.
namespace Engine::Prefs {

/// Also for a key whose value is of no kind that these read, or of none.
bool HasKey(std::string_view key);

std::string GetString(std::string_view key, std::string_view fallback = "");
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetString(std::string_view key, std::string value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void DeleteKey(std::string_view key);

/// Writes all changes in one durable transaction, waiting a moment for another program that holds the file. When that
/// fails it logs why and answers false; the file is then as it was, and the next flush tries again.
bool Flush();

/// An empty path keeps the store in memory. Throws, with a line that a player can act on, when the folder cannot be
/// written, another copy of the game uses it, or the file is damaged. A damaged file is left untouched.
void Open(const std::filesystem::path& folder);

/// Flushes, trying again for a few seconds while that fails, and lets go of the folder. What could not be written is
/// then logged as an error, with the file and the reason.
void Close();

/// The user's data folder for `application`, by the XDG rules.
std::filesystem::path DefaultFolder(std::string_view application);

}  // namespace Engine::Prefs
