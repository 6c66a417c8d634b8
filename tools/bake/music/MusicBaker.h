#pragma once

#include "bake/core/Baker.h"

namespace Bake {

/// Plays each "music/<name>.abc" into the clip "Music/<name>": Ogg Vorbis that loops without a seam, all equally loud.
class MusicBaker final : public Baker {
public:
    std::string Name() const override { return "music"; }
    std::vector<Job> Plan(const ContentFolder& content) override;
};

}  // namespace Bake
