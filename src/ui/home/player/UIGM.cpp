/*
 * Lets a tester change the player's record through text fields, dropdowns and buttons. The awake
 * system finds the text fields, `Init` fills in the current chapter and the dropdowns, and
 * `BindCommand` ties each command to its button. A command reads its input from the panel, checks
 * it, changes the player and returns a reply, which is shown as a tip. Input that can't be read
 * leaves the record as it was.
 */
#include "ui/home/player/UIGM.h"

#include <charconv>

#include "config/Language.h"
#include "config/Lookups.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Widgets.h"
#include "framework/screen/UIHelper.h"
#include "game/player/Collections.h"
#include "game/player/Goods.h"
#include "game/player/Heroes.h"
#include "game/player/Incubators.h"
#include "game/player/Progress.h"
#include "game/world/UnitBuilders.h"
#include "ui/home/UIHomeUtility.h"
#include "view/behaviours/UIFpsDebug.h"
#include "view/popups/Tips.h"

namespace Kivo {
namespace {

using Choice = UIGMComponent::Choice;

/// What a command answers.
using Reply = std::string_view;
// The replies say, in this order: success, failure, at most one mutated part, and the chicken yard
// is full.
constexpr Reply kDone = "成功";
constexpr Reply kFailed = "失败";
constexpr Reply kTooCursed = "最多一个变异部位";
constexpr Reply kYardFull = "鸡场已满";

// Reading the widgets

/// A whole number that fits 32 bits, with an optional sign and blanks around it.
std::optional<int> NumberIn(const Engine::InputField& field) {
    std::string text = field.GetText();
    // For a text of blanks alone the search gives `npos`, and adding 1 wraps it to 0, so the whole
    // text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, text.find_first_not_of(' '));
    // `std::from_chars` takes a minus sign but no plus, so a leading plus is dropped first. "+-5"
    // is left as it is and fails, where dropping the plus would have let it pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.erase(0, 1);
    }
    int number = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The parse must also reach the end of the text: "12a" stops after two characters and is
    // refused. An empty text and 3000000000, which is out of range, come back with an error.
    return error == std::errc() && stop == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::optional<int> Chosen(const Choice& choice) {
    // A negative index turns into a huge unsigned number, so the one comparison below refuses it
    // along with an index past the end or an empty list.
    const auto index = static_cast<size_t>(choice.dropdown->Value());
    return index < choice.ids.size() ? std::optional(choice.ids[index]) : std::nullopt;
}

// Filling the dropdowns

/// Offers the rows of `table` by ascending id, but for those that `labelOf` gives no label.
Choice Offer(const Handle<Engine::Dropdown>& dropdown, const auto& table, const auto& labelOf) {
    // The map puts the ids in ascending order. If an id occurs twice, the later row's label
    // replaces the earlier one.
    std::map<int, std::string> labels;
    for (const auto& row : table) {
        if (const std::optional<std::string> label = labelOf(row)) {
            labels[row.Id] = *label;
        }
    }
    Choice choice{.dropdown = dropdown};
    std::vector<std::string> options;
    // Ids and labels are appended in step, so option 2 of the dropdown belongs to `ids[2]`.
    // `Chosen` relies on this.
    for (const auto& [id, label] : labels) {
        choice.ids.push_back(id);
        options.push_back(label);
    }
    dropdown->SetOptions(std::move(options));
    return choice;
}

/// 0 when the part has no model, or one of no known type.
int TypeOf(const cfg::part::Part& part) {
    const auto model = PartmodelConfigUtility::GetConfig(part.ModelId);
    const int type = model ? static_cast<int>(model->PartType) : 0;
    // Types outside the known range become 0, so callers have a single value to test for.
    return type >= PartType::HeadType && type <= PartType::MaxPartType ? type : 0;
}

Choice OfferParts(const Handle<Engine::Dropdown>& dropdown, int slot) {
    return Offer(dropdown, PartConfigUtility::GetConfigs(), [slot](const auto& part) -> std::optional<std::string> {
        // The test for 0 comes first, so `GetPart` sees known types alone. A type other than 0
        // also proves that the model exists, which the lookup of its name below relies on.
        if (TypeOf(part) == 0 || PartType::GetPart(TypeOf(part)) != slot) {
            return std::nullopt;
        }
        const int name = PartmodelConfigUtility::GetConfig(part.ModelId)->Nameid;
        // The quality in brackets tells apart parts that share a model name, such as "Name(1)" and
        // "Name(3)".
        return fmt::format("{}({})", Language::GetString(name), static_cast<int>(part.PartQuality));
    });
}

// The commands

Reply OnSetChapter(UIGMComponent& self, PlayerComponent& player) {
    const std::optional<int> level = NumberIn(*self.SelectChapter);
    // The level must have a row in the table; otherwise the player's current level is kept.
    if (!level || !LevelConfigUtility::GetConfig(*level)) {
        return kFailed;
    }
    player.Player->MainLine.levelId = *level;
    // The home screen is redrawn only if there is one to be found; the level is changed either
    // way.
    if (const auto home = UIHomeUtility::GetHomeUI(self.DomainScene())) {
        UIHomeComponentSystem::RefreshUIHome(*home);
    }
    return kDone;
}

// Passes a negative amount on as it is, while `OnAddExp` refuses one. Only unreadable input fails
// here.
Reply AddGoods(PlayerComponent& player, int id, std::optional<int> amount) {
    if (!amount) {
        return kFailed;
    }
    PlayerComponentSystem::AddGoods(player, id, *amount);
    return kDone;
}

Reply OnAddGole(UIGMComponent& self, PlayerComponent& player) {
    return AddGoods(player, ResouceIDs::GOLD, NumberIn(*self.goldText));
}

Reply OnAddDiamond(UIGMComponent& self, PlayerComponent& player) {
    return AddGoods(player, ResouceIDs::YUANBAO, NumberIn(*self.diamondText));
}

Reply OnAddExp(UIGMComponent& self, PlayerComponent& player) {
    const std::optional<int> amount = NumberIn(*self.expText);
    if (!amount || *amount < 0) {
        return kFailed;
    }
    PlayerComponentSystem::AddExp(player, *amount);
    return kDone;
}

Reply OnAddPart(UIGMComponent& self, PlayerComponent& player) {
    // The ids in this list are those of part models, not of parts, unlike the four lists that
    // `OnAddChicken` reads.
    const std::optional<int> model = Chosen(self.partList);
    if (!model) {
        return kFailed;
    }
    PlayerComponentSystem::AddCollection(player, *model, 1);
    return kDone;
}

Reply OnAddEgg(UIGMComponent& self, PlayerComponent& player) {
    const std::optional<int> egg = Chosen(self.eggList);
    if (!egg) {
        return kFailed;
    }
    PlayerComponentSystem::AddIncubatorEgg(player, *egg);
    return kDone;
}

Reply OnAddChicken(UIGMComponent& self, PlayerComponent& player) {
    // The order is head, body, wing, tail, and the call to `AddHero` below takes the ids by these
    // positions.
    const std::array parts{Chosen(self.headPartList), Chosen(self.bodyPartList), Chosen(self.wingPartList),
                           Chosen(self.tailPartList)};
    // Each of the four must hold an id before the code below dereferences them; one empty list is
    // enough to fail.
    if (!std::ranges::all_of(parts, &std::optional<int>::has_value)) {
        return kFailed;
    }
    const auto isCursed = [](std::optional<int> id) {
        return PartType::IsCursed(TypeOf(*PartConfigUtility::GetConfig(*id)));
    };
    // One cursed part among the four is allowed; two or more are refused before the player is
    // changed.
    if (std::ranges::count_if(parts, isCursed) > 1) {
        return kTooCursed;
    }
    if (PlayerUtility::IsFullHeros(player)) {
        return kYardFull;
    }
    const Ref<Infos::Hero> hero = PlayerComponentSystem::AddHero(player, *parts[0], *parts[1], *parts[2], *parts[3]);
    // The record comes first, because the unit in the scene is built from the hero that it
    // returns.
    UnitComponentSystem::AddHero(*self.DomainScene()->GetComponent<UnitComponent>(), *hero);
    return kDone;
}

void OnReturn(UIGMComponent& self) {
    UIHelper::Remove(self.DomainScene(), UIType::UIGM);
}

// Gives the commands one shared frame. The player is looked up at each click, not when the button
// is bound, and the reply goes out as a tip whether the command worked or not.
void BindCommand(UIGMComponent& self, std::string_view key, Reply (*command)(UIGMComponent&, PlayerComponent&)) {
    Engine::OnClick(ScreenKeys(self).Require(key), self, [command](UIGMComponent& panel) {
        const Reply reply = command(panel, *PlayerComponentUtility::PlayerOf(panel));
        TipsHelper::CreateTips(panel.DomainScene(), std::string(reply)).Coroutine();
    });
}

// Needs `SelectChapter` to be set already, so the awake system finds the text fields before it
// calls this.
void Init(UIGMComponent& self) {
    const Engine::ReferenceCollector& keys = ScreenKeys(self);
    const auto dropdown = [&](std::string_view key) { return keys.Require<Engine::Dropdown>(key); };

    self.SelectChapter->SetText(std::to_string(PlayerComponentUtility::PlayerOf(self)->Player->MainLine.levelId));
    self.partList = Offer(dropdown("addPart"), PartmodelConfigUtility::GetConfigs(),
                          [](const auto& model) { return Language::GetString(model.Nameid); });
    self.eggList = Offer(dropdown("addEgg"), EggConfigUtility::GetConfigs(),
                         [](const auto& egg) { return Language::GetString(egg.EggName); });
    // The four lists split one table of parts by body slot; parts without a known type appear in
    // none of them.
    self.headPartList = OfferParts(dropdown("addHead"), PartType::Head);
    self.bodyPartList = OfferParts(dropdown("addBody"), PartType::Body);
    self.wingPartList = OfferParts(dropdown("addWing"), PartType::Wing);
    self.tailPartList = OfferParts(dropdown("addTail"), PartType::Tail);
}

using UIGMEvent = ScreenCreator<UIType::UIGM, UIGMComponent>;

struct UIGMComponentAwakeSystem final : AwakeSystem<UIGMComponent> {
    void Awake(UIGMComponent& self) override {
        const Engine::ReferenceCollector& keys = ScreenKeys(self);
        self.SelectChapter = keys.Require<Engine::InputField>("SelectChapter");
        self.goldText = keys.Require<Engine::InputField>("addGold");
        self.diamondText = keys.Require<Engine::InputField>("addDiamond");
        self.expText = keys.Require<Engine::InputField>("addExp");
        Init(self);

        BindCommand(self, "chapterButton", OnSetChapter);
        BindCommand(self, "goldButton", OnAddGole);
        BindCommand(self, "diamondButton", OnAddDiamond);
        BindCommand(self, "partButton", OnAddPart);
        BindCommand(self, "expButton", OnAddExp);
        BindCommand(self, "eggButton", OnAddEgg);
        BindCommand(self, "chickenButton", OnAddChicken);
        Engine::OnClick(keys.Require("ReturnButton"), self, OnReturn);
    }
};

}  // namespace

DromTask<> UIGMHelper::CreateGM(Ref<Scene> domainScene) {
    co_await UIHelper::Create(domainScene, UIType::UIGM, UILayer::Mid);
    // The overlay outlives its scene, so a later opening finds it here and doesn't add a second
    // one.
    if (!Engine::Scenes::FindFirst<UIFpsDebug>()) {
        Engine::Instantiate(*Engine::Assets::Require<Engine::Template>("Debug/FpsOverlay"))->KeepAcrossScenes();
    }
}

Ref<UIGMComponent> UIGMHelper::GetResearchCenter(const Ref<Scene>& domainScene) {
    return UIHelper::Find<UIGMComponent>(domainScene, UIType::UIGM);
}

void RegisterUIGM(TypeList& types) {
    types.Add<UIGMEvent, UIGMComponentAwakeSystem>();
}

}  // namespace Kivo
