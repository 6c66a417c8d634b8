#pragma once

#include <map>
#include <string>
#include <string_view>

#include "bake/core/Value.h"

namespace Bake {

/// The names that `$` stands for at one place of a document: constants, a piece's parameters, a repeat's counters.
class Variables {
public:
    /// Names that are not defined here are looked up in `outer`, which must outlive this object.
    explicit Variables(const Variables* outer = nullptr) : outer_(outer) {}

    void Define(const std::string& name, Value value);
    bool Defines(std::string_view name) const { return values_.contains(name); }

    /// Replaces `$name` and `$(arithmetic)` in a text; `$$` is a dollar sign. A text that is nothing but one of
    /// these becomes the value itself, which may be a number, a list or a map.
    Value Substitute(const std::string& text, const Location& where) const;

private:
    const Value* Find(std::string_view name) const;

    /// `size.x`, `size.y`, `size.z` and `size.w` are the entries of the list `size`.
    const Value& Get(std::string_view name, const Location& where) const;

    /// Evaluates the `$...` at the start of `text`, and removes it from there.
    Value TakeReference(std::string_view& text, const Location& where) const;
    Value Calculate(const std::string& formula, const Location& where) const;

    const Variables* outer_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace Bake
