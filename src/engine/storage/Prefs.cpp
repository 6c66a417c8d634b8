#include "engine/storage/Prefs.h"

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/storage/PrefsFile.h"

namespace Engine::Prefs {
namespace {

struct Store {
    std::unique_ptr<PrefsFile> file;
    PrefMap values;
    PrefMap changes;
};

Store store;

/// At quit, how long the last changes are tried again before they are given up, and the pause between tries.
constexpr auto kQuitPatience = std::chrono::seconds(5);
constexpr auto kQuitPause = std::chrono::milliseconds(100);

template <class T>
const T* Find(std::string_view key) {
    const auto found = store.values.find(key);
    return found != store.values.end() ? std::get_if<T>(&found->second) : nullptr;
}

void Set(std::string_view key, PrefValue value) {
    PrefValue& stored = store.values[std::string(key)];
    if (stored != value) {
        stored = value;
        store.changes[std::string(key)] = std::move(value);
    }
}

/// Writes the changes, or gives why it could not.
std::optional<std::string> WriteChanges() {
    try {
        if (store.file && !store.changes.empty()) {
            store.file->Write(store.changes);
        }
    } catch (const std::exception& error) {
        return Log::Describe(error);
    }
    store.changes.clear();
    return std::nullopt;
}

/// The game is going: the changes are tried until they are written or the patience runs out.
void WriteLastChanges() {
    const auto deadline = std::chrono::steady_clock::now() + kQuitPatience;
    for (int tries = 1;; ++tries) {
        const std::optional<std::string> failure = WriteChanges();
        if (!failure) {
            if (tries > 1) {
                Log::Warning("the last progress was saved at try {}", tries);
            }
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            Log::Error("the last progress could not be saved, and the save holds what it held before: {}", *failure);
            return;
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

void SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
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
    if (const std::optional<std::string> failure = WriteChanges()) {
        Log::Error(*failure);
        return false;
    }
    return true;
}

void Open(const std::filesystem::path& folder) {
    store = {};
    if (!folder.empty()) {
        auto file = std::make_unique<PrefsFile>(folder);
        store.values = file->ReadAll();
        store.file = std::move(file);
    }
}

void Close() {
    WriteLastChanges();
    store = {};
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

}  // namespace Engine::Prefs
