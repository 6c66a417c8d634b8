#include "engine/storage/Prefs.h"

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace Engine::Prefs {
namespace {

using namespace std::chrono_literals;

struct Store {
    std::filesystem::path folder;
    std::unique_ptr<PrefsFile> file;
    PrefMap values;
    PrefKeys changes;
    bool fileIsNew = false;  ///< The file was made again during play, and every value is yet to go into it.
    bool quitting = false;
};

Store store;
WriteWatcher watcher;

/// At start and at quit, how long another program that holds the file is waited for. In play it is not: the main
/// thread would stand still meanwhile.
constexpr auto kPatience = 5s;
/// At quit, how long each try waits for another program, and the pause between tries.
constexpr auto kQuitTryWait = 250ms;
constexpr auto kQuitPause = 100ms;

/// Why a write failed.
struct Failure {
    std::string reason;
    bool busy = false;  ///< Another program held the file: no fault of the game's, and it passes.
};

template <class T>
const T* Find(std::string_view key) {
    const auto found = store.values.find(key);
    return found != store.values.end() ? std::get_if<T>(&found->second) : nullptr;
}

void Set(std::string_view key, PrefValue value) {
    PrefValue& stored = store.values[std::string(key)];
    if (stored != value) {
        stored = std::move(value);
        store.changes.emplace(key);
    }
}

void Watch(WriteStage stage) {
    if (watcher) {
        watcher(stage, store.values);
    }
}

/// Every key that has a value, or had one.
PrefKeys Everything() {
    PrefKeys keys;
    for (const auto& [key, value] : store.values) {
        keys.insert(keys.end(), key);
    }
    return keys;
}

/// Writes the changes, or gives why it could not.
std::optional<Failure> WriteChanges(std::chrono::milliseconds patience) {
    if (!store.file || (store.changes.empty() && !store.fileIsNew)) {
        return std::nullopt;
    }
    try {
        if (!store.file->IsInPlace()) {
            // Removed, moved or replaced during play: the path is the save, so the file there, or a new one, is locked
            // and given every value. What another program put there under the same keys gives way: the player is told.
            store.file = std::make_unique<PrefsFile>(store.folder, patience);
            store.fileIsNew = true;
            Log::Warning("the save file {} was moved, removed or replaced during play; it is given every value again",
                         (store.folder / "prefs.db").string());
        }
        Watch(WriteStage::Begins);
        try {
            store.file->Write(store.values, store.fileIsNew ? Everything() : store.changes, patience);
        } catch (...) {
            Watch(WriteStage::Failed);
            throw;
        }
    } catch (const PrefsFile::Busy& busy) {
        return Failure{.reason = Log::Describe(busy), .busy = true};
    } catch (const std::exception& error) {
        return Failure{.reason = Log::Describe(error)};
    }
    Watch(WriteStage::Written);
    store.changes.clear();
    store.fileIsNew = false;
    return std::nullopt;
}

/// The game is going: the changes are tried until they are written or the patience runs out.
bool WriteLastChanges() {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (int tries = 1;; ++tries) {
        const std::optional<Failure> failure = WriteChanges(kQuitTryWait);
        if (!failure) {
            if (tries > 1) {
                Log::Warning("the last progress was saved at try {}", tries);
            }
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            if (store.fileIsNew || !store.file->IsInPlace()) {
                Log::Error("the progress could not be saved, and the save file was moved or removed during play: {}",
                           failure->reason);
            } else {
                Log::Error("the last progress could not be saved, and the save holds what it held before: {}",
                           failure->reason);
            }
            return false;
        }
        std::this_thread::sleep_for(kQuitPause);
    }
}

}  // namespace

bool HasKey(std::string_view key) {
    return store.values.contains(key) && Find<std::monostate>(key) == nullptr;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto* text = Find<std::string>(key);
    return text != nullptr ? *text : std::string(fallback);
}

int GetInt(std::string_view key, int fallback) {
    const auto* whole = Find<int64_t>(key);
    return whole != nullptr ? ToInt(static_cast<double>(*whole)) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const auto* real = Find<double>(key);
    return real != nullptr ? static_cast<float>(*real) : fallback;
}

void SetString(std::string_view key, std::string_view value) {
    auto found = store.values.find(key);
    if (found == store.values.end()) {
        found = store.values.emplace(key, PrefValue{}).first;
    }
    if (auto* text = std::get_if<std::string>(&found->second)) {
        if (*text == value) {
            return;
        }
        text->assign(value);
    } else {
        found->second = std::string(value);
    }
    store.changes.emplace(key);
}

void SetInt(std::string_view key, int value) {
    Set(key, int64_t{value});
}

void SetFloat(std::string_view key, float value) {
    Set(key, double{value});
}

void DeleteKey(std::string_view key) {
    Set(key, std::monostate{});
}

bool Flush() {
    const std::optional<Failure> failure = WriteChanges(0ms);
    if (!failure) {
        return true;
    }
    if (store.quitting) {
        return false;
    }
    if (failure->busy) {
        Log::Warning("{}; the next save tries again", failure->reason);
    } else {
        Log::Error(failure->reason);
    }
    return false;
}

void Open(const std::filesystem::path& folder) {
    store = {};
    if (!folder.empty()) {
        auto file = std::make_unique<PrefsFile>(folder, kPatience);
        store.values = file->ReadAll();
        store.file = std::move(file);
        store.folder = folder;
    }
}

void BeginQuit() {
    store.quitting = true;
}

bool Close() {
    const bool written = WriteLastChanges();
    store = {};
    return written;
}

std::filesystem::path DefaultFolder(std::string_view application) {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/') {
        return std::filesystem::path(data) / application;
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return std::filesystem::path(home) / ".local/share" / application;
    }
    throw std::runtime_error("there is no home folder to save in; name one with --data");
}

WriteWatcher SetWriteWatcher(WriteWatcher next) {
    return std::exchange(watcher, std::move(next));
}

}  // namespace Engine::Prefs
