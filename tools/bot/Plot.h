#pragma once

#include <span>
#include <string>

#include "bot/Career.h"

namespace Bot {

/// An SVG picture of the levels won and the team's fight power over the days, with a line for each career.
std::string PlotCareers(std::span<const Career> careers);

}  // namespace Bot
