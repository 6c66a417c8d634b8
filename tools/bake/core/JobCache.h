#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bake/core/Workbench.h"

namespace Bake {

/// What one job read and made.
struct JobRecord {
    uint64_t code = 0;  ///< Fingerprint of the baker's sources.
    JobInputs inputs;
    std::vector<Asset> assets;
};

/// The records of earlier bakes, one file a job. Different jobs may use it at the same time.
class JobCache {
public:
    explicit JobCache(std::filesystem::path folder);

    /// Nothing when the job never ran or its record is damaged.
    std::optional<JobRecord> Load(const std::string& job) const;
    void Store(const std::string& job, const JobRecord& record) const;

    /// Forgets every job but these.
    void KeepOnly(const std::vector<std::string>& jobs) const;

private:
    std::filesystem::path FileOf(const std::string& job) const;

    std::filesystem::path folder_;
};

}  // namespace Bake
