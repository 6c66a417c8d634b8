#pragma once

#include <charconv>
#include <filesystem>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Pilot {

/// The words of one command, taken from the left. A word that is missing or of the wrong kind throws.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return rest_.empty(); }

    /// `what` names the argument in the message.
    std::string Word(std::string_view what);

    template <class T = int>
    T Number(std::string_view what) {
        const std::string word = Word(what);
        T number{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        if (error != std::errc() || end != word.data() + word.size()) {
            throw std::runtime_error("expected a number for " + std::string(what) + ", found \"" + word + '"');
        }
        return number;
    }

    /// A number that is not negative.
    int Count(std::string_view what);
    int CountOr(int fallback, std::string_view what) { return IsEmpty() ? fallback : Count(what); }

    /// All that is left, blanks included.
    std::string Rest();

    /// Throws when words are left.
    void End() const;

private:
    std::string_view rest_;
};

class Flight;

/// Runs the script a line at a time. A failure is thrown with the file and the line in front of its reason.
void RunScript(Flight& flight, const std::filesystem::path& file);
/// Includes are relative to the folder of `name`.
void RunScript(Flight& flight, std::istream& lines, const std::filesystem::path& name, int includeDepth = 0);

}  // namespace Pilot
