// Finding by tag reads lists the world keeps as objects change; finding a class's instance
// remembers that there was none. Both against what a walk of every object would give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/time/Engine.h"

using namespace engine;

namespace {

struct Base : Behaviour {};
struct Derived : Base {};
struct Unrelated : Behaviour {};

struct TagLists : ::testing::Test {
    Engine engine{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    RandomGenerator draw{7};
    // Every object made, in creation order: the walk the lists must agree with.
    std::vector<ObjectRef<GameObject>> made;

    GameObject& Make(Transform* parent = nullptr) {
        GameObject& go = engine.CreateGameObject("o" + std::to_string(made.size()), parent);
        made.emplace_back(go);
        return go;
    }
    std::vector<GameObject*> Walk(std::string_view tag) const {
        std::vector<GameObject*> out;
        for (const auto& ref : made)
            if (GameObject* go = ref.get(); go && go->activeInHierarchy() && go->tag == tag) out.push_back(go);
        return out;
    }
    GameObject* AnyLive() {
        std::vector<GameObject*> live;
        for (const auto& ref : made)
            if (ref) live.push_back(ref.get());
        return live.empty() ? nullptr : live[std::size_t(draw.Range(0, int(live.size())))];
    }
    void ExpectAgrees(int step) {
        for (std::string_view tag : {"Enemy", "Shot", ""}) {
            const std::vector<GameObject*> walk = Walk(tag);
            SCOPED_TRACE(testing::Message() << "step " << step << ", tag '" << tag << "'");
            ASSERT_EQ(engine.FindAllWithTag(tag), walk);
            ASSERT_EQ(engine.FindWithTag(tag), walk.empty() ? nullptr : walk.front());
            if (!tag.empty()) {
                const auto live = engine.ObjectsWithTag(tag);
                ASSERT_EQ(std::vector<GameObject*>(live.begin(), live.end()), walk);
            }
        }
    }
};

// Activations and deactivations (of parents too), tag changes, moves under other parents,
// destruction of whole trees and new objects in the freed places, in a seeded order.
TEST_F(TagLists, AgreeWithAWalkOfEveryObjectThroughASeededSequence) {
    const char* tags[] = {"Enemy", "Shot", ""};
    for (int i = 0; i < 40; ++i) {
        GameObject* parent = i % 3 == 0 ? nullptr : AnyLive();
        Make(parent ? &parent->transform() : nullptr).tag = tags[i % 3];
    }
    ExpectAgrees(-1);
    for (int step = 0; step < 3000; ++step) {
        GameObject* go = AnyLive();
        switch (draw.Range(0, 7)) {
            case 0:
            case 1: go->SetActive(!go->activeSelf()); break;
            case 2: go->tag = tags[draw.Range(0, 3)]; break;
            case 3: {
                GameObject* to = AnyLive();
                bool loop = false;
                for (const Transform* t = &to->transform(); t; t = t->parent()) loop |= t == &go->transform();
                go->transform().SetParent(loop || draw.Range(0, 4) == 0 ? nullptr : &to->transform());
                break;
            }
            case 4:
                engine::Destroy(*go);
                if (draw.Range(0, 2) == 0) engine.Tick(0.02f);  // the freed places go to the next ones
                break;
            default: {
                GameObject& fresh = Make(draw.Range(0, 2) == 0 ? &go->transform() : nullptr);
                fresh.tag = tags[draw.Range(0, 3)];
                if (draw.Range(0, 3) == 0) fresh.SetActive(false);
                break;
            }
        }
        ExpectAgrees(step);
        if (HasFatalFailure()) return;
    }
}

// A pooled copy handed out again goes back to its place in creation order, not to the end.
TEST_F(TagLists, AReusedCopyKeepsItsPlaceInCreationOrder) {
    std::vector<GameObject*> copies;
    for (int i = 0; i < 4; ++i) {
        copies.push_back(&Make());
        copies.back()->tag = "Shot";
        copies.back()->SetActive(false);
    }
    for (int i : {2, 0, 3, 1}) copies[std::size_t(i)]->SetActive(true);
    EXPECT_EQ(engine.FindAllWithTag("Shot"), copies);
    copies[0]->SetActive(false);
    copies[0]->SetActive(true);
    EXPECT_EQ(engine.FindWithTag("Shot"), copies[0]);
    copies[1]->tag = "Enemy";
    copies[1]->tag = "Shot";
    EXPECT_EQ(engine.FindAllWithTag("Shot"), copies);
}

TEST_F(TagLists, InstanceRemembersNoneUntilOneOfTheClassAppears) {
    EXPECT_EQ(engine.Instance<Base>(), nullptr);
    EXPECT_EQ(engine.Instance<Unrelated>(), nullptr);
    GameObject& off = Make();
    off.SetActive(false);
    Derived& parked = off.AddComponent<Derived>();
    EXPECT_EQ(engine.Instance<Base>(), nullptr) << "on an inactive object";
    GameObject& holder = Make();
    holder.SetActive(false);
    off.transform().SetParent(&holder.transform());
    off.SetActive(true);
    EXPECT_EQ(engine.Instance<Base>(), nullptr) << "its parent is inactive";
    holder.SetActive(true);
    EXPECT_EQ(engine.Instance<Base>(), &parked) << "a derived class answers its base";
    EXPECT_EQ(engine.Instance<Unrelated>(), nullptr);
    Unrelated& added = Make().AddComponent<Unrelated>();
    EXPECT_EQ(engine.Instance<Unrelated>(), &added) << "added to an active object";
    // A disabled component is found as before.
    EXPECT_EQ(engine.Instance<Derived>(), &parked);
    parked.SetEnabled(false);
    engine::Destroy(added);
    engine.Tick(0.02f);
    EXPECT_EQ(engine.Instance<Unrelated>(), nullptr);
    Make().AddComponent<Unrelated>().SetEnabled(false);
    EXPECT_NE(engine.Instance<Unrelated>(), nullptr) << "disabled, on an active object";
}

}  // namespace
