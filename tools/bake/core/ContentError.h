#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// A place in the content folder. Cheap to copy: every value read from a file carries one.
class Location {
public:
    Location() = default;

    /// `file` is relative to the content folder. Lines count from 1; 0 stands for the file as a whole.
    explicit Location(std::string file, int line = 0);

    const std::string& File() const;
    int Line() const { return line_; }

    /// Another line of the same file.
    Location AtLine(int otherLine) const;

    /// "screens/UIHome.yaml:12"
    std::string ToString() const;

private:
    std::shared_ptr<const std::string> file_;
    int line_ = 0;
};

/// A mistake in the content, worded for the designer who made it: "file:line: reason".
class ContentError : public std::runtime_error {
public:
    ContentError(const Location& where, std::string_view reason);

    /// The same error with a line that says how the bake got there.
    ContentError WithNote(const Location& where, std::string_view note) const;

    /// Throws them all as one error.
    static void ThrowIfAny(const std::vector<ContentError>& errors);

private:
    explicit ContentError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Bake
