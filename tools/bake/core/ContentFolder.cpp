/*
 * Serves the content through two memos, one of texts and one of parsed documents, that share a
 * mutex. References into them stay valid because a std::map does not move its entries and nothing
 * here erases one.
 */
#include "bake/core/ContentFolder.h"

#include "bake/core/Files.h"

namespace Bake {
namespace {

/// Makes the entry outside the lock. Two threads may both make it; the first one's is kept.
template <class T, class Make>
const T& Memoised(std::map<std::string, T>& memo, std::mutex& mutex, const std::string& key, Make make) {
    std::unique_lock lock(mutex);
    if (const auto found = memo.find(key); found != memo.end()) {
        return found->second;
    }
    // ReadYaml's make calls ReadText, which takes this same mutex, so holding it here would
    // deadlock. A make that throws leaves no entry, and the next caller tries again.
    lock.unlock();
    T made = make();
    lock.lock();
    return memo.try_emplace(key, std::move(made)).first->second;
}

}  // namespace

std::vector<std::string> ContentFolder::List(std::string_view folder, std::string_view suffix) const {
    return ListFiles(root_, folder, suffix);
}

bool ContentFolder::Exists(const std::string& file) const {
    return std::filesystem::is_regular_file(root_ / file);
}

const std::string& ContentFolder::ReadText(const std::string& file) const {
    return Memoised(texts_, mutex_, file, [&] {
        std::optional<std::string> text = ReadFile(root_ / file);
        if (!text) {
            throw ContentError(Location(file), "the file is missing or cannot be read");
        }
        return std::move(*text);
    });
}

const Value& ContentFolder::ReadYaml(const std::string& file) const {
    return Memoised(documents_, mutex_, file, [&] { return Value::ParseYaml(ReadText(file), Location(file)); });
}

}  // namespace Bake
