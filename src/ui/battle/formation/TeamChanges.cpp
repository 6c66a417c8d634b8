/*
 * Carries out the player's changes to the team: a click or a drag from the package adds a hero,
 * and a unit dropped on the package leaves. Both ways in meet in Join, which creates the unit,
 * enters it in the team and removes the package entry. Leaving runs the other way, from the grid
 * and the team back to a new entry. Units, team, grid and package have to agree afterwards, so a
 * step added in one direction may need its opposite in the other.
 */
#include "ui/battle/formation/TeamChanges.h"

#include "config/Language.h"
#include "config/Lookups.h"
#include "game/battle/BattleContext.h"
#include "game/battle/fighters/BattleUnits.h"
#include "game/battle/fighters/Placement.h"
#include "game/battle/grid/MapIndicator.h"
#include "game/player/Progress.h"
#include "game/player/Team.h"
#include "ui/battle/UIBattleHomeUtility.h"
#include "ui/battle/formation/FormationEvents.h"
#include "ui/battle/formation/UIPackage.h"
#include "ui/battle/formation/UITeamUp.h"
#include "view/popups/Tips.h"

namespace Kivo {
namespace {

using HeroGameObjectComponentSystem::SideOf;
using PlayerComponentUtility::PlayerOf;
using UIBattleHomeUtility::GetPackageUI;

/// Stands for a chicken that has no unit yet.
constexpr int64_t kNoUnit = -1;

bool IsTeamFull(const Scene& scene) {
    const PlayerComponent& player = *PlayerOf(scene);
    // With a limit of 5, four members leave room and five do not. A team above the limit counts as
    // full too.
    return PlayerComponentSystem::TeamMemberCount(player) >= RankConfigUtility::ChickBattleNum(player.Player->Level);
}

bool IsInTeam(const Scene& scene, const Infos::Hero& hero) {
    return PlayerComponentSystem::TeamMember(*PlayerOf(scene), hero.Id) != nullptr;
}

void Join(Scene& scene, const Ref<Infos::Hero>& hero, Vec2 cell) {
    BattleUnitComponent& units = *scene.GetComponent<BattleUnitComponent>();
    // The unit comes first because the team is filled in by its id. If none is created, nothing
    // else changes and the entry stays in the package.
    if (const Ref<Unit> unit = BattleUnitComponentSystem::AddHero(units, hero, cell, false)) {
        BattleUnitComponentSystem::SetTeamMember(units, unit->Id, cell);
        UIPackageComponentSystem::RemoveGridItem(*GetPackageUI(scene), hero->Id, true);
    }
}

void RefreshHeader(Scene& scene) {
    UITeamUpComponentSystem::RefreshUIHome(*UIBattleHomeUtility::GetTeamUpUI(scene));
}

void Tip(Scene& scene, int languageID) {
    TipsHelper::CreateTips(scene, languageID).Coroutine();
}

struct TeamGridItemClickEvent final : AEvent<Events::GridItemClick> {
    void Run(const Events::GridItemClick& event) {
        Scene& scene = *event.DomainScene;
        // Taken out of the entry now, because Join removes that entry from the package.
        const Ref<Infos::Hero> hero = event.GridItem->hero;
        if (!GetPackageUI(scene) || IsInTeam(scene, *hero)) {
            return;
        }

        const BattleMapComponent& map = *scene.GetComponent<BattleMapComponent>();
        const std::optional<Vec2> cell = BattleMapComponentSystem::GetFreePosition(map, Faction::Player, SideOf(*hero));
        if (!cell) {
            Tip(scene, LanguageID::NotFoundTeamUpPos);
            return;
        }
        if (PlayerComponentSystem::GetFreeHeroCount(*PlayerOf(scene)) <= 0) {
            Tip(scene, LanguageID::LessHerosNotMatch);
            return;
        }

        // The two refusals above show their own tips and publish nothing. A full team still
        // publishes the event, and PackageItemTouchEndDrag_Hero shows the tip for it.
        const bool hasRoom = !IsTeamFull(scene);
        if (hasRoom) {
            Join(scene, hero, *cell);
        }
        Game::EventSystem().Publish(Events::PackageItemTouchEndDrag{scene, hasRoom});
    }
};

struct PackageItemTouchEndDrag_Hero final : AEvent<Events::PackageItemTouchEndDrag> {
    void Run(const Events::PackageItemTouchEndDrag& event) {
        if (event.Success) {
            RefreshHeader(*event.DomainScene);
        } else {
            Tip(*event.DomainScene, LanguageID::BeyondTeamUpLimit);
        }
    }
};

struct GridItemBeginDrag_Hero final : AEvent<Events::GridItemBeginDrag> {
    void Run(const Events::GridItemBeginDrag& event) {
        // GridItemEndDrag_Hero is the counterpart. It also runs for an entry that was lifted and
        // let go without a drag, when nothing was shown here first.
        MapIndicatorComponentSystem::Show(MapIndicatorComponentSystem::Of(*event.DomainScene));
    }
};

struct GridItemDrag_Hero final : AEvent<Events::GridItemDrag> {
    void Run(const Events::GridItemDrag& event) {
        // Without a hit the last highlight stays as it was; UIPackageItemDragBehaviour clears it
        // when the finger is over the package.
        if (event.Hit && BattleContextSystem::IsForming(*event.DomainScene)) {
            MapIndicatorComponent& indicator = MapIndicatorComponentSystem::Of(*event.DomainScene);
            MapIndicatorComponentSystem::HighLightIfVaild(indicator, kNoUnit, SideOf(*event.Hero), *event.Hit);
        }
    }
};

struct GridItemEndDrag_Hero final : AEvent<Events::GridItemEndDrag> {
    void Run(const Events::GridItemEndDrag& event) {
        Scene& scene = *event.DomainScene;
        const int side = SideOf(*event.Hero);
        // The indicator, the preview and the gray entry are dealt with before any check, because
        // the returns below would otherwise leave them behind.
        const std::optional<Vec2> cell =
            MapIndicatorComponentSystem::EndDrag(MapIndicatorComponentSystem::Of(scene), side, event.Hit);

        const UIPackageComponent& package = *GetPackageUI(scene);
        UIPackageComponentSystem::ClearPreview(package);
        if (const Ref<GridItem> placeholder = UIPackageComponentSystem::GetGridItem(package, event.Hero->Id)) {
            // The placeholder becomes the ordinary entry again. If the hero joins after all, Join
            // removes it.
            UIPackageComponentSystem::ChangeState(*placeholder, GridItemState::Normal);
        }

        if (IsInTeam(scene, *event.Hero)) {
            return;
        }
        if (IsTeamFull(scene)) {
            Tip(scene, LanguageID::BeyondTeamUpLimit);
            return;
        }
        const BattleMapComponent& map = *scene.GetComponent<BattleMapComponent>();
        // The cell that the indicator gave is checked against the map once more. Without a valid
        // one, the entry simply stays in the package.
        if (cell && BattleMapComponentSystem::IsVaildGridPos(map, Faction::Player, *cell, side)) {
            Join(scene, event.Hero, *cell);
            RefreshHeader(scene);
        }
    }
};

struct PackageTouchEndDragEvent final : AEvent<Events::PackageTouchEndDrag> {
    void Run(const Events::PackageTouchEndDrag& event) {
        const Unit& unit = *event.Unit;
        if (!BattleContextSystem::IsForming(unit)) {
            return;
        }
        // A drop on the package publishes no BattleTouchEndDrag, so the indicators are hidden
        // here, ahead of the return for a unit without a hero.
        MapIndicatorComponentSystem::HideAll(MapIndicatorComponentSystem::Of(unit));

        Scene& scene = *unit.DomainScene();
        BattleUnitComponent& units = *scene.GetComponent<BattleUnitComponent>();
        // Looked up by the unit's id before the unit is removed, because the new package entry
        // needs the hero.
        const Ref<Infos::Hero> hero = BattleUnitComponentSystem::GetInfo(units, true, unit.Id);
        if (!hero) {
            return;
        }
        // Freeing the cells takes the unit's own position and side, so it comes before the
        // removal.
        BattleMapComponentSystem::ResetUnitGridPos(*scene.GetComponent<BattleMapComponent>(), unit.gridPos, unit.side);
        BattleUnitComponentSystem::RemoveTeamMember(units, unit.Id);
        BattleUnitComponentSystem::RemoveHero(units, unit.Id);

        UIPackageComponentSystem::AddGridItem(*GetPackageUI(scene), hero, GridItemState::Normal);
        RefreshHeader(scene);
    }
};

}  // namespace

void RegisterTeamChanges(TypeList& types) {
    // A handler added above has to be listed here as well to be registered for its event.
    types.Add<TeamGridItemClickEvent, PackageItemTouchEndDrag_Hero>();
    types.Add<GridItemBeginDrag_Hero, GridItemDrag_Hero, GridItemEndDrag_Hero, PackageTouchEndDragEvent>();
}

}  // namespace Kivo
