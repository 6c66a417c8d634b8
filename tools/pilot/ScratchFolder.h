#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Pilot {

/// A fresh data folder on the disk, deleted with this object.
struct ScratchFolder {
    ScratchFolder() : path(std::filesystem::temp_directory_path() / "kivo-pilot-XXXXXX") {
        if (mkdtemp(path.data()) == nullptr) {
            throw std::runtime_error("cannot make the temporary folder " + path);
        }
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string path;
};

}  // namespace Pilot
