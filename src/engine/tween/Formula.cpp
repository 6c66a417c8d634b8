/*
 * Wraps a muParser parser whose variables live in a map that the parser points into. The
 * constructor evaluates once, which reports syntax errors and collects the parameter names; later
 * calls change the numbers in the map and evaluate again.
 */
#include "engine/tween/Formula.h"

#include <map>

#include <fmt/format.h>
#include <muParser.h>

namespace Engine {
namespace {

using ParameterValues = std::map<std::string, double, std::less<>>;

/// Letters, digits and every byte of a multi-byte UTF-8 character.
std::string NameCharacters() {
    std::string characters = "0123456789_abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        characters += static_cast<char>(byte);
    }
    return characters;
}

// The parser calls this for a name it does not know. The new entry starts at 0, and its address
// stays valid because a map does not move its nodes.
double* DeclareParameter(const char* name, void* values) {
    return &(*static_cast<ParameterValues*>(values))[name];
}

}  // namespace

struct Formula::Parsed {
    ParameterValues values;  ///< The parser points into it.
    mu::Parser parser;
};

Formula::Formula(std::string_view text) : parsed_(std::make_unique<Parsed>()) {
    mu::Parser& parser = parsed_->parser;
    try {
        parser.DefineNameChars(NameCharacters().c_str());
        parser.SetVarFactory(DeclareParameter, &parsed_->values);
        parser.SetExpr(std::string(text));
        // The text is only read by the first evaluation.
        parser.Eval();
    } catch (const mu::ParserError& error) {
        throw FormulaError(fmt::format("formula \"{}\": {}", text, error.GetMsg()));
    }

    // A text such as "1, 2" parses without error but yields two results.
    if (parser.GetNumResults() != 1) {
        throw FormulaError(fmt::format("formula \"{}\": expected one value, found a list", text));
    }
}

Formula::~Formula() = default;
Formula::Formula(Formula&&) noexcept = default;
Formula& Formula::operator=(Formula&&) noexcept = default;

std::vector<std::string> Formula::Parameters() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : parsed_->values) {
        names.push_back(name);
    }
    return names;
}

void Formula::Set(std::string_view parameter, double value) {
    // A plain `[]` would add names that the parser never reads.
    if (const auto found = parsed_->values.find(parameter); found != parsed_->values.end()) {
        found->second = value;
    }
}

void Formula::ClearParameters() {
    for (auto& [name, value] : parsed_->values) {
        // Zeroed in place, since erasing entries would leave the parser with dangling pointers.
        value = 0;
    }
}

double Formula::Evaluate() const {
    return parsed_->parser.Eval();
}

}  // namespace Engine
