#pragma once

#include "engine/scene/GameObject.h"
#include "framework/Names.h"
#include "game/player/Hero.h"

/// Fills a list of `attribute` widgets from `index` on. The list's children are used again, and copies of `viewItem`
/// are added when they run out.
namespace Kivo::UIAttrsHelper {

/// Attack and health, if present. Returns the index after them.
int SetBaseAttrs(const Handle<GameObject>& viewList, const Handle<GameObject>& viewItem,
                 const Infos::AttributeMap& attrs, int index);

/// Those two, then all others by id but critical damage and damage reduction; the items left over are hidden.
/// Returns how many items the list holds.
int SetAttrs(const Handle<GameObject>& viewList, const Handle<GameObject>& viewItem, const Infos::AttributeMap& attrs,
             int index);

/// The item at `index`, shown.
Handle<GameObject> GetItemGo(const Handle<GameObject>& itemList, const Handle<GameObject>& viewItem, int index);

/// Hides the items left over.
void HideFrom(const GameObject& itemList, int index);

/// An attribute without a row hides its item.
void SetAttr(const Handle<GameObject>& item, const Infos::Attribute& attr);

}  // namespace Kivo::UIAttrsHelper
