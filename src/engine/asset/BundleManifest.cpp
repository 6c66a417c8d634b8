/*
 * Converts the table of bundles from and to JSON, and computes the checksum of a bundle's file.
 * Parse and ToText use the same three keys, so they have to change together. GetAllDependencies
 * returns the stored list and follows nothing itself.
 */
#include "engine/asset/BundleManifest.h"

#include <fstream>

#include <nlohmann/json.hpp>
#include <zlib.h>

namespace Engine {

Ref<BundleManifest> BundleManifest::Parse(std::string_view text) {
    const Json document = Json::parse(text);
    auto manifest = MakeRef<BundleManifest>();
    for (const auto& [name, entry] : document.items()) {
        manifest->bundles[name] = {entry.at("checksum"), entry.at("dependencies"), entry.at("assets")};
    }
    return manifest;
}

std::string BundleManifest::ToText() const {
    // An explicit object makes an empty table "{}" and not "null".
    Json document = Json::object();
    for (const auto& [name, entry] : bundles) {
        document[name] = {{"checksum", entry.checksum}, {"dependencies", entry.dependencies}, {"assets", entry.assets}};
    }
    return document.dump(1);
}

std::optional<uint32_t> BundleManifest::ChecksumOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::vector<char> block(1 << 16);
    uLong checksum = 0;
    // The short last block sets eof but still counts through gcount: 100000 bytes arrive as 65536
    // and 34464. A file that did not open skips the loop without eof and gives nothing.
    while (stream) {
        stream.read(block.data(), std::ssize(block));
        checksum = crc32_z(checksum, reinterpret_cast<const Bytef*>(block.data()), stream.gcount());
    }
    return stream.eof() ? std::optional<uint32_t>(checksum) : std::nullopt;
}

std::vector<std::string> BundleManifest::GetAllDependencies(std::string_view bundle) const {
    const auto found = bundles.find(bundle);
    return found == bundles.end() ? std::vector<std::string>() : found->second.dependencies;
}

}  // namespace Engine
