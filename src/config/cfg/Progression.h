#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/cfg/Table.h"

// Player levels, prices and texts.

namespace cfg::goods {

/// A price.
struct cost {
    int Id = 0;  ///< 1 diamonds, 2 gold.
    int Num = 0;

    static constexpr std::string_view kName = "goods.cost";
    void Describe(auto& field) {
        field("Id", Id, "id");
        field("Num", Num, "num");
    }
};

}  // namespace cfg::goods

namespace cfg::rank {

/// A player level.
struct Rank {
    int Id = 0;             ///< The level.
    int Exp = 0;            ///< Experience needed to leave it.
    int IncubationExp = 0;  ///< Experience per new chicken.
    int ChickenMain = 0;    ///< Chickens allowed in the yard.
    int ChickenBattle = 0;  ///< Chickens allowed in the team.
    int AddBarton = 0;      ///< House slots, before any are bought.
    int AddClone = 0;
    int Diamon = 0;  ///< Diamonds of the level's reward.

    static constexpr std::string_view kName = "rank.Rank";
    auto TableKey() const { return Id; }
    void Describe(auto& field) {
        field("Id", Id);
        field("Exp", Exp);
        field("IncubationExp", IncubationExp);
        field("ChickenMain", ChickenMain);
        field("ChickenBattle", ChickenBattle);
        field("AddBarton", AddBarton);
        field("AddClone", AddClone);
        field("Diamon", Diamon, "diamon");
    }
};

}  // namespace cfg::rank

namespace cfg::incubationCost {

/// The price of one breeding.
struct IncubationCost {
    int Id = 0;
    int Count = 0;  ///< 1 for the player's first.
    int Cost = 0;   ///< Gold.

    static constexpr std::string_view kName = "incubationCost.IncubationCost";
    auto TableKey() const { return Count; }
    void Describe(auto& field) {
        field("Id", Id);
        field("Count", Count, "count");
        field("Cost", Cost, "cost");
    }
};

}  // namespace cfg::incubationCost

namespace cfg::clone {

/// The price of one recast.
struct Clone {
    int Id = 0;  ///< 1 for a chicken's first.
    goods::cost Cost{};

    static constexpr std::string_view kName = "clone.Clone";
    auto TableKey() const { return Id; }
    void Describe(auto& field) {
        field("Id", Id, "id");
        field("Cost", Cost, "cost");
    }
};

}  // namespace cfg::clone

namespace cfg::upperlimit {

/// The price of one extra house slot.
struct UpperLimit {
    int Id = 0;            ///< 1 for the first.
    int HenhouseCost = 0;  ///< Diamonds; 0 ends the offer.
    int Clonecost = 0;

    static constexpr std::string_view kName = "upperlimit.UpperLimit";
    auto TableKey() const { return Id; }
    void Describe(auto& field) {
        field("Id", Id);
        field("HenhouseCost", HenhouseCost);
        field("Clonecost", Clonecost);
    }
};

}  // namespace cfg::upperlimit

namespace cfg::randomwords {

/// A word of the chicken descriptions, which take one word of each `Order`.
struct Randomwords {
    int Id = 0;
    int GId = 0;  ///< Text id.
    int Order = 0;

    static constexpr std::string_view kName = "randomwords.Randomwords";
    auto TableKey() const { return Id; }
    void Describe(auto& field) {
        field("Id", Id);
        field("GId", GId);
        field("Order", Order);
    }
};

}  // namespace cfg::randomwords

namespace cfg::language {

/// Language code and text, each code once.
using Texts = std::vector<std::pair<std::string, std::string>>;

/// One text in every language.
struct Language {
    int Id = 0;
    Texts Langs;

    static constexpr std::string_view kName = "language.Language";
    auto TableKey() const { return Id; }
    void Describe(auto& field) {
        field("Id", Id, "id");
        field("Langs", Langs, "langs");
    }
};

}  // namespace cfg::language

namespace cfg::item {

/// The quality of an egg, a part or an item.
enum class EQuality : int { WHITE = 1, GREEN = 2, BLUE = 3, PURPLE = 4, ORANGE = 5 };
std::string_view NameOf(EQuality value);

/// An item and an amount.
struct ItemExchange {
    int Id = 0;
    int Num = 0;

    static constexpr std::string_view kName = "item.ItemExchange";
    void Describe(auto& field) {
        field("Id", Id, "id");
        field("Num", Num, "num");
    }
};

/// Loaded, but read by nothing.
struct Item {
    int Id = 0;
    std::string Name;
    std::string Desc;
    int Price = 0;
    int UpgradeToItemId = 0;
    Row<Item> UpgradeToItemId_Ref;
    std::optional<int> ExpireTime;
    bool BatchUseable = false;
    EQuality Quality{};
    ItemExchange ExchangeStream{};
    std::vector<ItemExchange> ExchangeList;
    ItemExchange ExchangeColumn{};
    std::vector<ItemExchange> ExchangeList2;

    static constexpr std::string_view kName = "item.Item";
    auto TableKey() const { return Id; }
    void Describe(auto& field) {
        field("Id", Id, "id");
        field("Name", Name, "name");
        field("Desc", Desc, "desc");
        field("Price", Price, "price");
        field("UpgradeToItemId", UpgradeToItemId, "upgrade_to_item_id");
        field("ExpireTime", ExpireTime, "expire_time");
        field("BatchUseable", BatchUseable, "batch_useable");
        field("Quality", Quality, "quality");
        field("ExchangeStream", ExchangeStream, "exchange_stream");
        field("ExchangeList", ExchangeList, "exchange_list");
        field("ExchangeColumn", ExchangeColumn, "exchange_column");
        field("ExchangeList2", ExchangeList2, "exchange_list2");
    }
};

}  // namespace cfg::item
