/*
 * Composes one-line YAML documents against a shared kit and compares the result as JSON text, so
 * the order of keys counts as well as their values.
 */
#include <nlohmann/json.hpp>

#include "BakeFixture.h"
#include "bake/documents/Composer.h"

namespace {

using Composer = Testing::BakeFixture;

// The default of half is worked out from width, 100 / 2 = 50. An icon left at null drops both the
// sprite key and the icon child from the result.
constexpr auto kKit = R"(
let: {gap: 10, size: [3, 4]}
piece bold: {weight: 9, color: red}
piece button:
  params: {text: required, width: 100, half: $(width / 2), icon: null, children: []}
  Image: {sprite: Sprites/$icon, half: $half}
  children:
    - {name: label, Text: {use: bold, text: $text}}
    - {if: $icon, name: icon}
    - $children
piece panel:
  children: [{name: row, children: [{name: cell, a: 1}]}]
)";

TEST_F(Composer, ExpandsTheShorthand) {
    // In the first case 10 * 4 gives x40y, $$ stands for one dollar sign and the quoted 7 stays
    // text. In the last, i runs over 0, 1, 2 and n over 1, 2, 3; skipping i = 1 leaves 1 and 3. An
    // edit whose name matches nothing, such as bone, is passed on.
    const std::pair<const char*, const char*> cases[] = {
        {"{a: $gap, b: x$(gap * size.y)y, c: $size, d: $$5, e: '7'}",
         R"({"a":10,"b":"x40y","c":[3,4],"d":"$5","e":"7"})"},
        {"{use: button, text: Go, key: ok}",
         R"({"Image":{"half":50},"children":[{"name":"label","Text":{"weight":9,"color":"red","text":"Go"}}],"key":"ok"})"},
        {"{use: button, text: 1, icon: egg, children: [{name: more}], without: [Image], edit: {label: {Text: 0}}}",
         R"({"children":[{"name":"label","Text":0},{"name":"icon"},{"name":"more"}]})"},
        {"{use: panel, children: [{name: row, b: 2}, {name: foot}], edit: {cell: {a: 3}, bone: {c: 4}}}",
         R"({"children":[{"name":"row","children":[{"name":"cell","a":3}],"b":2},{"name":"foot"}],"edit":{"bone":{"c":4}}})"},
        {"{list: [{repeat: 3, if: $(i != 1), n: $n}, {repeat: [{x: a}], key$x: $i}]}",
         R"({"list":[{"n":1},{"n":3},{"keya":0}]})"},
    };
    Write("screens/kit/kit.yaml", kKit);
    for (const auto& [yaml, json] : cases) {
        Write("screens/a.yaml", std::string("data A: ") + yaml);
        const Bake::ContentFolder content(Content());
        Bake::Workbench bench(content);
        EXPECT_EQ(Bake::Composer::Compose(bench, "screens/a.yaml").at(0).body.ToJson().dump(), json) << yaml;
    }
}

}  // namespace
