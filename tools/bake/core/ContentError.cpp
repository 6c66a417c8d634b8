/*
 * Words mistakes in the content from a place and a reason. An error keeps nothing but its finished
 * text, so notes and merged errors are built from the text of earlier ones.
 */
#include "bake/core/ContentError.h"

#include <fmt/format.h>

namespace Bake {

Location::Location(std::string file, int line) : file_(std::make_shared<std::string>(std::move(file))), line_(line) {}

const std::string& Location::File() const {
    // A default-made Location holds no file name.
    static const std::string kUnknown = "content";
    return file_ ? *file_ : kUnknown;
}

Location Location::AtLine(int otherLine) const {
    Location other = *this;
    other.line_ = otherLine;
    return other;
}

std::string Location::ToString() const {
    return line_ > 0 ? fmt::format("{}:{}", File(), line_) : File();
}

ContentError::ContentError(const Location& where, std::string_view reason)
    : ContentError(fmt::format("{}: {}", where.ToString(), reason)) {}

ContentError ContentError::WithNote(const Location& where, std::string_view note) const {
    return ContentError(fmt::format("{}\n    {}: {}", what(), where.ToString(), note));
}

void ContentError::ThrowIfAny(const std::vector<ContentError>& errors) {
    // The views point into the errors, which outlive the join.
    std::vector<std::string_view> messages;
    for (const ContentError& error : errors) {
        messages.emplace_back(error.what());
    }
    if (!messages.empty()) {
        throw ContentError(fmt::format("{}", fmt::join(messages, "\n")));
    }
}

}  // namespace Bake
