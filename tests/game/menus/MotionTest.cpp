/*
 * Checks the motion and fitting components of the menus, and the reader of the data file. The
 * curves are first tested as plain functions of time, without an engine. The MotionTest cases then
 * run components on real objects and compare positions, angles and sizes after some frames, using
 * the curve function itself for the expected swing. The reader is judged by the lines it leaves in
 * the log.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "MenusWorld.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/AscLoTect.h"
#include "game/menus/MoveRect.h"
#include "game/menus/RotateRects.h"
#include "game/menus/ScaleElem.h"
#include "game/menus/ScaleElemRect.h"
#include "game/menus/Texts.h"

namespace game::menus {
namespace {

using testing::MenusWorld;

// With a period of 2 the swing starts halfway, reaches the second end after a quarter (0.5 s) and
// the first end after three quarters (1.5 s). The limits are percentages: 20 and 60 keep the
// factor between 0.2 and 0.6.
TEST(MotionCurves, TheSwingAndTheAlternatingTurnAtChosenTimes) {
    MoveObject swing;
    swing.period = 2;
    struct Case {
        float t, factor;
    } swings[] = {{0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}, {1.5f, 0.0f}, {2.0f, 0.5f}};
    for (const Case& c : swings) EXPECT_NEAR(SwingFactor(swing, c.t), c.factor, 1e-6f) << c.t;
    MoveObject narrow;
    narrow.firstProcent = 20;
    narrow.secondProcent = 60;
    EXPECT_NEAR(SwingFactor(narrow, 0.25f), 0.6f, 1e-6f);
    EXPECT_NEAR(SwingFactor(narrow, 0.75f), 0.2f, 1e-6f);

    RotObject steady;
    steady.speed = 90;
    EXPECT_EQ(TurnSpeed(steady, 0.3f), 90.0f);
    // Shares the speed of 90 but changes direction. At 0.5 cycles per second a cycle lasts 2 s, so
    // the two times checked lie half a cycle apart and give opposite signs.
    RotObject alternating = steady;
    alternating.isChangeDirr = true;
    alternating.frequency = 0.5f;
    EXPECT_NEAR(TurnSpeed(alternating, 0.5f), 90.0f, 1e-4f);
    EXPECT_NEAR(TurnSpeed(alternating, 1.5f), -90.0f, 1e-4f);
}

class MotionTest : public MenusWorld {
protected:
    engine::GameObject& At(const char* name, engine::Vector3 p) {
        engine::GameObject& go = e.CreateGameObject(name);
        go.transform().SetPosition(p);
        return go;
    }
    engine::RectTransform& Rect(const char* name, engine::Transform* parent, engine::Vector2 size) {
        engine::GameObject& go = e.CreateGameObject(name, parent);
        engine::RectTransform& r = go.AddComponent<engine::RectTransform>();
        r.sizeDelta = size;
        return r;
    }
};

TEST_F(MotionTest, ElementsSwingAndTurnWithGameTimeAndStandStillAtTimeScaleZero) {
    engine::GameObject& a = At("A", {0, 0, 0});
    engine::GameObject& b = At("B", {2, 0, 0});
    // Starts off the line from A to B, so a y of 0 later shows that the component sets the whole
    // position and doesn't add to it.
    engine::GameObject& moved = At("Moved", {9, 9, 0});
    engine::GameObject& turned = At("Turned", {0, 0, 0});
    auto& swing = e.CreateGameObject("Swing").AddComponent<MoveRect>();
    MoveObject m;
    m.rect = &moved.transform();
    m.first = &a.transform();
    m.second = &b.transform();
    m.period = 2;
    swing.moveObjects.push_back(m);
    auto& turn = e.CreateGameObject("Turn").AddComponent<RotateRects>();
    RotObject r;
    r.rect = &turned.transform();
    r.speed = 90;
    turn.rotObjects.push_back(r);

    Run(1.0f);
    // The expected place is computed from the engine's own clock, not from an assumed 1.0: near
    // half a period the swing moves fast, and a small difference in time would show. With B at x =
    // 2, a factor of 0.5 means x = 1.
    const float t = engine::Time::time();
    EXPECT_NEAR(moved.transform().position().x, 2 * SwingFactor(swing.moveObjects[0], t), 1e-4f);
    EXPECT_EQ(moved.transform().position().y, 0.0f) << "on the line between the two points";
    EXPECT_NEAR(turned.transform().localEulerZ(), 90.0f, 0.01f) << "90 degrees per second of game time";

    engine::Time::SetTimeScale(0);
    const engine::Vector3 still = moved.transform().position();
    Run(0.5f);
    EXPECT_EQ(moved.transform().position().x, still.x);
    EXPECT_NEAR(turned.transform().localEulerZ(), 90.0f, 0.01f);
    engine::Time::SetTimeScale(1);
}

TEST_F(MotionTest, ScaledElementsFitTheMeasuredRectangle) {
    engine::GameObject& canvas = e.CreateGameObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::RectTransform& parent = Rect("Parent", &canvas.transform(), {200, 100});
    engine::RectTransform& sized = Rect("Sized", &parent.transform(), {10, 10});
    engine::GameObject& scaled = e.CreateGameObject("Scaled", &parent.transform());
    auto& fit = scaled.AddComponent<ScaleElem>();
    fit.rectParent = &parent;
    // Against the parent's 200 by 100 the ratios are 2 and 1, and the smaller one becomes the
    // scale on all axes.
    fit.parentSize = {100, 100};
    auto& fitRect = sized.gameObject().AddComponent<ScaleElemRect>();
    fitRect.rectParent = &parent;
    // Here the ratios are 200 / 50 = 4 and 100 / 50 = 2. The smaller one multiplies currSize, so
    // 30 by 40 becomes 60 by 80; the rectangle's own 10 by 10 plays no part.
    fitRect.parentSize = {50, 50};
    fitRect.currSize = {30, 40};
    Run(0.04f);
    EXPECT_EQ(scaled.transform().localScale().x, 1.0f) << "the smaller ratio: 100 / 100";
    EXPECT_EQ(scaled.transform().localScale().z, 1.0f);
    EXPECT_EQ(sized.rect().width, 60.0f);
    EXPECT_EQ(sized.rect().height, 80.0f);
}

TEST_F(MotionTest, TheDataFileIsReadFromTheDataFolderAndAMissingOneIsOneLine) {
    auto lines = [&](std::string_view fragment) {
        int n = 0;
        for (std::string_view line : e.log().lines()) n += line.find(fragment) != std::string_view::npos;
        return n;
    };
    e.CreateGameObject("Reader").AddComponent<AscLoTect>();
    Run(0.02f);
    EXPECT_EQ(lines(AssetFileMissingLog), 1);
    EXPECT_FALSE(LoggedError());

    std::filesystem::create_directories(folder.assets() / FilePathA);
    // The two constants are joined as text with no separator added. The temporary stream closes at
    // the end of the statement, so the five bytes are on disk before the second reader runs.
    std::ofstream(folder.assets() / (std::string(FilePathA) + std::string(FilePathB))) << "12345";
    e.CreateGameObject("Reader2").AddComponent<AscLoTect>();
    Run(0.02f);
    // Still one: the second reader found its file, and the first one didn't report the missing
    // file again.
    EXPECT_EQ(lines(AssetFileMissingLog), 1);
    EXPECT_EQ(lines(std::string(AssetFileLog) + "5 bytes"), 1);
}

}  // namespace
}  // namespace game::menus
