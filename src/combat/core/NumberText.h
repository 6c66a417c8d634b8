#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/core/Rounding.h"

// The numbers that skills and statuses keep in texts.

namespace Fraymo {

/// A finite decimal number, with or without blanks around it.
std::optional<double> TryParseNumber(std::string_view text);

/// Throws when it is none.
double ParseNumber(std::string_view text);

std::string WithoutPercentSigns(std::string text);

/// "35%" is 35. Throws when it is no number.
float ParsePercent(const std::string& text);

/// The pieces between commas; none for an empty text.
std::vector<std::string_view> SplitAtCommas(std::string_view text);

/// Reads "0.5,3" into `fields`. With another number of pieces they keep their values and the result is false.
/// Throws when a piece is no number.
template <class... Number>
bool ReadExtendParams(std::string_view text, Number&... fields) {
    const std::vector<std::string_view> pieces = SplitAtCommas(text);
    if (pieces.size() != sizeof...(fields)) {
        return false;
    }

    auto piece = pieces.begin();
    const auto read = [&]<class T>(T& field) {
        const double number = ParseNumber(*piece++);
        field = static_cast<T>(std::is_integral_v<T> ? ToInt(number) : number);
    };
    (read(fields), ...);
    return true;
}

/// The whole text as one number, or `fallback`.
float NumberOr(std::string_view text, float fallback);

}  // namespace Fraymo
