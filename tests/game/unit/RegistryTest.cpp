/*
 * Checks the lists in which a scene keeps its units by kind and id. Chickens are removed by moving
 * the last one into the gap, so list order is not kept and the stored index has to follow. Looking
 * up a missing chicken gives an empty result, while a duplicate or unknown key in the other calls
 * throws.
 */
#include "game/unit/Register.h"
#include "game/unit/UnitComponent.h"
#include "support/FrameworkTest.h"

namespace Kivo {
namespace {

using namespace UnitComponentSystem;

class UnitRegistry : public Testing::FrameworkTest {
protected:
    UnitRegistry() : FrameworkTest(RegisterUnits) {}

    // Initialised after the base constructor, which has registered the unit types and made the
    // scene by then.
    Ref<UnitComponent> units = scene->AddComponent<UnitComponent>();
};

TEST_F(UnitRegistry, RemovingAChickenMovesTheLastIntoItsPlace) {
    const Ref<Unit> first = AddHeroUnit(*units, 10);
    const Ref<Unit> second = AddHeroUnit(*units, 11);
    const Ref<Unit> third = AddHeroUnit(*units, 12);
    second->state = UnitState::Drag;

    RemoveHero(*units, 10);
    EXPECT_TRUE(first->IsDisposed());
    EXPECT_FALSE(GetHero(*units, 10));
    EXPECT_THAT(units->Heros, testing::ElementsAre(third, second));
    EXPECT_EQ(third->listIndex, 0);
    EXPECT_EQ(UnitSystem::GetHeroID(*third), 12);
    // Chicken 11 is being dragged, so of the two left one is idle.
    EXPECT_EQ(GetIdleHeroCount(*units), 1);

    // This one is already last, so nothing has to move. TryRemoveHero then accepts an id that is
    // gone.
    RemoveHero(*units, 11);
    TryRemoveHero(*units, 11);
    EXPECT_THAT(units->Heros, testing::ElementsAre(third));
    EXPECT_EQ(units->HeroIds.size(), 1);
}

TEST_F(UnitRegistry, AWrongKeyThrowsAndChangesNothing) {
    const Ref<Unit> egg = AddEggUnit(*units, 7);
    EXPECT_ANY_THROW(AddEggUnit(*units, 7));
    EXPECT_ANY_THROW(RemoveEgg(*units, 8));
    EXPECT_ANY_THROW(GetCoop(*units, 0));
    EXPECT_ANY_THROW(UnitSystem::GetHeroID(*egg));
    // The refused duplicate must not leave a second child behind.
    EXPECT_EQ(units->ChildCount(), 1);
    EXPECT_EQ(GetEgg(*units, 7), egg);
}

}  // namespace
}  // namespace Kivo
