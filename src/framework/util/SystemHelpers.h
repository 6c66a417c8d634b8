#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// Small services of the operating system.
namespace Drom {

namespace FileHelper {

/// Adds every file below `dir` to `files`.
void GetAllFiles(std::vector<std::filesystem::path>& files, const std::filesystem::path& dir);
/// Deletes everything in `dir`, but not `dir`.
void CleanDirectory(const std::filesystem::path& dir);
/// Overwrites; does nothing when `source` is missing, and throws when `target` lies inside it.
void CopyDirectory(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace FileHelper

namespace MD5Helper {

/// 32 lower-case hex digits.
std::string FileMD5(const std::filesystem::path& path);

}  // namespace MD5Helper

namespace NetHelper {

std::vector<std::string> GetAddressIPs();

}  // namespace NetHelper

namespace ProcessHelper {

/// Starts a program, without a shell, and gives its process id. With `waitExit` an exit code other than 0 throws with
/// what the program wrote.
int Run(const std::string& exe, const std::vector<std::string>& arguments,
        const std::filesystem::path& workingDirectory = ".", bool waitExit = false);

}  // namespace ProcessHelper

struct FileVersionInfo {
    std::string File;
    std::string MD5;
    int64_t Size = 0;
};

/// The files of one version of the content.
struct VersionConfig {
    int Version = 0;
    int64_t TotalSize = 0;
    std::map<std::string, FileVersionInfo> FileInfoDict;

    /// Adds the files' sizes to `TotalSize`.
    void EndInit();
};

}  // namespace Drom
