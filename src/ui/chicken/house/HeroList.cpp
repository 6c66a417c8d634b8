/*
 * Keeps a vector of chickens in step with their entries in a scroll container. Add copies the
 * entry template, starts its picture and rates it, Remove takes both away, and Sort reorders the
 * vector and then the widgets to match. Adding, removing and sorting can move items, so callers
 * keep ids rather than references.
 */
#include "ui/chicken/house/HeroList.h"

#include <algorithm>

#include "config/Lookups.h"
#include "engine/scene/ReferenceCollector.h"
#include "game/player/Collections.h"

namespace Kivo {

HeroList::HeroList(Handle<GameObject> container, Handle<GameObject> entry, Handle<GameObject> emptyNote)
    : container_(std::move(container)), entry_(std::move(entry)), emptyNote_(std::move(emptyNote)) {
    entry_->SetActive(false);
    emptyNote_->SetActive(true);
}

HeroList::Item& HeroList::Add(const PlayerComponent& player, const Ref<Infos::Hero>& hero) {
    const Handle<GameObject> view = Engine::Instantiate(*entry_, container_);
    view->SetActive(true);
    emptyNote_->SetActive(false);

    items_.push_back({.id = hero->Id,
                      .hero = hero,
                      .fight = hero->TotalFight,
                      .view = view,
                      .hero2D = UIHeroPreview(KeysOf(*view).Require("3dshow"))});
    Item& item = items_.back();
    item.hero2D.Show(*hero, false);
    Rate(player, item);
    return item;
}

void HeroList::Remove(int heroID) {
    const auto item = std::ranges::find(items_, heroID, &Item::id);
    if (item == items_.end()) {
        return;
    }
    item->hero2D.Destroy();
    item->view->DestroyImmediate();
    items_.erase(item);
    emptyNote_->SetActive(items_.empty());
}

Ptr<HeroList::Item> HeroList::Find(int heroID) {
    const auto item = std::ranges::find(items_, heroID, &Item::id);
    return item != items_.end() ? &*item : nullptr;
}

void HeroList::Sort(SortKey key) {
    // Negating the value puts the highest first while ids still rise: levels 7, 3, 7 for ids 1, 2,
    // 3 give (-7, 1), (-3, 2), (-7, 3), so the order is 1, 3, 2.
    std::ranges::sort(items_, {}, [key](const Item& item) { return std::pair(key ? -(item.*key) : 0, item.id); });
    for (const Item& item : items_) {
        // Moving each entry last in turn leaves the widgets in vector order.
        item.view->SetAsLastSibling();
    }
}

void HeroList::Rate(const PlayerComponent& player, Item& item) {
    // The sums start from zero because the same item is rated again after a part upgrade.
    item.level = 0;
    item.pj = 0;
    for (const auto& [slot, part] : item.hero->Parts) {
        item.level += PlayerComponentSystem::GetPartCollectionLevel(player, part.Id);
        if (const auto config = PartConfigUtility::GetConfig(part.Id)) {
            item.pj += static_cast<int>(config->PartQuality);
        }
    }
}

}  // namespace Kivo
