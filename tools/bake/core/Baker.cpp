/*
 * Turns a list of files into jobs that each carry their own copy of the function and the file
 * name, because they run after this call has returned.
 */
#include "bake/core/Baker.h"

namespace Bake {

std::vector<Job> Baker::JobPerFile(const std::vector<std::string>& files,
                                   const std::function<void(Workbench&, const std::string&)>& bake) {
    std::vector<Job> jobs;
    for (const std::string& file : files) {
        jobs.push_back({file, [bake, file](Workbench& bench) { bake(bench, file); }});
    }
    return jobs;
}

}  // namespace Bake
