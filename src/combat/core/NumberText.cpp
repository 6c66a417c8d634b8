/*
 * Turns configuration texts into numbers. The strict, the percent and the fallback readers share
 * one parser, which takes a text whole or not at all.
 */
#include "combat/core/NumberText.h"

#include <charconv>

#include <fmt/format.h>

namespace Fraymo {

std::optional<double> TryParseNumber(std::string_view text) {
    // For a blank text the search gives `npos`, which the minimum turns into the full length.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    // When nothing is left, `npos` + 1 wraps to 0 and the text stays empty, which then fails to
    // parse.
    text = text.substr(0, text.find_last_not_of(' ') + 1);

    double number = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, number);
    // Leftover characters, as in "35%", make it no number; `from_chars` also accepts "inf" and
    // "nan", which the finite check turns away.
    return error == std::errc() && rest == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

double ParseNumber(std::string_view text) {
    const std::optional<double> number = TryParseNumber(text);
    if (!number) {
        throw std::invalid_argument(fmt::format("expected a number, found \"{}\"", text));
    }
    return *number;
}

std::string WithoutPercentSigns(std::string text) {
    std::erase(text, '%');
    return text;
}

float ParsePercent(const std::string& text) {
    return static_cast<float>(ParseNumber(WithoutPercentSigns(text)));
}

std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> pieces;
    // The `<=` keeps the empty piece after a trailing comma: "1," gives "1" and "".
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        const size_t comma = std::min(text.find(',', start), text.size());
        pieces.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return pieces;
}

float NumberOr(std::string_view text, float fallback) {
    return static_cast<float>(TryParseNumber(text).value_or(fallback));
}

}  // namespace Fraymo
