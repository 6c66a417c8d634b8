/*
 * Turns the headings of a YAML file into documents by expanding the shorthand in their bodies.
 * Learn first gathers constants and pieces, from the kits and then from the file itself; Documents
 * then expands each remaining heading. Expand recurses through maps and lists, and a map with
 * `use` goes on to ApplyPieces and ExpandPiece, which expand the piece's body by the same route.
 * Pieces are held as pointers into what ReadYaml returned, so those values must outlive the
 * composer.
 */
#include "bake/documents/Composer.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/documents/Overrides.h"

namespace Bake {
namespace {

constexpr std::string_view kPieceHeading = "piece ";
constexpr std::string_view kConstantsHeading = "let";
constexpr int kMostRepeats = 10000;

bool IsKit(const std::string& file) {
    return file.starts_with("kit/") || file.find("/kit/") != file.npos;
}

// False, zero and null fail. Anything else holds, even an empty text or list.
bool Holds(const Value& condition) {
    if (condition.IsBool()) {
        return condition.AsBool();
    }
    return condition.IsNumber() ? condition.AsNumber() != 0 : !condition.IsNull();
}

Value::List OneOrMany(const Value& value) {
    return value.IsList() ? value.AsList() : Value::List{value};
}

/// A number repeats over 0, 1, 2, ...
Value::List RepeatedItems(const Value& repeat) {
    if (repeat.IsList()) {
        return repeat.AsList();
    }
    if (repeat.AsInt() < 0 || repeat.AsInt() > kMostRepeats) {
        repeat.Fail(fmt::format("cannot repeat {} times", repeat.AsInt()));
    }
    Value::List items;
    for (int index = 0; index < repeat.AsInt(); ++index) {
        items.emplace_back(static_cast<double>(index), repeat.Where());
    }
    return items;
}

/// Lets a parameter that holds a list of objects stand among other children.
void Flatten(const Value& children, Value::List& flat) {
    for (const Value& child : children.AsList()) {
        if (child.IsList()) {
            Flatten(child, flat);
        } else if (!child.IsNull()) {
            flat.push_back(child);
        }
    }
}

}  // namespace

std::vector<Document> Composer::Compose(Workbench& bench, const std::string& file) {
    Composer composer;
    for (const std::string& other : bench.List("", ".yaml")) {
        // Documents learns the file itself, so a kit that is being composed must be skipped here
        // or its pieces would count as duplicates.
        if (IsKit(other) && other != file) {
            composer.Learn(bench.ReadYaml(other));
        }
    }
    return composer.Documents(bench.ReadYaml(file));
}

std::vector<Document> Composer::ComposeAlone(Workbench& bench, const std::string& file) {
    return Composer().Documents(bench.ReadYaml(file));
}

std::vector<Document> Composer::Documents(const Value& file) {
    if (file.IsNull()) {
        return {};
    }
    // Done before any body is expanded, so a document may use a piece that is written further
    // down.
    Learn(file);

    std::vector<Document> documents;
    for (const auto& [heading, body] : file.AsMap()) {
        if (heading == kConstantsHeading || heading.starts_with(kPieceHeading)) {
            continue;
        }
        const size_t blank = heading.find(' ');
        if (blank == heading.npos) {
            body.Fail(fmt::format("expected 'let', 'piece NAME' or a kind and a path, found '{}'", heading));
        }
        // AsMap rejects a body that is no longer a map, such as one whose `if` failed.
        Value expanded(Expand(body, constants_).AsMap(), body.Where());
        // The first blank divides the heading: "screen Menu/Main" has the kind "screen" and the
        // path "Menu/Main".
        documents.push_back({heading.substr(0, blank), heading.substr(blank + 1), std::move(expanded)});
    }
    return documents;
}

void Composer::Learn(const Value& file) {
    if (file.IsNull()) {
        return;
    }
    for (const auto& [heading, body] : file.AsMap()) {
        if (heading == kConstantsHeading) {
            LearnConstants(body);
        } else if (heading.starts_with(kPieceHeading)) {
            // The body is stored unexpanded, because its parameters have values only at each use.
            const auto [piece, isNew] = pieces_.try_emplace(heading.substr(kPieceHeading.size()), &body);
            if (!isNew) {
                body.Fail(fmt::format("duplicate {}; the other is at {}", heading, piece->second->Where().ToString()));
            }
        }
    }
}

void Composer::LearnConstants(const Value& definitions) {
    for (const auto& [name, value] : definitions.AsMap()) {
        if (constants_.Defines(name)) {
            value.Fail(fmt::format("duplicate constant '{}'", name));
        }
        // Expanded at once, so a constant may build on those defined before it.
        constants_.Define(name, Expand(value, constants_));
    }
}

Value Composer::Expand(const Value& value, const Variables& variables) {
    if (value.IsText()) {
        return variables.Substitute(value.AsText(), value.Where());
    }
    if (value.IsMap()) {
        return ExpandMap(value, variables);
    }
    if (!value.IsList()) {
        return value;
    }
    Value::List list;
    for (const Value& entry : value.AsList()) {
        ExpandEntry(entry, variables, list);
    }
    return Value(std::move(list), value.Where());
}

Value Composer::ExpandMap(const Value& map, const Variables& variables) {
    // Judged before the other members, so that nothing in a dropped map is expanded or can raise
    // an error.
    if (const Value* condition = map.Find("if"); condition && !Holds(Expand(*condition, variables))) {
        return Value({}, map.Where());
    }

    Value members(Value::Map{}, map.Where());
    for (const auto& [key, value] : map.AsMap()) {
        Value expanded = Expand(value, variables);
        // A member that expands to null is left out, but a null written by hand stays, since
        // Override gives it a meaning of its own.
        const bool isLeftOut = expanded.IsNull() && !value.IsNull();
        if (isLeftOut) {
            continue;
        }
        // A parameter that holds a list leaves a list within the list: [a, [b, null], c] becomes
        // [a, b, c].
        if (key == "children" && expanded.IsList()) {
            Value::List flat;
            Flatten(expanded, flat);
            expanded = Value(std::move(flat), value.Where());
        }
        // Keys may hold variables too. If two keys expand to the same text, the later value takes
        // the place of the earlier.
        members.Set(variables.Substitute(key, value.Where()).Spelling(), std::move(expanded));
    }
    members.Take("if");
    const std::optional<Value> use = members.Take("use");
    return use && !use->IsNull() ? ApplyPieces(*use, std::move(members)) : members;
}

void Composer::ExpandEntry(const Value& entry, const Variables& variables, Value::List& list) {
    if (entry.IsMap() && entry.Find("repeat")) {
        ExpandRepeat(entry, variables, list);
        return;
    }
    Value expanded = Expand(entry, variables);
    // A map turns null when its `if` fails or a piece it uses is null, and then it leaves no gap.
    // A null from any other entry keeps its place.
    const bool conditionFailed = entry.IsMap() && expanded.IsNull();
    if (!conditionFailed) {
        list.push_back(std::move(expanded));
    }
}

// Takes a copy of the entry, because `repeat` and `as` are removed from it. Without `repeat`,
// ExpandEntry treats the rest as an ordinary entry; an `if` is still in there and is judged anew
// in each round.
void Composer::ExpandRepeat(Value entry, const Variables& variables, Value::List& list) {
    const Value::List items = RepeatedItems(Expand(*entry.Take("repeat"), variables));
    const std::optional<Value> alias = entry.Take("as");
    for (size_t index = 0; index < items.size(); ++index) {
        // Each round has its own scope on top of the caller's. With `repeat: [a, b]` and `as:
        // letter`, the first round has i = 0, n = 1, letter = a, and the second i = 1, n = 2,
        // letter = b.
        Variables round(&variables);
        round.Define("i", Value(static_cast<double>(index), entry.Where()));
        round.Define("n", Value(static_cast<double>(index + 1), entry.Where()));
        round.Define(alias ? alias->AsText() : "item", items[index]);
        if (items[index].IsMap()) {
            for (const auto& [name, value] : items[index].AsMap()) {
                round.Define(name, value);
            }
        }
        ExpandEntry(entry, round, list);
    }
}

// Layers the pieces in the order of `use`, so a later piece overrides an earlier one and the
// caller's own members override them all.
Value Composer::ApplyPieces(const Value& use, Value members) {
    Value result(Value::Map{}, members.Where());
    std::vector<std::string> parameters;
    for (const Value& name : OneOrMany(use)) {
        const Value piece = ExpandPiece(name, members, parameters);
        // One null piece makes the whole result null, which lets an `if` at the top of a piece
        // drop the object that uses it.
        if (piece.IsNull()) {
            return piece;
        }
        Override(result, piece);
    }
    // Arguments have done their work and must not end up as members of the object. They go only
    // now, so that several pieces can share a parameter.
    for (const std::string& parameter : parameters) {
        members.Take(parameter);
    }
    Override(result, members);
    return result;
}

Value Composer::ExpandPiece(const Value& name, const Value& members, std::vector<std::string>& parameters) {
    const auto piece = pieces_.find(name.AsText());
    if (piece == pieces_.end()) {
        name.Fail(fmt::format("unknown piece '{}'", name.AsText()));
    }
    // Catches longer circles too, such as A using B using A. The caller's members were expanded
    // before this point, so a piece may still be given another use of itself as an argument.
    if (std::ranges::count(piecesInUse_, piece->first) > 0) {
        name.Fail(fmt::format("piece '{}' uses itself", piece->first));
    }

    piecesInUse_.push_back(piece->first);
    try {
        // A copy, since `params` is taken out and the stored piece is needed for later uses.
        Value body = *piece->second;
        // A piece sees the constants and its own parameters, but not the variables around its use.
        Variables arguments(&constants_);
        const Value declared = body.Take("params").value_or(Value(Value::Map{}, body.Where()));
        for (const auto& [parameter, fallback] : declared.AsMap()) {
            const Value* given = members.Find(parameter);
            const bool isGiven = given && !given->IsNull();
            if (!isGiven && fallback.IsText() && fallback.AsText() == "required") {
                fallback.Fail(fmt::format("piece '{}' needs a value for '{}'", piece->first, parameter));
            }
            // A given value was already expanded by the caller. A fallback is expanded here and
            // may refer to the parameters declared before it; a null argument counts as not given.
            arguments.Define(parameter, isGiven ? *given : Expand(fallback, arguments));
            parameters.push_back(parameter);
        }
        Value expanded = Expand(body, arguments);
        piecesInUse_.pop_back();
        return expanded;
    } catch (const ContentError& error) {
        // Nested pieces each add their note on the way out, so the error names the whole chain of
        // uses.
        throw error.WithNote(name.Where(), fmt::format("in this use of '{}'", piece->first));
    }
}

}  // namespace Bake
