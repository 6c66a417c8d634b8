/*
 * Gives other programs a folder to work in: the constructor creates it, Run starts a program and
 * waits for it to end, Read fetches a file from the folder, and the destructor deletes it all. Run
 * does not change the working directory, so a command has to name its files through PathOf. Each
 * run overwrites output.log.
 */
#include "bake/music/Scratch.h"

#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bake/core/Files.h"

namespace Bake {

Scratch::Scratch() {
    // mkdtemp replaces the X's in place, so `pattern` holds the real name afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "kivo-bake-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create " + pattern);
    }
    folder_ = pattern;
}

Scratch::~Scratch() {
    // With an error code, a failed deletion does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::string Scratch::Read(const std::string& file) const {
    std::optional<std::string> bytes = ReadFile(folder_ / file);
    if (!bytes) {
        throw std::runtime_error(fmt::format("{} was not written", file));
    }
    return std::move(*bytes);
}

std::string Scratch::Run(std::vector<std::string> command) const {
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    // The argument list must end in a null pointer; its other entries point into `command`.
    arguments.push_back(nullptr);

    const std::string log = PathOf("output.log");
    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    posix_spawn_file_actions_addopen(&redirections, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRWXU);
    // Standard error is copied from the already redirected standard output, so the order matters.
    posix_spawn_file_actions_adddup2(&redirections, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments.front(), &redirections, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&redirections);
    if (failure != 0) {
        throw std::runtime_error(fmt::format("cannot run {}; see scripts/packages.txt", command.front()));
    }

    int status = 0;
    // A status other than 0 means a failing exit code or death by a signal.
    if (waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(fmt::format("{} failed: {}", command.front(), Read("output.log")));
    }
    return Read("output.log");
}

}  // namespace Bake
