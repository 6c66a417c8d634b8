#pragma once

#include <span>
#include <string>

#include "bot/Career.h"

namespace Bot {

/// An SVG picture of the levels won, the longest wait for a win, the team's fight power and the gold left unspent over
/// the days, with a line for each career.
std::string PlotCareers(std::span<const Career> careers);

}  // namespace Bot
