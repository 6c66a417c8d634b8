#pragma once

#include <filesystem>
#include <functional>

namespace Testing {

/// Root may write where a folder's permissions forbid it. Run as root, this runs `body` as the user nobody, in a child
/// process that is given `folder` and whose failures fail the test; run as anyone else, it runs `body` here.
void AsAnotherUserThanRoot(const std::filesystem::path& folder, const std::function<void()>& body);

}  // namespace Testing
