/*
 * Checks the mapping between screen and world points for an orthographic camera on a 540 by 960
 * screen, and which camera counts as the main one. The screen's origin is at the bottom left with
 * y upwards, and a screen point's z is its distance from the camera.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/time/Engine.h"

using namespace engine;

namespace {

struct CameraCase {
    Vector3 screen;
    Vector3 world;
};

class Cameras : public ::testing::Test {
protected:
    Engine e{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    Camera& AddCamera(const char* name, Vector3 at) {
        GameObject& go = e.CreateGameObject(name);
        go.transform().SetPosition(at);
        return go.AddComponent<Camera>();
    }
};

}  // namespace

TEST_F(Cameras, ScreenCornersMapToTheEdgesOfTheView) {
    Camera& cam = AddCamera("Main Camera", {0, 0, -10});
    // The view is 5 units high on either side of the centre and 5 * 540 / 960 = 2.8125 wide. A z
    // of 10 from a camera at -10 lands on world z 0. In the last row 576 is 96 pixels above the
    // middle, which is one unit.
    const CameraCase cases[] = {
        {{0, 0, 10}, {-2.8125f, -5, 0}},   {{540, 0, 10}, {2.8125f, -5, 0}}, {{0, 960, 10}, {-2.8125f, 5, 0}},
        {{540, 960, 10}, {2.8125f, 5, 0}}, {{270, 480, 10}, {0, 0, 0}},      {{270, 576, 10}, {0, 1, 0}},
    };
    for (const auto& c : cases) {
        Vector3 w = cam.ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f) << c.screen.x << "," << c.screen.y;
        EXPECT_NEAR(w.y, c.world.y, 1e-4f) << c.screen.x << "," << c.screen.y;
        EXPECT_NEAR(w.z, 0, 1e-4f);
        Vector3 s = cam.WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
        EXPECT_NEAR(s.z, 10, 1e-4f);
    }
}

TEST_F(Cameras, FollowTheCameraPositionAndSize) {
    Camera& cam = AddCamera("Main Camera", {1, 2, -10});
    cam.orthographicSize = 10;
    // Doubling the size doubles the half width to 5.625, and z = 0 stays in the camera's own plane
    // at -10.
    Vector3 w = cam.ScreenToWorldPoint({540, 960, 0});
    EXPECT_NEAR(w.x, 1 + 5.625f, 1e-4f);
    EXPECT_NEAR(w.y, 2 + 10, 1e-4f);
    EXPECT_NEAR(w.z, -10, 1e-4f);
}

TEST_F(Cameras, MainIsTheFirstActiveEnabledCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = AddCamera("A", {0, 0, -10});
    Camera& second = AddCamera("B", {0, 0, -10});
    EXPECT_EQ(Camera::main(), &first);
    // An inactive object and a disabled component both take a camera out of the choice, at once
    // and without a tick.
    first.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &second);
    second.SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}
