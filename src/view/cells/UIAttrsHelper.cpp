/*
 * Lays out a hero's attributes as rows of a list, attack and health ahead of the others. The
 * functions pass an index along: each row written takes the next position, and what lies beyond
 * the last one is hidden. Rows are thus recycled between calls and not destroyed.
 */
#include "view/cells/UIAttrsHelper.h"

#include <algorithm>

#include "config/Language.h"
#include "config/Lookups.h"
#include "engine/ui/Widgets.h"
#include "view/cells/UITextHelper.h"

namespace Kivo::UIAttrsHelper {
namespace {

using cfg::attributes::AttributesType;

constexpr std::array kBaseTypes{AttributesType::atk, AttributesType::hp};
// `SetAttrs` leaves these out, so they take up no position.
constexpr std::array kUnlistedTypes{AttributesType::critDa, AttributesType::daReduce};

bool IsAmong(int id, std::span<const AttributesType> types) {
    return std::ranges::count(types, static_cast<AttributesType>(id)) > 0;
}

}  // namespace

int SetBaseAttrs(const Handle<GameObject>& viewList, const Handle<GameObject>& viewItem,
                 const Infos::AttributeMap& attrs, int index) {
    for (const auto& [id, attr] : attrs) {
        // The order is that of the map, not of `kBaseTypes`.
        if (IsAmong(id, kBaseTypes)) {
            SetAttr(GetItemGo(viewList, viewItem, index++), attr);
        }
    }
    return index;
}

int SetAttrs(const Handle<GameObject>& viewList, const Handle<GameObject>& viewItem, const Infos::AttributeMap& attrs,
             int index) {
    index = SetBaseAttrs(viewList, viewItem, attrs, index);
    for (const auto& [id, attr] : attrs) {
        if (!IsAmong(id, kBaseTypes) && !IsAmong(id, kUnlistedTypes)) {
            SetAttr(GetItemGo(viewList, viewItem, index++), attr);
        }
    }
    // With five children and attack, health, critical damage and one more attribute from index 0,
    // positions 0 to 2 are filled and 3 and 4 hidden. The result is 5, as hidden children count
    // too.
    HideFrom(*viewList, index);
    return viewList->ChildCount();
}

Handle<GameObject> GetItemGo(const Handle<GameObject>& itemList, const Handle<GameObject>& viewItem, int index) {
    // `index` may be at most the child count, because a copy goes on the end whatever the index
    // was.
    const Handle<GameObject> item =
        index < itemList->ChildCount() ? itemList->Child(index) : Engine::Instantiate(*viewItem, itemList);
    // A recycled item may have been hidden by `HideFrom` or by an attribute without a row.
    item->SetActive(true);
    return item;
}

void HideFrom(const GameObject& itemList, int index) {
    for (; index < itemList.ChildCount(); ++index) {
        itemList.Child(index)->SetActive(false);
    }
}

void SetAttr(const Handle<GameObject>& item, const Infos::Attribute& attr) {
    const auto row = AttributesConfigUtility::GetConfigByType(attr.Id);
    if (!row) {
        Log::Warning("attribute config not found: {}", attr.Id);
        // The hidden item still uses up its index, so the next attribute goes after it.
        item->SetActive(false);
        return;
    }

    const Engine::ReferenceCollector& keys = Engine::KeysOf(*item);
    Engine::SetText(keys.Require("name"), Language::GetString(row->AttributesName));
    Engine::SetText(keys.Require("num"), UIChickenTextHelper::FormatAttrValue(attr.Id, attr.Value));
    // Without an icon the item keeps its former sprite, while the name and number are already new.
    if (const auto icon = Engine::Assets::Load<Engine::Sprite>(row->IconPath)) {
        keys.Require<Engine::Image>("icon")->sprite = icon;
    } else {
        Log::Error("attribute icon config not found: {}", row->IconPath);
    }
}

}  // namespace Kivo::UIAttrsHelper
