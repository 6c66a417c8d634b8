#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "bake/core/Value.h"

namespace Bake {

/// The content as one bake sees it: each file is read and parsed once. Safe to share between threads.
/// Files are named relative to the folder ("screens/UIHome.yaml"); what is returned lives as long as this object.
class ContentFolder {
public:
    explicit ContentFolder(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& Root() const { return root_; }

    /// The files in and below `folder` ("" for all) whose names end in `suffix`, sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view suffix) const;

    bool Exists(const std::string& file) const;

    /// Both throw ContentError when the file cannot be read.
    const std::string& ReadText(const std::string& file) const;
    const Value& ReadYaml(const std::string& file) const;

private:
    std::filesystem::path root_;
    mutable std::mutex mutex_;
    mutable std::map<std::string, std::string> texts_;
    mutable std::map<std::string, Value> documents_;
};

}  // namespace Bake
