#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Bake {

/// A temporary folder in which other programs work; it is deleted with this object.
class Scratch {
public:
    Scratch();
    ~Scratch();

    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::string PathOf(const std::string& file) const { return folder_ / file; }

    /// Throws when the file is not there.
    std::string Read(const std::string& file) const;

    /// Runs a program, without a shell, and returns what it printed. Throws when it is missing or fails.
    std::string Run(std::vector<std::string> command) const;

private:
    std::filesystem::path folder_;
};

}  // namespace Bake
