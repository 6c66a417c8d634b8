/*
 * Fills the information panel of the chicken screen: a page of attributes, one for the normal
 * attack and one for each skill that may be shown, plus the list of sets and cursed parts.
 * InitScroll builds the row of pages once, and SetAttributes then fills everything for the shown
 * chicken. SetSkills records which page each skill landed on, and a tap on a set uses that to jump
 * there. List items are reused from one fill to the next, so each list hides what it does not
 * need.
 */
#include "ui/chicken/info/InfoPages.h"

#include "config/Language.h"
#include "config/Lookups.h"
#include "config/NumericType.h"
#include "framework/screen/UI.h"
#include "game/player/Derivation.h"
#include "game/player/FightPower.h"
#include "game/player/HeroUtility.h"
#include "game/player/Ids.h"
#include "view/cells/UIAttrsHelper.h"
#include "view/cells/UITextHelper.h"

namespace Kivo::UIChickenInfoComponentSystem {
namespace {

using cfg::armsnormalskill::Armsnormalskill;
using Engine::ReferenceCollector;
using UIAttrsHelper::GetItemGo;

// Pages count from 1. The two fixed ones come first, so skills start at page 3.
constexpr int kAttributePage = 1;
constexpr int kNormalSkillPage = 2;
constexpr int kFewestSuitParts = 2;

/// Grams as kilograms or milliseconds as seconds, to one decimal: "2", "0.5".
std::string InThousands(int amount) {
    // Rounding to whole tenths comes first: 1250 gives 12.5, rounded to 13, and shows "1.3"; 1999
    // gives 20 and shows "2", without a decimal.
    const long tenths = std::lround(amount / 100.0);
    return fmt::format("{}", static_cast<double>(tenths) / 10);
}

/// False, with the picture left as it was, when there is no such sprite.
bool SetIcon(const Handle<GameObject>& image, const std::string& path) {
    const auto sprite = Engine::Assets::Load<Engine::Sprite>(path);
    if (sprite) {
        image->GetComponent<Engine::Image>()->sprite = sprite;
    }
    return static_cast<bool>(sprite);
}

void JumpToPage(UIChickenInfoComponent& self, int page) {
    Log::Debug("jump to page {}", page);
    // The panel may be closed, as a tap on a set outside it leads here too.
    ScreenKeys(self).Require("attributeinfo")->SetActive(true);
    self.pages.JumpToPage(page);
}

void OnInfo(UIChickenInfoComponent& self) {
    JumpToPage(self, kAttributePage);
}

void OnInfoClose(UIChickenInfoComponent& self) {
    ScreenKeys(self).Require("attributeinfo")->SetActive(false);
}

// Attributes

void SetBaseAttributeInfos(const ReferenceCollector& keys, const Infos::AttributeMap& allAttrs) {
    // Both strings are keys of the screen's objects, so their spelling has to match the screen,
    // not the dictionary.
    for (const auto& [key, id] : {std::pair("heath", NumericType::Hp), std::pair("atk", NumericType::Attack)}) {
        SetText(keys.Require(key), UIChickenTextHelper::FormatAttrValue(id, FightAttrsCalc::AttrValue(allAttrs, id)));
    }
}

/// Attack and health, the weight, and then all others.
void SetAllAttributes(const ReferenceCollector& keys, Infos::AttributeMap allAttrs, int grams) {
    const Handle<GameObject> list = keys.Require("attribute");
    const Handle<GameObject> item = keys.Require("attribute_item");
    // The result is the next free place in the list. If attack and health take 0 and 1, the weight
    // goes to 2 and the others start at 3.
    const int index = UIAttrsHelper::SetBaseAttrs(list, item, allAttrs, 0);

    const ReferenceCollector& weight = KeysOf(*GetItemGo(list, item, index));
    SetText(weight.Require("name"), Language::GetString(LanguageID::WeightName));
    SetText(weight.Require("num"), InThousands(grams));
    // Borrows the picture from the screen's own weight display, so no asset has to be loaded by
    // path.
    weight.Require<Engine::Image>("icon")->sprite =
        KeysOf(*keys.Require("weight")).Require<Engine::Image>("icon")->sprite;

    // Speed, range and the like belong to the skeleton, and have no entry.
    std::erase_if(allAttrs,
                  [](const auto& attr) { return attr.first <= NumericType::Hp || attr.first > NumericType::Stamina; });
    // The map came in by value, so the entries erased above are still there for the caller.
    UIAttrsHelper::SetAttrs(list, item, allAttrs, index + 1);
}

// The normal attack

cfg::Row<Armsnormalskill> FindNormalSkill(const Infos::Hero& hero) {
    // Goes from the parts to the skeleton's type, from there to its arms row, and from that to the
    // attack. A gap in either table is logged and gives null, on which SetAttributes skips the
    // attack page.
    const int skeletonType = PlayerUtility::GetModelType(hero.Parts);
    const auto arms = ArmsConfigUtility::GetConfig(skeletonType);
    if (!arms) {
        Log::Warning("army config not found: {}", skeletonType);
        return nullptr;
    }
    const auto attack = ArmsNormalSkillConfigUtility::GetConfig(arms->AttacktSkill);
    if (!attack) {
        Log::Warning("army kill config not found: {}", skeletonType);
    }
    return attack;
}

void SetNormalSkill(const ReferenceCollector& keys, const Armsnormalskill& attack) {
    const bool melee = attack.Remote == cfg::armsnormalskill::Remote::CLOSE;
    const std::string range = Language::GetString(melee ? LanguageID::RemoteNear : LanguageID::RemoteLong);
    SetText(KeysOf(*keys.Require("remote")).Require("num"), range);

    const ReferenceCollector& card = KeysOf(*keys.Require("normalskill"));
    // Anything but GROUND_FLYING is shown as reaching the ground alone.
    const bool hitsBoth = attack.TargetPos == cfg::armsnormalskill::TargetPos::GROUND_FLYING;
    SetText(card.Require("range"), range);
    SetText(card.Require("scope"), Language::GetString(hitsBoth ? LanguageID::GroundAir : LanguageID::Ground));
    // The cooldown is in milliseconds: 1500 shows as "1.5".
    SetText(card.Require("atkspeed"), InThousands(attack.SkillCD));
    SetText(card.Require("skillinfo"), Language::GetString(attack.Desc));
    if (!SetIcon(card.Require("skillicon"), attack.SkillIcon)) {
        Log::Error("nomral skill icon not found: {}", attack.SkillIcon);
    }
}

// Skills

void SetSkillLine(const ReferenceCollector& keys, const cfg::skillshowkv::Skillshowkv& line) {
    SetText(keys.Require("name"), Language::GetString(line.Key));
    SetText(keys.Require("num"), line.Value);
    // The line's key serves twice, as the id of its name and as the key of its icon. A missing
    // icon is logged, and the text stays.
    const auto icon = SkillAttributesIconConfigUtility::GetConfig(line.Key);
    if (!icon) {
        Log::Warning("skill attr icon config not found: {}", line.Key);
    } else if (!SetIcon(keys.Require("icon"), icon->IconPath)) {
        Log::Warning("skill attr icon not found: {}", icon->IconPath);
    }
}

void SetSkill(const ReferenceCollector& card, const cfg::skill::Skill& skill) {
    SetText(card.Require("name"), Language::GetString(skill.SkillName));
    SetText(card.Require("skillinfo"), Language::GetString(skill.DescId));
    if (!SetIcon(card.Require("skillicon"), skill.SkillIcon)) {
        Log::Warning("skill icon not cinfig: {}", skill.SkillIcon);
    }

    const Handle<GameObject> list = card.Require("skill_attribute");
    int count = 0;
    // The table holds the lines of all skills, so it is searched in full and the matches are
    // counted. The count gives each line its item, and afterwards the place from which leftover
    // items are hidden.
    for (const cfg::skillshowkv::Skillshowkv& line : SkillshowkvConfigUtility::GetConfigs()) {
        if (line.SkillID == skill.Id) {
            SetSkillLine(KeysOf(*GetItemGo(list, card.Require("attribute_item"), count++)), line);
        }
    }
    UIAttrsHelper::HideFrom(*list, count);
}

/// Returns the number of pages.
int SetSkills(UIChickenInfoComponent& self) {
    const Handle<GameObject> content = ScreenKeys(self).Require("content");
    // Counts the pages so far, which is also the index of the next free child, as children count
    // from 0. The first skill therefore fills child 2, and the increment below records it as page
    // 3.
    int pageCount = kNormalSkillPage;
    self.skillPages.clear();
    for (const auto& [id, skill] : self.hero->Skills) {
        // These skills get no page and no entry in skillPages, so a set that grants one leads to
        // the normal attack page instead.
        if (SkillNoShowConfigUtility::GetConfig(id)) {
            continue;
        }
        if (const auto config = SkillConfigUtility::GetConfig(id)) {
            SetSkill(KeysOf(*GetItemGo(content, ScreenKeys(self).Require("skill"), pageCount)), *config);
            self.skillPages[id] = ++pageCount;
        } else {
            Log::Warning("skill config not found: {}", id);
        }
    }
    UIAttrsHelper::HideFrom(*content, pageCount);
    for (const auto& [id, page] : self.skillPages) {
        Log::Debug("skill id = {}, page={}", id, page);
    }
    return pageCount;
}

// Sets

/// A set that the chicken wears enough of, or a cursed part.
struct Suit {
    // A language id, turned into text when the list is drawn.
    int nameID = 0;
    // How much of a set is worn, such as "(2/4)", or the word for a curse in brackets.
    std::string note;
    // The skill whose page a tap opens.
    int skillID = 0;
};

int SkillOf(const cfg::chicken::Chicken& suit, int partsWorn) {
    // A full set without a FourSkill falls through to its TwoSkill. With fewer than two parts worn
    // the answer is 0, which means no skill.
    if (partsWorn >= PartType::MaxPart && suit.FourSkill != 0) {
        return suit.FourSkill;
    }
    return partsWorn >= kFewestSuitParts ? suit.TwoSkill : 0;
}

void AddWornSets(std::vector<Suit>& suits, const Infos::Hero& hero) {
    const HeroUtility::SlotIds models = HeroUtility::GetModelIDs(hero);
    // Parts not yet assigned to a set. Each set takes off what is worn of it, even when that is
    // too little for a skill, and the search ends at 0: with 4 parts, two sets of 2 finish it.
    // This counts on a model belonging to a single set, as one listed in two would be taken off
    // twice.
    int unexplained = static_cast<int>(hero.Parts.size());
    for (const cfg::chicken::Chicken& suit : ChickenConfigUtility::GetConfigs()) {
        const auto belongs = [&](int model) {
            // A model of 0 stands for no part, and must not match a set that has a 0 among its own
            // models.
            return model != 0 && std::ranges::count(suit.ModelId.BySlot(), model) > 0;
        };
        const int worn = static_cast<int>(std::ranges::count_if(models, belongs));
        if (const int skillID = SkillOf(suit, worn); skillID != 0) {
            suits.push_back({suit.Name, fmt::format("({}/{})", worn, hero.Parts.size()), skillID});
            Log::Debug("name={},suitCount={},skillid = {}", Language::GetString(suit.Name), worn, skillID);
        }
        unexplained -= worn;
        if (unexplained <= 0) {
            return;
        }
    }
}

void AddCursedParts(std::vector<Suit>& suits, const Infos::Hero& hero) {
    for (const auto& [slot, part] : hero.Parts) {
        const auto model = PlayerUtility::GetPartModel(part.Id);
        // A cursed part is listed for itself, with its own skill, even if it was counted towards a
        // set above.
        if (model && PartType::IsCursed(static_cast<int>(model->PartType))) {
            const auto config = PartConfigUtility::GetConfig(part.Id);
            suits.push_back(
                {model->Nameid, fmt::format("({})", Language::GetString(LanguageID::CurseText)), config->ReleaseSkill});
            Log::Debug("PartName={},skillid = {}", config->PartName, config->ReleaseSkill);
        }
    }
}

void OnSuitsClick(UIChickenInfoComponent& self, int skillID) {
    Log::Debug("jump to skill {}", skillID);
    // Looked up at the tap, so it follows the pages of the latest fill. A skill without a page
    // leads to the normal attack.
    const auto page = self.skillPages.find(skillID);
    JumpToPage(self, page != self.skillPages.end() ? page->second : kNormalSkillPage);
}

void SetSuits(UIChickenInfoComponent& self) {
    std::vector<Suit> suits;
    // Sets come before cursed parts, and this is the order in which the list shows them.
    AddWornSets(suits, *self.hero);
    AddCursedParts(suits, *self.hero);

    const ReferenceCollector& keys = ScreenKeys(self);
    const Handle<GameObject> list = keys.Require("suit_list");
    int count = 0;
    for (const Suit& suit : suits) {
        const Handle<GameObject> entry = GetItemGo(list, keys.Require("suit_item"), count++);
        SetText(KeysOf(*entry).Require("name"), Language::GetString(suit.nameID));
        SetText(KeysOf(*entry).Require("num"), suit.note);
        // The entry may have served an earlier fill. Without this its old handler would stay, and
        // one tap would jump for both skills.
        entry->GetComponent<Engine::Button>()->onClick.Clear();
        // The id is copied into the handler, because the list of suits is gone when this method
        // returns.
        Engine::OnClick(entry, self, [id = suit.skillID](UIChickenInfoComponent& info) { OnSuitsClick(info, id); });
    }
    UIAttrsHelper::HideFrom(*list, count);
    keys.Require("noSuits")->SetActive(suits.empty());
}

}  // namespace

void InitScroll(UIChickenInfoComponent& self) {
    const ReferenceCollector& keys = ScreenKeys(self);
    Engine::OnClick(keys.Require("infoBtn"), self, OnInfo);
    Engine::OnClick(keys.Require("closeBtn"), self, OnInfoClose);

    const ReferenceCollector& panel = KeysOf(*keys.Require("attributeinfo"));
    const auto scroll = panel.Require<Engine::ScrollRect>("scroll");
    self.pages = PageRow(scroll, panel.Require("choose_index"), panel.Require("choose_item"));
    const auto onScroll = Engine::Bound(self, [](UIChickenInfoComponent& info) { info.pages.OnScroll(); });
    // The scroll position is dropped here, as OnScroll takes no argument.
    scroll->onValueChanged.Add([onScroll](Vec2 /*position*/) { onScroll(); });
}

void SetAttributes(UIChickenInfoComponent& self) {
    const ReferenceCollector& keys = ScreenKeys(self);
    // Computed once and used for both the short display on the screen and the full list, so the
    // two agree.
    const Infos::AttributeMap allAttrs =
        PlayerComponentSystem::GetAllAttrs(*PlayerComponentUtility::PlayerOf(self), *self.hero);
    SetBaseAttributeInfos(keys, allAttrs);
    SetAllAttributes(keys, allAttrs, self.hero->Weight);
    if (const auto attack = FindNormalSkill(*self.hero)) {
        SetNormalSkill(keys, *attack);
    }
    // SetSkills fills the pages and returns their number, so the row learns its length after they
    // exist. InitScroll must have set up the row before.
    self.pages.SetPageCount(SetSkills(self));
    SetSuits(self);
}

}  // namespace Kivo::UIChickenInfoComponentSystem
