/*
 * Runs a test body without root's rights by forking a child that gives them up, and turns the
 * child's exit code into a test result.
 */
#include "support/AnotherUser.h"

#include <cstdio>
#include <iostream>

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing {

void AsAnotherUserThanRoot(const std::filesystem::path& folder, const std::function<void()>& body) {
    if (geteuid() != 0) {
        body();
        return;
    }
    const passwd* nobody = getpwnam("nobody");
    ASSERT_NE(nobody, nullptr) << "there is no user nobody";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Changes a symbolic link itself, not the file it points to.
        ASSERT_EQ(lchown(entry.path().c_str(), nobody->pw_uid, nobody->pw_gid), 0) << entry.path();
    }
    ASSERT_EQ(chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid), 0) << folder;

    // Text still buffered at the fork would be printed by both processes.
    std::cout.flush();
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The user comes last, since without root the groups could no longer be changed.
        if (setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) {
            std::perror("cannot become the user nobody");
            _exit(2);
        }
        try {
            body();
        } catch (const std::exception& error) {
            ADD_FAILURE() << "threw: " << error.what();
        }
        std::cout.flush();
        std::fflush(nullptr);
        // Leaves without running the exit handlers and static destructors copied from the parent.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "it failed as the user nobody: see above";
}

}  // namespace Testing
