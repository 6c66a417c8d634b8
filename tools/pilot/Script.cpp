/*
 * Runs scripts a line at a time, handing each command a cursor that gives out the arguments from
 * left to right. An include enters the same loop one level deeper, and a failure gains the file,
 * number and text of the line at each level it passes, the outermost in front. The cursor only
 * views its line, so the line must outlive it.
 */
#include "pilot/Script.h"

#include <fstream>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "pilot/Commands.h"

namespace Pilot {
namespace {

constexpr std::string_view kBlanks = " \t\r";
// The first script has depth 0, so 32 nested includes run and the next one throws, before a script
// that includes itself can exhaust the stack.
constexpr int kDeepestInclude = 32;

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

void RunFile(Flight& flight, const std::filesystem::path& file, int includeDepth) {
    if (includeDepth > kDeepestInclude) {
        throw std::runtime_error("the scripts include each other without end");
    }
    std::ifstream lines(file);
    // On some platforms a folder opens as a stream and fails only when read, which would pass for
    // an empty script.
    if (!lines || std::filesystem::is_directory(file)) {
        throw std::runtime_error(fmt::format("cannot read the script {}", file.string()));
    }
    RunScript(flight, lines, file, includeDepth);
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest_(Trim(line)) {}

std::string Arguments::Word(std::string_view what) {
    if (IsEmpty()) {
        throw std::runtime_error(fmt::format("expected {}", what));
    }
    const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
    // Trimming here keeps `rest_` free of leading blanks, so that `IsEmpty` means that no words
    // are left.
    rest_ = Trim(rest_.substr(word.size()));
    return std::string(word);
}

int Arguments::Count(std::string_view what) {
    const int count = Number(what);
    if (count < 0) {
        throw std::runtime_error(fmt::format("{} cannot be negative", what));
    }
    return count;
}

std::string Arguments::Rest() {
    return std::string(std::exchange(rest_, {}));
}

void Arguments::End() const {
    if (!IsEmpty()) {
        throw std::runtime_error(fmt::format("unexpected \"{}\"", rest_));
    }
}

void RunScript(Flight& flight, const std::filesystem::path& file) {
    RunFile(flight, file, 0);
}

void RunScript(Flight& flight, std::istream& lines, const std::filesystem::path& name, int includeDepth) {
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        Arguments arguments(line);
        if (arguments.IsEmpty() || Trim(line).starts_with('#')) {
            continue;
        }
        try {
            if (const std::string command = arguments.Word("a command"); command == "include") {
                // Standard input goes by a bare name with no parent folder, so its includes start
                // from the working directory.
                RunFile(flight, name.parent_path() / arguments.Rest(), includeDepth + 1);
            } else {
                RunCommand(flight, command, arguments);
            }
        } catch (const std::exception& failure) {
            throw std::runtime_error(
                fmt::format("{}:{}: {}: {}", name.string(), number, Trim(line), Engine::Log::Describe(failure)));
        }
    }
}

}  // namespace Pilot
