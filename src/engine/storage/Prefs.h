#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/storage/PrefsFile.h"

/// The key-value store that outlives the game: the file prefs.db in the data folder.
/// Writes are seen at once and reach the disk with the next flush. Reading a value as another kind than it was written
/// gives the fallback.
namespace Engine::Prefs {

/// Also for a key whose value is of no kind that these read, or of none.
bool HasKey(std::string_view key);

std::string GetString(std::string_view key, std::string_view fallback = "");
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

/// A text written again under the same key goes into the room of the one before, as large as that was.
void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void DeleteKey(std::string_view key);

/// Writes all changes in one durable transaction. It does not wait for another program that holds the file: when
/// that, or anything else, keeps the changes from the disk, it logs why and answers false; the file is then as it was,
/// and the next flush tries again. When the file was removed, moved or replaced meanwhile, the one at its path, or a
/// new one, is locked and given every value, with a warning.
///
/// Once the game quits (`BeginQuit`), a failed flush logs nothing: `Close` tries again.
bool Flush();

/// An empty path keeps the store in memory. Waits a few seconds for another program that holds the file. Throws, with
/// a line that a player can act on, when the folder cannot be written, another copy of the game uses it, another
/// program still holds the file, or the file is damaged. A damaged file is left untouched.
void Open(const std::filesystem::path& folder);

/// The game has begun to quit: what is left unwritten is for `Close` to try.
void BeginQuit();

/// Flushes, trying again for a few seconds while that fails, and lets go of the folder. False when something could
/// not be written, which is then logged as an error, with the file and the reason.
bool Close();

/// The user's data folder for `application`, by the XDG rules.
std::filesystem::path DefaultFolder(std::string_view application);

/// For tools that check the file from outside. A write `Begins` with every value that the file holds once it has
/// been written (a deleted key holds none), and ends as `Written` or `Failed`.
enum class WriteStage { Begins, Written, Failed };
using WriteWatcher = std::function<void(WriteStage stage, const PrefMap& values)>;
/// There is one watcher at a time, kept from one store to the next; the previous one is returned.
WriteWatcher SetWriteWatcher(WriteWatcher watcher);

}  // namespace Engine::Prefs
