#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/asset/Assets.h"

struct zip;

namespace Engine {

/// An open bundle on disk: a zip archive whose entries are named "<asset path><extension>".
class BundleFile final : public AssetSource {
public:
    /// Throws, naming the file, when it is missing or no zip archive.
    explicit BundleFile(std::filesystem::path file);

    /// Sorted.
    std::vector<std::string> AssetPaths() const;

    std::optional<AssetFile> Read(std::string_view path) override;

private:
    struct Entry {
        uint64_t index = 0;
        uint64_t size = 0;
        std::string extension;
    };

    [[noreturn]] void Fail(std::string_view reason) const;

    std::filesystem::path file_;
    std::unique_ptr<zip, void (*)(zip*)> archive_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace Engine
