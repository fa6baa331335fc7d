/*
 * Checks that `Require` returns the very component an object carries, and otherwise throws an
 * error whose text names what was missing. `ErrorOf` turns that error into a string, so each case
 * compares the whole message.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Require.h"
#include "engine/time/Engine.h"

using namespace engine;

namespace {

struct Target : Behaviour {};
// The class name appears in the expected messages, so renaming it means changing them too.
struct Absent : Behaviour {};

struct RequireTest : ::testing::Test {
    Engine engine{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    template <class F>
    static std::string ErrorOf(F&& f) {
        try {
            // Other exception types pass through and fail the test.
            f();
        } catch (const MissingObject& e) {
            return e.what();
        }
        return "no error";
    }
};

TEST_F(RequireTest, GivesTheComponentOrNamesTheObjectItsRoleAndTheMissingType) {
    GameObject& go = engine.CreateGameObject("Shot7");
    Target& t = go.AddComponent<Target>();
    EXPECT_EQ(&Require<Target>(go), &t);
    EXPECT_EQ(&Require<Target>(&go, "shot"), &t);
    EXPECT_EQ(ErrorOf([&] { Require<Absent>(go, "shot"); }), "shot 'Shot7' has no Absent");
    EXPECT_EQ(ErrorOf([&] { Require<Absent>(go); }), "'Shot7' has no Absent");
    // `Find` gives null here, so the message has only the role to name.
    EXPECT_EQ(ErrorOf([&] { Require<Target>(GameObject::Find("Nope"), "navigator"); }), "no navigator in the scene");
    // A destroyed component is gone at once.
    engine::Destroy(t);
    EXPECT_EQ(ErrorOf([&] { Require<Target>(go, "shot"); }), "shot 'Shot7' has no Target");
}

}  // namespace
