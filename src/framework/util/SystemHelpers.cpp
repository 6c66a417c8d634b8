/*
 * Wraps directory work, MD5 sums, network addresses and child processes, and turns most failures
 * of the system calls into exceptions. Running a program is the longest path: Run opens a
 * temporary file, Spawn starts the child with its output sent there, and ExpectSuccess, when asked
 * to wait, reads the file back as the error text.
 */
#include "framework/util/SystemHelpers.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <md5.h>
#include <netdb.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "framework/util/StringHelper.h"

namespace Drom {
namespace {

namespace fs = std::filesystem;

/// Both of the program's output streams go to `output`.
pid_t Spawn(std::vector<std::string> words, const fs::path& workingDirectory, int output) {
    // argv holds pointers into `words`, which is this function's own copy and so stays alive and
    // writable until the spawn is done. The list must end with a null pointer.
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The change of directory happens in the child alone; the game's own working directory stays
    // as it is.
    posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.c_str());
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    pid_t process = 0;
    // posix_spawnp looks the program up in PATH and returns its error code directly, so errno is
    // not consulted.
    const int error = posix_spawnp(&process, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::system_error(error, std::generic_category());
    }
    return process;
}

void ExpectSuccess(pid_t process, FILE* output) {
    int status = 0;
    // A child ended by a signal has no exit code and counts as a failure too.
    if (waitpid(process, &status, 0) == process && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        return;
    }
    std::string text;
    // The child's descriptors share their file position with this one, so after its writes the
    // position is at the end and must go back to the start.
    std::fseek(output, 0, SEEK_SET);
    for (int byte = std::fgetc(output); byte != EOF; byte = std::fgetc(output)) {
        text += static_cast<char>(byte);
    }
    throw std::runtime_error(text);
}

}  // namespace

void FileHelper::GetAllFiles(std::vector<fs::path>& files, const fs::path& dir) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
}

void FileHelper::CleanDirectory(const fs::path& dir) {
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        // remove_all takes a subdirectory with its contents, so listing the top level is enough.
        fs::remove_all(entry.path());
    }
}

void FileHelper::CopyDirectory(const fs::path& source, const fs::path& target) {
    // The closing separator keeps siblings apart: "/a/bc/" does not start with "/a/b/", though
    // "/a/bc" starts with "/a/b". weakly_canonical also accepts a target that does not exist yet.
    // Paths that differ only in the case of A to Z count as the same.
    const auto comparable = [](const fs::path& path) {
        return StringHelper::ToLower((fs::weakly_canonical(fs::absolute(path)) / "").string());
    };
    // Equal paths are refused as well, and the test comes before the one for a missing source.
    if (comparable(target).starts_with(comparable(source))) {
        throw std::invalid_argument("父目录不能拷贝到子目录！");
    }
    if (fs::exists(source)) {
        fs::create_directories(target);
        fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
}

std::string MD5Helper::FileMD5(const fs::path& path) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> digits{};
    if (MD5File(path.c_str(), digits.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), path.string());
    }
    return digits.data();
}

std::vector<std::string> NetHelper::GetAddressIPs() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot list the network interfaces");
    }
    std::vector<std::string> addresses;
    for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
        std::array<char, NI_MAXHOST> text{};
        // An interface entry may carry no address, hence the null test first. NI_NUMERICHOST asks
        // for the address in digits, not for a host name.
        if (entry->ifa_addr != nullptr && getnameinfo(entry->ifa_addr, sizeof(sockaddr_in6), text.data(), text.size(),
                                                      nullptr, 0, NI_NUMERICHOST) == 0) {
            addresses.emplace_back(text.data());
        }
    }
    freeifaddrs(interfaces);
    return addresses;
}

int ProcessHelper::Run(const std::string& exe, const std::vector<std::string>& arguments,
                       const fs::path& workingDirectory, bool waitExit) {
    std::vector<std::string> words{exe};
    words.insert(words.end(), arguments.begin(), arguments.end());
    try {
        // The file vanishes once it is closed everywhere. A child that is not waited for keeps its
        // own descriptors and can go on writing after this one is closed.
        const std::unique_ptr<FILE, int (*)(FILE*)> output(std::tmpfile(), std::fclose);
        if (!output) {
            throw std::system_error(errno, std::generic_category());
        }
        const pid_t process = Spawn(words, workingDirectory, fileno(output.get()));
        if (waitExit) {
            ExpectSuccess(process, output.get());
        }
        return process;
    } catch (const std::exception&) {
        // The outer exception names the directory and the command, and the cause stays nested
        // inside it.
        std::throw_with_nested(std::runtime_error(
            fmt::format("dir: {}, command: {}", fs::absolute(workingDirectory).string(), fmt::join(words, " "))));
    }
}

void VersionConfig::EndInit() {
    for (const auto& [name, file] : FileInfoDict) {
        // The sum goes on top of the present value: from 0, sizes of 10 and 20 give 30, and a
        // second call would give 60.
        TotalSize += file.Size;
    }
}

}  // namespace Drom
