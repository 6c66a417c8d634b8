#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bake/core/Workbench.h"

namespace Bake {

/// A unit of work that is skipped while the files it read last time are unchanged.
/// Jobs run side by side on several threads: they share nothing, and leave the engine alone.
struct Job {
    std::string name;  ///< Unique within its baker; usually the file it bakes.
    std::function<void(Workbench&)> run;
};

/// Every asset of the bake by its path.
using Catalogue = std::map<std::string, Asset, std::less<>>;

/// Turns one kind of content into assets. Each lives in a folder of its own and is listed in Bakers.cpp.
/// Every function reports a mistake in the content by throwing ContentError.
class Baker {
public:
    virtual ~Baker() = default;

    /// The baker's folder below tools/bake. Its jobs run again when a source file in there changes.
    virtual std::string Name() const = 0;

    /// Runs on every bake, so it should only list files and leave the reading to the jobs.
    virtual std::vector<Job> Plan(const ContentFolder& content) = 0;

    /// Runs on every bake, on the main thread, with a renderless engine started on the new bundles and all of the
    /// game's components registered. The bundles are published only when no baker objects.
    virtual void Check(const ContentFolder& /*content*/, const Catalogue& /*catalogue*/) {}

protected:
    /// One job for each of the files.
    static std::vector<Job> JobPerFile(const std::vector<std::string>& files,
                                       const std::function<void(Workbench&, const std::string& file)>& bake);
};

}  // namespace Bake
