#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/core/Workbench.h"
#include "bake/documents/Variables.h"

namespace Bake {

/// One asset as written in a YAML file, under the heading "KIND PATH".
struct Document {
    std::string kind;  ///< "screen", "scene", "template", "material", ...
    std::string path;
    Value body;  ///< Plain data: nothing is left of pieces, variables, repeats and conditions.
};

/// Expands the shorthand of content files, which docs/content.md describes: `let`, `piece`, `use`, `repeat`, `if`.
class Composer {
public:
    /// The documents of one file, which may use its own pieces and constants and those of every "kit" folder.
    static std::vector<Document> Compose(Workbench& bench, const std::string& file);

    /// The same for a file that stands alone, so that its job does not depend on the kits.
    static std::vector<Document> ComposeAlone(Workbench& bench, const std::string& file);

private:
    Composer() = default;

    std::vector<Document> Documents(const Value& file);

    void Learn(const Value& file);
    void LearnConstants(const Value& definitions);

    Value Expand(const Value& value, const Variables& variables);
    Value ExpandMap(const Value& map, const Variables& variables);
    void ExpandEntry(const Value& entry, const Variables& variables, Value::List& list);
    void ExpandRepeat(Value entry, const Variables& variables, Value::List& list);

    /// The pieces named by `use`, with the other members of the map as their arguments or laid over them.
    Value ApplyPieces(const Value& use, Value members);
    Value ExpandPiece(const Value& name, const Value& members, std::vector<std::string>& parameters);

    std::map<std::string, const Value*> pieces_;
    Variables constants_;
    std::vector<std::string> piecesInUse_;
};

}  // namespace Bake
