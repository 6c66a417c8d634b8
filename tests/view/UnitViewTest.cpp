#include "engine/navigation/AvoidanceAgent.h"
#include "engine/navigation/PathAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/unit/UnitEvents.h"
#include "view/ViewTest.h"
#include "view/model/CoopTemplate.h"
#include "view/model/HeroTemplate.h"
#include "view/model/HoleTemplate.h"
#include "view/unit/AnimatorComponent.h"
#include "view/unit/AnimatorUtility.h"
#include "view/unit/Effects.h"
#include "view/unit/TouchEvents.h"
#include "view/unit/UnitBehaviour.h"

namespace Kivo {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

std::vector<Ref<Unit>> clicked;

struct RecordClick final : AEvent<Events::TouchClick> {
    void Run(const Events::TouchClick& event) { clicked.push_back(event.Unit); }
};

class UnitView : public ViewTest {
protected:
    UnitView() : ViewTest([](TypeList& types) { types.Add<RecordClick>(); }) { LoadFarm(); }
    ~UnitView() override { clicked.clear(); }
};

TEST_F(UnitView, EverySetHangsInItsSlotsAndFollowsTheSkeletonsBones) {
    for (const auto& set : ChickenConfigUtility::GetConfigs()) {
        const auto [head, body, wing, tail] = set.ModelId.BySlot();
        const auto model = GameObjectUtility::InstantiateHeroPrefab(nullptr, head, body, wing, tail, false);
        const HeroTemplate& skeleton = *model->GetComponent<HeroTemplate>();
        EXPECT_THAT(skeleton.LeftWingSlot->Child(0)->name, testing::EndsWith("wing_left"));
        EXPECT_THAT(skeleton.RightWingSlot->Child(0)->name, testing::EndsWith("wing_right"));

        for (const Handle<GameObject>& slot : skeleton.Slots()) {
            for (const Handle<GameObject>& bone : slot->GetComponentInChildren<Engine::SkinnedMeshRenderer>()->bones) {
                EXPECT_TRUE(bone->IsChildOf(*skeleton.AvatarBone)) << bone->Path();
            }
        }
    }
}

TEST_F(UnitView, EverySkeletonOfABigFighterHasABiggerSelfThatGrowsItsBodyShadowColliderAndAgents) {
    for (const auto& arms : ArmsConfigUtility::GetConfigs()) {
        if (arms.Side < 2) {
            continue;
        }
        const Ref<Engine::Template> small = Engine::Assets::Require<Engine::Template>(arms.SkeletonRes);
        const Ref<Engine::Template> big = small->Root().GetComponent<HeroTemplate>()->bigger;
        ASSERT_TRUE(big) << arms.SkeletonRes;
        const GameObject& from = small->Root();
        const GameObject& to = big->Root();
        EXPECT_EQ(to.LocalScale(), from.LocalScale()) << arms.SkeletonRes;

        const float growth = to.GetComponent<HeroTemplate>()->AvatarBone->LocalScale().x /
                             from.GetComponent<HeroTemplate>()->AvatarBone->LocalScale().x;
        EXPECT_GT(growth, 1) << arms.SkeletonRes;
        const auto grows = [&](auto radius) { EXPECT_FLOAT_EQ(radius(to), growth * radius(from)) << arms.SkeletonRes; };
        grows([](const GameObject& o) { return o.GetComponent<Engine::BlobShadow>()->radius; });
        grows([](const GameObject& o) { return o.GetComponent<Engine::CapsuleCollider>()->radius; });
        grows([](const GameObject& o) { return o.GetComponent<Engine::PathAgent>()->radius; });
        grows([](const GameObject& o) { return o.GetComponent<Engine::AvoidanceAgent>()->radius; });
    }
}

TEST_F(UnitView, AChickenWithAMissingPartFailsAndLeavesNothingBehind) {
    Testing::Edit(tables->TbPartmodel, 304).PartModel = "Parts/none";
    const Testing::ExpectedLog log;
    EXPECT_ANY_THROW(GameObjectUtility::InstantiateHeroPrefab(units->GameObject, 901, 702, 1203, 304, false));
    EXPECT_THAT(log.errors, ElementsAre("not find part prefab: Parts/none"));
    EXPECT_EQ(units->GameObject->ChildCount(), 0);
}

TEST_F(UnitView, ObjectAndFootprintFollowTheUnitUnlessAnAgentMovesTheObject) {
    const Ref<Unit> chicken = AddChicken(*NewHero());
    const auto footprintX = [&] { return map->unitNodes.at(chicken->Id).bounds.Center().x; };

    chicken->SetPosition({2, 0, 0});
    EXPECT_EQ(ObjectOf(*chicken)->Position(), Vec3(2, 0, 0));
    EXPECT_NEAR(footprintX(), 2, 0.01);

    chicken->aiState = true;
    ObjectOf(*chicken)->SetPosition({-1, 0, 0});
    chicken->SetPosition({5, 0, 0});
    EXPECT_EQ(ObjectOf(*chicken)->Position(), Vec3(-1, 0, 0));
    EXPECT_NEAR(footprintX(), -1, 0.01);
}

TEST_F(UnitView, TheFootprintFollowsAColliderThatTakesTheOldOnesPlace) {
    const Ref<Unit> chicken = AddChicken(*NewHero());
    chicken->SetPosition({2, 0, 0});
    GameObject& object = *ObjectOf(*chicken);
    object.RemoveComponent(*object.GetComponent<Engine::Collider>());
    const Handle<Engine::BoxCollider> box = object.AddComponent<Engine::BoxCollider>();
    box->size = Vec3(3);

    chicken->SetPosition({4, 0, 0});
    const Bounds footprint = map->unitNodes.at(chicken->Id).bounds;
    EXPECT_EQ(std::pair(footprint.min, footprint.max), std::pair(box->WorldBounds().min, box->WorldBounds().max));
}

TEST_F(UnitView, ABuildingIsNeverDraggedAndOutlivesItsUnitButAChickenDoesNot) {
    const Ref<Unit> chicken = AddChicken(*NewHero());
    const Ref<Unit> coop = AddBuilding(UnitType::Coop, StaticObjects::Find()->Coops[0]);
    const Handle<UnitBehaviour> chickenTouch = ObjectOf(*chicken)->GetComponent<UnitBehaviour>();
    const Handle<UnitBehaviour> coopTouch = ObjectOf(*coop)->GetComponent<UnitBehaviour>();
    EXPECT_TRUE(chickenTouch->OnDrag);
    EXPECT_FALSE(coopTouch->OnDrag);
    coopTouch->OnClick({});

    chicken->Dispose();
    coop->Dispose();
    coopTouch->OnClick({});
    Tick();
    EXPECT_THAT(clicked, ElementsAre(coop));
    EXPECT_FALSE(chickenTouch);
    EXPECT_TRUE(coopTouch);
    EXPECT_TRUE(map->unitNodes.empty());
}

TEST_F(UnitView, GroundIsFoundBelowAPointAndUpToOneAboveIt) {
    for (const auto& [height, expected] : {std::pair(5.0f, 0.0f), {-0.5f, 0.0f}, {-1.5f, -1.5f}}) {
        EXPECT_NEAR(GameObjectUtility::SetYAxisValue({1, height, 1}, units->GroundMask).y, expected, 1e-4);
    }
}

TEST_F(UnitView, AChickenShowsWhatItsEventsSay) {
    const Ref<Unit> chicken = AddChicken(*NewHero());
    const Handle<Engine::Animator> animator = chicken->AddComponent<AnimatorComponent>()->Animator;
    const auto stateAfter = [&](const auto& event) {
        Game::EventSystem().Publish(event);
        Tick();
        return std::string(animator->CurrentState());
    };

    EXPECT_THAT(stateAfter(Events::HeroWalkStart{chicken}), StartsWith("Walk"));
    EXPECT_EQ(stateAfter(Events::FlyStart{chicken}), "Fly");
    EXPECT_THAT(stateAfter(Events::FlyStop{chicken}), StartsWith("Idle"));
    EXPECT_EQ(stateAfter(Events::HeroRunStart{chicken}), "Run");
    EXPECT_EQ(stateAfter(Events::HeroWalkStop{AddEgg(50)}), "Run");

    const Testing::ExpectedLog log;
    EXPECT_GT(AnimatorUtility::GetAnimationClipLength(*animator, "Attack01"), 0);
    EXPECT_EQ(AnimatorUtility::GetAnimationClipLength(*animator, "Moonwalk"), 0);
    EXPECT_EQ(log.warnings.size(), 1);
}

TEST_F(UnitView, ARipeEggTradesItsEffectAndStartsRocking) {
    const Ref<Unit> egg = AddEgg(50);
    const Handle<Engine::Animator> animator = egg->AddComponent<AnimatorComponent>()->Animator;
    const Ref<EffectComponent> effect = egg->AddComponent<EffectComponent>();
    Game::EventSystem().Publish(Events::EggIdle{scene, 50});
    const Handle<GameObject> ripening = effect->GameObject;
    ASSERT_TRUE(ripening);

    Game::EventSystem().Publish(Events::EggRipen{scene, 50});
    Tick();
    EXPECT_FALSE(ripening);
    EXPECT_EQ(effect->GameObject->name, "egg_kedianji");
    EXPECT_EQ(animator->CurrentState(), "Ripe");
}

TEST_F(UnitView, AOneShotEffectLastsAsLongAsItsLongestSystem) {
    Engine::Assets::Add("puff", ReadTemplate(R"({"ParticleSystem": {"duration": 0.5},
                                                 "children": [{"ParticleSystem": {"duration": 1.2}}]})"));
    const DromTask<> playing = EffectHelper::PlayOnce(units->GameObject, "puff");
    RunFor(1150);
    EXPECT_EQ(units->GameObject->ChildCount(), 1);
    RunFor(100);
    EXPECT_EQ(units->GameObject->ChildCount(), 0);
    EXPECT_TRUE(playing.IsCompleted());
}

TEST_F(UnitView, ACoopGetsItsOwnMaterialBackHoweverOftenItWasHighlighted) {
    CoopTemplate& coop = *StaticObjects::Find()->Coops[0]->GetComponent<CoopTemplate>();
    const auto renderer = coop.Basic->GetComponent<Engine::MeshRenderer>();
    const Ref<Engine::Material> own = renderer->GetMaterial();

    coop.SetHighlight(true);
    coop.SetHighlight(true);
    EXPECT_EQ(renderer->GetMaterial(), coop.HighlightMaterial);
    coop.SetHighlight(false);
    coop.SetHighlight(false);
    EXPECT_EQ(renderer->GetMaterial(), own);
}

TEST_F(UnitView, TheHoleLightsWholeLampsAndMendsCarelessGeometry) {
    HoleTemplate& hole = *StaticObjects::Find()->Hole->GetComponent<HoleTemplate>();
    ASSERT_EQ(hole.ProgressEffects.size(), 5);
    for (const auto& [fill, lamps] : {std::pair(0.5f, 2), {1.5f, 5}, {0.99f, 4}, {0.0f, 0}}) {
        hole.SetProgress(fill);
        EXPECT_EQ(std::ranges::count_if(hole.ProgressEffects, &GameObject::IsActiveSelf), lamps) << fill;
    }

    hole.Owner().SetLocalScale({1, 2, 3});
    hole.minShotHeight = 5;
    hole.maxShotHeight = 2;
    hole.emitterRadius = 1;
    hole.landRadius = 0.5f;
    EXPECT_FLOAT_EQ(hole.GetMinShotHeight(), 4);
    EXPECT_FLOAT_EQ(hole.GetMaxShotHeight(), 10);
    EXPECT_FLOAT_EQ(hole.GetLanRadius(), 2.02f);
}

}  // namespace
}  // namespace Kivo
