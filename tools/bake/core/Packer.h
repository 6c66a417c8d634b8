#pragma once

#include <filesystem>

#include "bake/core/Baker.h"

namespace Bake {

/// Writes the bundles of the catalogue and their manifest into `folder`, and removes every other bundle from it.
/// A file whose bytes would not change is left alone. Throws ContentError when bundles need each other.
void PackBundles(const Catalogue& catalogue, const std::filesystem::path& folder);

/// Makes the bundles in `to` the same as those in `from`, the manifest last. Other files in `to` are left alone.
void CopyBundles(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace Bake
