#pragma once

#include <span>
#include <string>
#include <vector>

#include "bot/Career.h"

namespace Bot {

struct Verdict {
    std::string aim;
    std::string measured;
    bool met = false;
};

/// Holds the careers against what the design data is tuned for; every one of them must meet an aim. With
/// `firstDayOnly` it leaves out the aims that take longer.
std::vector<Verdict> CheckAims(std::span<const Career> careers, bool firstDayOnly);

}  // namespace Bot
