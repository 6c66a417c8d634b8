#pragma once

#include <vector>

#include "game/player/PlayerComponent.h"
#include "view/stage/UIHeroPreview.h"

namespace Kivo {

/// A scrolling list with an entry for each of some chickens. It belongs to the component of its tab, and its entries
/// and pictures go with that screen's widgets.
class HeroList {
public:
    struct Item {
        int id = 0;
        Ref<Infos::Hero> hero;
        int level = 0;  ///< The sum of its part levels.
        int pj = 0;     ///< The sum of its part qualities.
        int fight = 0;  ///< Its fight power when it was listed.
        Handle<GameObject> view;
        UIHeroPreview hero2D;
    };

    /// What a list is sorted by, the highest first. Equal chickens go by id, and so do all without a key.
    using SortKey = int Item::*;

    HeroList() = default;
    /// Entries are copies of `entry`, which has a `heroPreview` under the key "3dshow".
    HeroList(Handle<GameObject> container, Handle<GameObject> entry, Handle<GameObject> emptyNote);

    /// Appends an entry for the caller to fill. An item stays where it is until the list next changes.
    Item& Add(const PlayerComponent& player, const Ref<Infos::Hero>& hero);
    /// Does nothing for a chicken that is not listed.
    void Remove(int heroID);
    Ptr<Item> Find(int heroID);
    void Sort(SortKey key);

    /// Works out `level` and `pj` anew.
    static void Rate(const PlayerComponent& player, Item& item);

    int Count() const { return static_cast<int>(items_.size()); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }

private:
    Handle<GameObject> container_;
    Handle<GameObject> entry_;
    Handle<GameObject> emptyNote_;
    std::vector<Item> items_;  ///< In the order shown.
};

}  // namespace Kivo
