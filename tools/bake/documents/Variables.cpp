/*
 * Replaces the `$` references in a document's text with values. Substitute looks for each dollar
 * and hands the rest of the text to TakeReference, which cuts one reference off the front and
 * resolves it as an escaped dollar, a name or a formula. Names go through Get and Find, which
 * search this scope first and then the outer ones. Formulas go to muParser, with their variables
 * filled in by the same Get.
 */
#include "bake/documents/Variables.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include <fmt/format.h>
#include <muParser.h>

namespace Bake {
namespace {

constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
constexpr std::string_view kAxes = "xyzw";

/// The length of the name that `text` starts with, its ".x" included.
size_t NameLength(std::string_view text) {
    const size_t length = std::min(text.find_first_not_of(kNameLetters), text.size());
    const std::string_view rest = text.substr(length);
    // The axis counts only if no name letter follows it: `size.x` gives 6, but `size.xy` gives 4
    // and leaves `.xy` as plain text.
    const bool hasAxis = rest.size() >= 2 && rest[0] == '.' && kAxes.find(rest[1]) != kAxes.npos &&
                         (rest.size() == 2 || kNameLetters.find(rest[2]) == kNameLetters.npos);
    return hasAxis ? length + 2 : length;
}

/// The index of the parenthesis that closes the one `text` starts with.
size_t ClosingParenthesis(std::string_view text, const Location& where) {
    int depth = 0;
    for (size_t index = 0; index < text.size(); ++index) {
        depth += text[index] == '(';
        depth -= text[index] == ')';
        if (depth == 0) {
            return index;
        }
    }
    throw ContentError(where, fmt::format("'${}' lacks its ')'; put a formula that has commas in quotes", text));
}

}  // namespace

void Variables::Define(const std::string& name, Value value) {
    values_.insert_or_assign(name, std::move(value));
}

Value Variables::Substitute(const std::string& text, const Location& where) const {
    std::string result;
    std::string_view rest = text;
    for (size_t dollar = rest.find('$'); dollar != rest.npos; dollar = rest.find('$')) {
        // Only a text that is one whole reference keeps the value's type: `$size` can stay a list,
        // while `a$size` is spelled out as text. This has to be noted before `rest` is shortened.
        const bool startsText = dollar == 0 && rest.size() == text.size();
        result += rest.substr(0, dollar);
        rest.remove_prefix(dollar);
        const Value value = TakeReference(rest, where);

        // A text that mentions something left out is left out as a whole.
        if ((startsText && rest.empty()) || value.IsNull()) {
            return value;
        }
        result += value.Spelling();
    }
    return Value(result.append(rest), where);
}

const Value* Variables::Find(std::string_view name) const {
    if (const auto found = values_.find(name); found != values_.end()) {
        return &found->second;
    }
    return outer_ ? outer_->Find(name) : nullptr;
}

const Value& Variables::Get(std::string_view name, const Location& where) const {
    const size_t dot = name.find('.');
    const Value* value = Find(name.substr(0, dot));
    if (!value) {
        throw ContentError(where, fmt::format("unknown variable '{}'", name));
    }
    if (dot == name.npos) {
        return *value;
    }
    // For `size.y` the axis is 1. An unknown letter gives npos, which the size check below rejects
    // along with an axis past the end of the list.
    const size_t axis = kAxes.find(name.substr(dot + 1));
    if (!value->IsList() || axis >= value->AsList().size()) {
        throw ContentError(where, fmt::format("'{}' is not an entry of a list", name));
    }
    return value->AsList()[axis];
}

Value Variables::TakeReference(std::string_view& text, const Location& where) const {
    text.remove_prefix(1);
    if (text.starts_with('$')) {
        text.remove_prefix(1);
        return Value(std::string("$"), where);
    }
    if (text.starts_with('(')) {
        const size_t closing = ClosingParenthesis(text, where);
        const std::string formula(text.substr(1, closing - 1));
        text.remove_prefix(closing + 1);
        // A formula that is itself a defined name is looked up rather than calculated, so
        // `$(size)` can still be a list.
        return Find(formula) ? Get(formula, where) : Calculate(formula, where);
    }
    const std::string_view name = text.substr(0, NameLength(text));
    text.remove_prefix(name.size());
    return Get(name, where);
}

Value Variables::Calculate(const std::string& formula, const Location& where) const {
    // The formula library keeps its locale and its messages in globals.
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    try {
        mu::Parser parser;
        parser.DefineNameChars(fmt::format("{}.", kNameLetters).c_str());
        parser.DefineFun("floor", +[](double number) { return std::floor(number); });
        // fmod keeps the sign of the dividend: mod(-1, 4) is -1, not 3.
        parser.DefineFun("mod", +[](double number, double divisor) { return std::fmod(number, divisor); });
        parser.SetExpr(formula);
        // muParser can list the names a formula uses before they have values, so just these are
        // looked up. A bool counts as 1 or 0.
        const mu::varmap_type used = parser.GetUsedVar();
        for (const auto& [name, unset] : used) {
            const Value& value = Get(name, where);
            parser.DefineConst(name, value.IsBool() ? value.AsBool() : value.AsNumber());
        }
        const double result = parser.Eval();
        // Floating-point arithmetic may yield infinity or NaN without a parser error, for example
        // when dividing by zero.
        if (!std::isfinite(result)) {
            throw ContentError(where, fmt::format("'{}' has no finite result", formula));
        }
        return Value(result, where);
    } catch (const mu::ParserError& error) {
        throw ContentError(where, fmt::format("cannot calculate '{}': {}", formula, error.GetMsg()));
    }
}

}  // namespace Bake
