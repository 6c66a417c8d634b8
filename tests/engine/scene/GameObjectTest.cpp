/*
 * Exercises the life of scene objects through the public calls a game would use: creation,
 * activity, parenting, templates and scene loads. A probe component records its hooks in a list
 * shared by the tests, which shows both their order and their absence. Objects are reached through
 * handles that turn false once the object is gone, and Tick runs the frame work, so the checks
 * before and after a Tick tell immediate effects from postponed ones.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/ReferenceCollector.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Outlives each test, since it is a global of this file; the fixture's constructor empties it so
// that no test sees the hooks of an earlier one.
std::vector<std::string> calls;

struct Probe final : Behaviour {
    Handle<GameObject> target;
    float speed = 1;

    void Describe(Fields& fields) override {
        fields("target", target);
        fields("speed", speed);
    }
    void Awake() override { calls.emplace_back("awake"); }
    void OnEnable() override { calls.emplace_back("enable"); }
    void Start() override { calls.emplace_back("start"); }
    void Update() override { calls.emplace_back("update"); }
    void OnDisable() override { calls.emplace_back("disable"); }
    void OnDestroy() override { calls.emplace_back("destroy"); }
};

struct Objects : Testing::EngineTest {
    Objects() {
        calls.clear();
        // Templates name components by text, so Probe has to be registered before one that
        // mentions it is read.
        ComponentRegistry::Add<Probe>();
    }
};

TEST_F(Objects, HooksFollowActivityAndDestructionWaitsForTheEndOfTheFrame) {
    const auto parent = GameObject::Create("parent");
    parent->SetActive(false);
    // The child itself is active, but its parent is not, so not even Awake may run yet.
    const Handle<Probe> probe = GameObject::Create("child", parent)->AddComponent<Probe>();
    Tick();
    EXPECT_THAT(calls, ElementsAre());

    parent->SetActive(true);
    parent->Destroy();
    // A second call in the same frame must not add another "disable" and "destroy" to the list
    // below.
    parent->Destroy();
    EXPECT_TRUE(probe);
    Tick();
    // The object still gets its start and update in the frame in which it was marked for
    // destruction.
    EXPECT_THAT(calls, ElementsAre("awake", "enable", "start", "update", "disable", "destroy"));
    EXPECT_FALSE(probe);
    EXPECT_THROW(parent->SetActive(true), NullReference);
}

TEST_F(Objects, ReparentingCanKeepTheWorldPose) {
    const auto parent = GameObject::Create("parent");
    parent->SetLocalPose({1, 0, 0}, FromEuler({0, 90, 0}), Vec3(2));
    const auto child = GameObject::Create("child", parent);
    child->SetLocalPosition(kForward);
    // Local forward turned by 90 degrees about y points along x; doubled by the scale and moved by
    // 1 it gives x = 1 + 2 = 3.
    EXPECT_LT(glm::distance(child->Position(), Vec3(3, 0, 0)), 1e-5f);

    child->SetParent(nullptr, Keep::WorldPose);
    EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(3, 0, 0)), 1e-5f);
    EXPECT_NEAR(ToEuler(child->LocalRotation()).y, 90, 1e-3f);
    EXPECT_EQ(child->LocalScale(), Vec3(2));
    EXPECT_THROW(parent->SetParent(parent), std::logic_error);
}

TEST_F(Objects, ACloneRefersToItsOwnObjects) {
    Assets::Add("Item", ReadTemplate(R"({"ReferenceCollector": {}, "Probe": {"target": "icon", "speed": 3},
                                         "children": [{"name": "icon", "key": "icon"}]})"));
    const auto list = ReadTemplate(R"({"layer": "UI", "children": [
        {"name": "item", "template": "Item", "Probe": {"speed": 4}, "edit": {"icon": {"active": false}}}]})");
    EXPECT_THAT(calls, ElementsAre());

    const Handle<GameObject> item = Instantiate(*list)->Find("item");
    const Handle<GameObject> icon = item->Find("icon");
    // The target comes from the template's "icon" text but must resolve inside this clone, while
    // speed 4 from the list replaces the template's 3.
    EXPECT_EQ(item->GetComponent<Probe>()->target, icon);
    EXPECT_EQ(item->GetComponent<Probe>()->speed, 4);
    EXPECT_EQ(KeysOf(*item).Get("icon"), icon);
    EXPECT_EQ(icon->layer, Layer::UI);
    EXPECT_FALSE(icon->IsActiveSelf());
}

TEST_F(Objects, BadContentIsRefusedWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{"Prob": {}}]})", "/children/0/Prob: unknown component"},
        {R"({"Probe": {"sped": 1}})", "/Probe/sped: unknown key"},
        {R"({"Probe": {"speed": "fast"}})", "/Probe/speed: expected a number"},
        {R"({"Probe": {"target": "nobody"}})", "no GameObject at \"nobody\""},
        {R"({"template": "Missing"})", "no Template named \"Missing\""},
        {R"({"ReferenceCollector": {}, "children": [{"key": "a"}, {"key": "a"}]})", "duplicate key"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_THAT([&] { ReadTemplate(json); }, testing::ThrowsMessage<ContentError>(HasSubstr(message)));
    }
}

TEST_F(Objects, ASceneLoadReplacesAllButTheKeptObjects) {
    Assets::Add("Scenes/Farm", ReadTemplate(R"({"children": [{"name": "Ground"}]})"));
    const auto old = GameObject::Create("Old");
    GameObject::Create("Global")->KeepAcrossScenes();

    const Ref<SceneLoad> missing = Scenes::LoadAsync("Moon");
    Tick();
    EXPECT_TRUE(missing->isDone);
    // The name is looked up below "Scenes/", and a failed load still counts as done, with the old
    // scene left standing.
    EXPECT_THAT(missing->error, HasSubstr("Scenes/Moon"));
    EXPECT_TRUE(old);

    const Ref<SceneLoad> load = Scenes::LoadAsync("Farm");
    Tick(2);
    EXPECT_EQ(load->progress, 1);
    EXPECT_FALSE(old);
    EXPECT_TRUE(Scenes::Find("/Global"));
    EXPECT_TRUE(Scenes::Find("Ground")->IsActiveInHierarchy());
}

}  // namespace
}  // namespace Engine
