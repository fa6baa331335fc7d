/*
 * Runs animators from small JSON controllers and checks their states, triggers, clip events, keyed
 * properties and load errors. A test builds its object, moves the engine on in frames of 0.02 s
 * and then compares the current state or the events seen so far. The link between the two is the
 * engine log: the receivers and the recorder write "ev:" lines stamped with the frame number, and
 * Events collects those lines and empties the log. Checks on other log messages therefore have to
 * come before a call to Events. The parameterised tests keep their scripts, speeds and faulty
 * controllers in tables.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationService.h"
#include "engine/anim/AnimationTypes.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

// Writes each call to the log as "NAME@FRAME", so tests read the order and the frame.
void Note(const std::string& what) { Debug::Log("ev:" + what + "@" + std::to_string(Time::frameCount())); }

// Clip events name their method as a string, and the names registered in Reflect are what they are
// matched against. An event with the method "A" ends up in A() and logs, for instance, "ev:A@5".
class Receiver : public Behaviour {
public:
    void A() { Note("A"); }
    void B() { Note("B"); }
    void Tick() { Note("Tick"); }
    // Switches its own object off from inside an event call, so the animator is deactivated in the
    // middle of its own update. The note is written first, while the object is still active.
    void huishou() {
        Note("huishou");
        gameObject().SetActive(false);
    }
    static void Reflect(Reflection<Receiver>& r) {
        r.method("A", &Receiver::A)
            .method("B", &Receiver::B)
            .method("Tick", &Receiver::Tick)
            .method("huishou", &Receiver::huishou);
    }
};

// A second receiver on the same object: events reach every component that has the method.
class EchoReceiver : public Behaviour {
public:
    void A() { Note("echo"); }
    static void Reflect(Reflection<EchoReceiver>& r) { r.method("A", &EchoReceiver::A); }
};

// Clears the listed triggers as part of entering a state. A trigger set in the same frame as the
// one that caused the change then cannot carry the animator on from the new state; a trigger that
// is not listed stays set.
class Resetter : public StateMachineBehaviour {
public:
    std::vector<std::string> clearAtEnter;
    void OnStateEnter(Animator& a, const AnimatorStateInfo&) override {
        for (const auto& t : clearAtEnter) a.ResetTrigger(t);
    }
    // The registered name is the key a controller file has to use. A key that is not registered,
    // such as "clear", is refused as an unknown field.
    static void Reflect(Reflection<Resetter>& r) { r.field("clearAtEnter", &Resetter::clearAtEnter); }
};

// Puts the label beside the state name, giving lines such as "enter max/Max@1". They share the log
// with the clip events, so one list shows how callbacks and events interleave.
class Recorder : public StateMachineBehaviour {
public:
    std::string label;
    void OnStateEnter(Animator&, const AnimatorStateInfo& s) override { Note("enter " + label + "/" + s.name); }
    void OnStateExit(Animator&, const AnimatorStateInfo& s) override { Note("exit " + label + "/" + s.name); }
    static void Reflect(Reflection<Recorder>& r) { r.field("label", &Recorder::label); }
};

// Each test gets a new fixture and with it a new engine, which is why the frame numbers in the
// expected events count from 1 at the test's first tick.
struct Anim : ::testing::Test {
    Engine engine{{.assets = LANEWING_SOURCE_DIR "/tests/engine/anim/assets", .seed = 1, .echoLog = false}};

    // The engine member is built before this body runs, so its registry is ready. State behaviours
    // have to be registered before a controller that names them is loaded, since an unknown type
    // is a load error.
    Anim() {
        RegisterAnimationTypes(engine.registry());
        engine.registry().Add<Receiver>();
        engine.registry().Add<EchoReceiver>();
        AnimationService::Get().RegisterStateBehaviour<Resetter>();
        AnimationService::Get().RegisterStateBehaviour<Recorder>();
    }

    // The Receiver gives clip events somewhere to go. The controller is assigned once the animator
    // is on the object and before the first tick; StateOf already reports the default state at
    // that point.
    Animator& Make(const std::string& controller, const std::string& name = "obj") {
        GameObject& go = engine.CreateGameObject(name);
        go.AddComponent<Receiver>();
        Animator& a = go.AddComponent<Animator>();
        a.controller = AnimationService::Get().LoadController(controller);
        return a;
    }

    // The "ev:" lines written since the last call.
    std::vector<std::string> Events() {
        std::vector<std::string> out;
        for (const auto& l : engine.log().lines())
            if (l.rfind("ev:", 0) == 0) out.emplace_back(l.substr(3));
        // This drops the engine's own messages too, and it makes the next call return only what
        // happened in between. Some tests call Events just for that, to discard the start-up
        // lines.
        engine.log().Clear();
        return out;
    }
    std::string StateOf(const Animator& a) { return a.GetCurrentAnimatorStateInfo().name; }
};

using Strings = std::vector<std::string>;

// One step of a transition script: "set T", "reset T", "tick N", or the checks "state S",
// "on T" / "off T" (trigger still set or consumed).
struct Script {
    const char* name;
    Strings steps;
};

class Transitions : public Anim, public ::testing::WithParamInterface<Script> {};

TEST_P(Transitions, FollowTheScript) {
    Animator& a = Make("door");
    int line = 0;
    for (const std::string& step : GetParam().steps) {
        ++line;
        // "set open" splits into the verb "set" and the argument "open". Without a space, find
        // gives npos, and npos + 1 wraps to 0, so verb and argument are both the whole step.
        std::string verb = step.substr(0, step.find(' '));
        std::string arg = step.substr(step.find(' ') + 1);
        SCOPED_TRACE("step " + std::to_string(line) + ": " + step);
        // "pause" takes a time scale: "pause 0" stops game time and "pause 1" lets it run again.
        // An unknown verb fails the test, so a typing slip in a script cannot pass as a step that
        // checks nothing.
        if (verb == "set") a.SetTrigger(arg);
        else if (verb == "reset") a.ResetTrigger(arg);
        else if (verb == "tick") engine.Run(std::stoi(arg), 0.02f);
        else if (verb == "pause") Time::SetTimeScale(std::stof(arg));
        else if (verb == "state") EXPECT_EQ(StateOf(a), arg);
        else if (verb == "on") EXPECT_TRUE(a.GetTrigger(arg));
        else if (verb == "off") EXPECT_FALSE(a.GetTrigger(arg));
        else FAIL() << "bad step";
    }
}

// The entering frame counts towards the new state's time. In ExitTime, Open has played 0.02 s
// after its first tick, 0.48 s after 23 more and 0.5 s one later, when it leaves. In
// TriggerWaitsForExitTime, Closed stands at 0.42 s when "open" is still waiting and passes 0.5 s
// within the next five ticks. UnusedTriggerWaits shows that one tick may take two transitions,
// from Idle through Open to Closed, when both triggers are set. The script's name becomes part of
// the test name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Door, Transitions,
    ::testing::Values(
        Script{"TriggerTakesItsTransition", {"state Idle", "set open", "on open", "tick 1", "state Open", "off open"}},
        // A trigger no transition of the current state takes stays set until one does.
        Script{"UnusedTriggerWaits",
               {"set close", "tick 10", "state Idle", "on close", "set open", "tick 1", "state Closed", "off close",
                "off open"}},
        Script{"ResetClearsTrigger",
               {"set close", "reset close", "set open", "tick 1", "state Open", "tick 1", "state Open", "off close"}},
        // Open lasts 0.5 s and leaves at its exit time; it plays from the frame that entered it.
        Script{"ExitTime", {"set open", "tick 1", "state Open", "tick 23", "state Open", "tick 1", "state Idle"}},
        // Closed waits for its trigger until half its 1 s has passed, then goes at once.
        Script{"TriggerWaitsForExitTime",
               {"set open", "tick 1", "set close", "tick 1", "state Closed", "set open", "tick 20", "state Closed",
                "on open", "tick 5", "state Idle", "off open"}},
        Script{"AnyStateFromEveryState",
               {"set hit", "tick 1", "state Hit", "tick 10", "state Idle", "set open", "tick 1", "set hit", "tick 1",
                "state Hit", "off hit"}},
        // Any-state transitions come first; the state's enter callback then clears "open".
        Script{"AnyStateWinsAndResetterClears",
               {"set open", "set hit", "tick 1", "state Hit", "off hit", "off open", "tick 10", "state Idle", "tick 5",
                "state Idle"}},
        Script{"PausedGameHoldsTriggers",
               {"pause 0", "set open", "tick 5", "state Idle", "on open", "pause 1", "tick 1", "state Open"}},
        Script{"UnknownTriggerIsIgnored", {"set nothing", "tick 1", "state Idle", "off nothing"}}),
    [](const auto& test) { return std::string(test.param.name); });

// Covers both ways to switch an animator off: disabling the component and deactivating its object.
// The restart comes with switching back on, not with switching off, so the old state stays
// readable until then.
TEST_F(Anim, DisablingRestartsAtTheDefaultStateWithoutTriggers) {
    Animator& a = Make("door");
    a.SetTrigger("open");
    engine.Tick(0.02f);
    ASSERT_EQ(StateOf(a), "Open");
    a.SetTrigger("close");
    a.SetEnabled(false);
    engine.Run(30, 0.02f);
    EXPECT_EQ(StateOf(a), "Open");  // a disabled animator stands still
    a.SetEnabled(true);
    // No tick lies between enabling and this check: the default state and the cleared triggers are
    // in place at once.
    EXPECT_EQ(StateOf(a), "Idle");
    EXPECT_FALSE(a.GetTrigger("close"));
    a.gameObject().SetActive(false);
    a.gameObject().SetActive(true);
    engine.Tick(0.02f);
    EXPECT_EQ(StateOf(a), "Idle");
    // One frame of 0.02 s gives exactly this value only if the state's time began again at zero.
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo().normalizedTime, 0.02f, 1e-5f);
}

// While the game stands still, an animator on real time still plays (a popup over a pause)
// and one on game time does not.
TEST_F(Anim, AnAnimatorOnRealTimeMovesWhileTheGameStandsStill) {
    Animator& game = Make("door", "game");
    Animator& real = Make("door", "real");
    real.unscaledTime = true;
    // A tick at normal speed first, so that both animators are already running in Idle when game
    // time stops.
    engine.Tick(0.02f);
    Time::SetTimeScale(0);
    game.SetTrigger("open");
    real.SetTrigger("open");
    engine.Tick(0.02f);
    EXPECT_EQ(StateOf(game), "Idle");
    EXPECT_EQ(StateOf(real), "Open");
    engine.Run(5, 0.02f);
    // Normalised time multiplied by the state's length gives seconds. Six frames of 0.02 s make
    // 0.12 s, although the time scale was 0 throughout.
    EXPECT_NEAR(real.GetCurrentAnimatorStateInfo().normalizedTime * real.GetCurrentAnimatorStateInfo().length, 0.12f,
                1e-4f);  // the whole frame of the trigger, then five
    // The trigger set during the pause is still waiting and is taken on the first frame that moves
    // game time. That frame is worth 0.02 x 0.5 = 0.01 s, which is also how far the new state has
    // played.
    Time::SetTimeScale(0.5f);
    engine.Tick(0.02f);
    EXPECT_EQ(StateOf(game), "Open");
    EXPECT_NEAR(game.GetCurrentAnimatorStateInfo().normalizedTime * game.GetCurrentAnimatorStateInfo().length, 0.01f,
                1e-4f);
}

// An unknown trigger or state name is a logged no-op, not an error that throws. Repeating the same
// wrong trigger must not add a line, or a call made every frame would flood the log.
TEST_F(Anim, UnknownNamesLogOnceAndChangeNothing) {
    Animator& a = Make("door");
    a.SetTrigger("nothing");
    a.SetTrigger("nothing");
    a.Play("Nowhere");
    engine.Tick(0.02f);
    EXPECT_EQ(StateOf(a), "Idle");
    int lines = 0;
    // The comparison adds 1 for each line that mentions the name and 0 for the others.
    for (const auto& l : engine.log().lines()) lines += l.find("nothing") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(engine.log().Contains("Nowhere"));
}

// One animator speed with the events it must produce, each written as method and frame.
struct Timing {
    const char* name;
    float speed;
    Strings expected;
};

class EventTiming : public Anim, public ::testing::WithParamInterface<Timing> {};

// Events at 0.1, 0.3 and 0.5 s of a 0.5 s clip; the last one hands the effect back (deactivates it).
TEST_P(EventTiming, FireInClipOrderAtTheirFrame) {
    Animator& a = Make("fx");
    a.speed = GetParam().speed;
    // 60 frames are enough for the slowest row, which ends at frame 50.
    engine.Run(60, 0.02f);
    EXPECT_EQ(Events(), GetParam().expected);
    EXPECT_FALSE(a.gameObject().activeSelf());
    // Taken from the pool again, it plays from the start.
    a.gameObject().SetActive(true);
    // Only the number of events is compared this time, because the frame counter has gone on and
    // the frame numbers differ. Exactly three also shows that the object switched itself off again
    // after one pass.
    engine.Run(60, 0.02f);
    EXPECT_EQ(Events().size(), 3u);
}

// An event falls on the first frame whose clip time reaches it. At speed 1 the clip moves 0.02 s a
// frame, so 0.1 s is frame 5, 0.3 s frame 15 and 0.5 s frame 25; half the speed doubles these
// numbers. At speed 200 one frame covers 4 s, so all three fire in frame 1, still in clip order.
INSTANTIATE_TEST_SUITE_P(Speeds, EventTiming,
                         ::testing::Values(Timing{"Speed1", 1, {"A@5", "B@15", "huishou@25"}},
                                           Timing{"SpeedHalf", 0.5f, {"A@10", "B@30", "huishou@50"}},
                                           Timing{"Speed200", 200, {"A@1", "B@1", "huishou@1"}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Anim, StateSpeedScalesTimeLikeTheAnimatorSpeed) {
    Animator& a = Make("fx");
    a.speed = 4;
    // The clip's last event comes at frame 7; the three frames after it must add nothing.
    engine.Run(10, 0.02f);
    // 4 x 0.02 s a frame: 0.1 s at frame 2 (0.08 short), 0.3 at 4 (0.32), 0.5 at 7 (0.56).
    EXPECT_EQ(Events(), (Strings{"A@2", "B@4", "huishou@7"}));
}

TEST_F(Anim, LoopingClipFiresEveryPassInOrderWhenOneFrameCoversMany) {
    Animator& a = Make("fx");
    a.Play("Spin");
    a.speed = 200;  // 4 s of a 1 s loop in one frame
    engine.Tick(0.02f);
    EXPECT_EQ(Events(), (Strings{"A@1", "B@1", "A@1", "B@1", "A@1", "B@1", "A@1", "B@1"}));
    // Normalised time keeps counting whole passes in a loop and does not wrap to 0, so four passes
    // read as 4.0.
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo().normalizedTime, 4.0f, 1e-4f);
    // Thirteen frames at normal speed add 0.26 s to the fifth pass. Its A fires on the last of
    // them, frame 14, and B is still ahead.
    a.speed = 1;
    engine.Run(13, 0.02f);  // 4.26 s
    EXPECT_EQ(Events(), (Strings{"A@14"}));
}

// Time left over when a state ends is handed to the next one within the same frame, and the
// callbacks and events come in the order in which they would have happened at normal speed.
TEST_F(Anim, FastEndRunsThroughToTheNextLoopInOneFrame) {
    Animator& a = Make("preview");
    engine.Tick(0.02f);
    // The default state's enter callback runs in the first tick, hence frame 1. Reading it here
    // also empties the log for the next check.
    EXPECT_EQ(Events(), (Strings{"enter max/Max@1"}));
    a.speed = 200;
    a.SetTrigger("end");
    engine.Tick(0.02f);
    // 4 s of clip time: End's 0.6 s with its events, then 3.4 s of the idle loop.
    EXPECT_EQ(Events(), (Strings{"exit max/Max@2", "enter end/End@2", "A@2", "B@2", "exit end/End@2",
                                 "enter idle/Idle@2", "Tick@2", "Tick@2", "Tick@2", "Tick@2"}));
    EXPECT_EQ(StateOf(a), "Idle");
    // The idle loop lasts 1 s, so 3.4 s read as 3.4 passes. Its Tick event sits at the start of
    // the loop and fires on entry and again after 1, 2 and 3 s, which makes the four calls above.
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo().normalizedTime, 3.4f, 1e-4f);
}

TEST_F(Anim, PlayCallsExitAndEnterAtOnce) {
    Animator& a = Make("preview");
    engine.Tick(0.02f);
    // Discards the enter line of the first tick, so that the next list holds only what Play
    // causes.
    Events();
    // The second argument is normalised time: 0.25 of End's 0.6 s is 0.15 s. Exit and enter are
    // logged before any further tick, still with frame 1.
    a.Play("End", 0.25f);
    EXPECT_EQ(Events(), (Strings{"exit max/Max@1", "enter end/End@1"}));
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo().normalizedTime, 0.25f, 1e-6f);
    // From 0.15 s on: the event at 0.3 s comes 8 frames later, the one at 0.6 s 23 frames later.
    engine.Run(23, 0.02f);
    // End stands at 0.15 + 23 x 0.02 = 0.61 s after the last frame. The 0.01 s beyond its end
    // already belongs to Idle, which is enough for the Tick at the loop's start.
    EXPECT_EQ(Events(), (Strings{"A@9", "B@24", "exit end/End@24", "enter idle/Idle@24", "Tick@24"}));
}

TEST_F(Anim, EventsReachEveryComponentWithTheMethod) {
    Animator& a = Make("fx");
    a.gameObject().AddComponent<EchoReceiver>();
    // Five frames reach just the first event, at 0.1 s. The two calls come in the order in which
    // the components were added.
    engine.Run(5, 0.02f);
    EXPECT_EQ(Events(), (Strings{"A@5", "echo@5"}));
}

// The object is built by hand because Make would add a Receiver. In 100 frames, or 2 s, the 1 s
// loop brings up event A twice, yet its message may appear only once.
TEST_F(Anim, EventWithoutReceiverLogsOnce) {
    GameObject& go = engine.CreateGameObject("bare");
    Animator& a = go.AddComponent<Animator>();
    a.controller = AnimationService::Get().LoadController("fx");
    a.Play("Spin");
    engine.Run(100, 0.02f);
    int lines = 0;
    for (const auto& l : engine.log().lines()) lines += l.find("animation event 'A'") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(Anim, ClipsKeyTransformSpriteAlphaAndChildActive) {
    // The renderers and the child are added after the animator but before its first tick, so the
    // clip finds them when it starts to write.
    Animator& a = Make("pose");
    GameObject& go = a.gameObject();
    SpriteRenderer& sprite = go.AddComponent<SpriteRenderer>();
    GameObject& glow = engine.CreateGameObject("Glow", &go.transform());
    Image& image = go.AddComponent<Image>();
    engine.Run(10, 0.02f);  // 0.2 s
    // The position moves in a straight line from zero to (2, 4) over 1 s, so a fifth of the way
    // gives (0.4, 0.8).
    EXPECT_NEAR(go.transform().localPosition().x, 0.4f, 1e-5f);
    EXPECT_NEAR(go.transform().localPosition().y, 0.8f, 1e-5f);
    EXPECT_EQ(go.transform().localScale(), Vector3(1, 1, 0));  // held at its first key
    EXPECT_EQ(sprite.sprite, "boom_0");
    EXPECT_EQ(image.sprite, "");  // the sprite renderer takes the sprite
    EXPECT_NEAR(sprite.color.a, 0.8f, 1e-5f);
    // Alpha goes to the sprite renderer and the image alike, unlike the sprite key, which only the
    // renderer takes.
    EXPECT_NEAR(image.color.a, 0.8f, 1e-5f);
    EXPECT_TRUE(glow.activeSelf());
    EXPECT_NEAR(glow.transform().localRotation(), 36, 1e-3f);
    engine.Run(15, 0.02f);  // 0.5 s: the step keys change here
    EXPECT_EQ(sprite.sprite, "boom_1");
    EXPECT_FALSE(glow.activeSelf());
    engine.Run(40, 0.02f);  // past the end: the last keys hold
    EXPECT_EQ(go.transform().localPosition(), Vector3(2, 4, 0));
    EXPECT_NEAR(go.transform().localScale().x, 3, 1e-5f);
    EXPECT_EQ(sprite.color.a, 0);
    // 65 frames make 1.3 s of a 1 s clip. Normalised time runs on past 1 without a loop, while the
    // keyed values stand still.
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo().normalizedTime, 1.3f, 1e-4f);
}

TEST_F(Anim, SceneNamesItsController) {
    engine.LoadSceneNow("animated");
    Animator* a = GameObject::Find("Banner")->GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    // The speed comes from the scene file, so component fields are filled in as well as the
    // controller.
    EXPECT_EQ(a->speed, 2);
    EXPECT_EQ(a->controller->name, "door");
    // Compares pointers: the scene and a direct load share one controller object, and no copy is
    // made per animator.
    EXPECT_EQ(a->controller, AnimationService::Get().LoadController("door"));  // parsed once
}

TEST_F(Anim, BadControllerFailsTheSceneLoadWithBothPaths) {
    for (const char* scene : {"badcontroller", "nocontroller"}) {
        try {
            engine.LoadSceneNow(scene);
            // A failure is added without leaving the function, so the second scene is still tried.
            ADD_FAILURE() << scene << " loaded";
        } catch (const DataError& e) {
            std::string m = e.what();
            EXPECT_NE(m.find(std::string(scene) + ".json"), std::string::npos) << m;
            EXPECT_NE(m.find("controller"), std::string::npos) << m;
        }
    }
    // The loop above already demands that this scene throws, so only the wording is checked here:
    // the controller's own file and the place inside it.
    try {
        engine.LoadSceneNow("badcontroller");
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("broken.json: /states/0/clip: no clip named 'nope'"), std::string::npos)
            << e.what();
    }
}

// A data slip (a short loop at a high speed, states that hand over in no time) costs a bounded
// amount of work a frame and one log line.
TEST_F(Anim, RunawayDataIsBoundedPerFrame) {
    // No state behaviours are registered, as this controller names none.
    StateBehaviourTypes types;
    auto c = std::make_shared<const AnimatorController>(AnimatorController::Parse(nlohmann::json::parse(R"({
        "clips": {"short": {"length": 0.001, "events": [{"t": 0, "method": "Tick"}]}},
        "states": [{"name": "Spin", "clip": "short", "loop": true}, {"name": "A"}, {"name": "B"}],
        "transitions": [{"from": "Spin", "to": "A", "trigger": "go", "exitTime": 0.5},
                        {"from": "A", "to": "B", "exitTime": 0}, {"from": "B", "to": "A", "exitTime": 0}]})"),
                                                                                  "runaway", "runaway.json", types));
    Animator& a = Make("fx");
    // Replaces the controller before the first tick, so the animator starts in Spin, the first
    // state listed.
    a.controller = c;
    a.speed = 200;  // 4,000 passes a frame, each with an event and an exit point waiting for "go"
    engine.Tick(0.02f);
    EXPECT_EQ(StateOf(a), "Spin");
    // Both messages are looked for before Events is called, because that call empties the log.
    EXPECT_TRUE(engine.log().Contains("too many exit points"));
    EXPECT_TRUE(engine.log().Contains("too many events"));
    // The event limit cuts the 4,000 calls of the frame down to 1,000.
    EXPECT_EQ(Events().size(), 1000u);
    a.SetTrigger("go");
    engine.Run(3, 0.02f);
    // A and B pass control back and forth with an exit time of 0, so the chain has no end of its
    // own and stops at the limit. Which of the two it stops in is left open.
    EXPECT_TRUE(StateOf(a) == "A" || StateOf(a) == "B");
    EXPECT_TRUE(engine.log().Contains("too many state changes"));
}

// A controller with one slip in it, and a part of the message that must point to it.
struct BadData {
    const char* name;
    const char* json;
    const char* message;
};

class ControllerErrors : public Anim, public ::testing::WithParamInterface<BadData> {};

TEST_P(ControllerErrors, NameTheFileAndPath) {
    StateBehaviourTypes types;
    // Only Resetter is known to this parser. "Nope" is therefore an unknown type, while a wrong
    // field inside Resetter gets as far as the check of its fields.
    types.Add<Resetter>();
    try {
        AnimatorController::Parse(nlohmann::json::parse(GetParam().json), "c", "c.json", types);
        FAIL() << "parsed";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

// Paths in the messages count from 0, so "/keys/1" is the second key, the one that steps back from
// 1 to 0.5. The clip rows still list a state, because an empty state list is an error itself and
// could hide the one being tested.
INSTANTIATE_TEST_SUITE_P(
    Data, ControllerErrors,
    ::testing::Values(
        BadData{"NoStates", R"({"states": []})", "c.json: /states: expected a list of at least one state"},
        BadData{"UnknownField", R"({"states": [{"name": "A", "looping": true}]})", "/states/0/looping: unknown field"},
        BadData{"DuplicateState", R"({"states": [{"name": "A"}, {"name": "A"}]})", "two states named 'A'"},
        BadData{"BadDefault", R"({"states": [{"name": "A"}], "defaultState": "B"})",
                "/defaultState: no state named 'B'"},
        BadData{"BadTarget",
                R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "trigger": "t"}]})",
                "/transitions/0/to: no state named 'B'"},
        BadData{"NoCondition", R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})",
                "a transition needs a trigger or an exit time"},
        BadData{"AnyStateExitTime",
                R"({"states": [{"name": "A"}], "transitions": [{"from": "*", "to": "A", "exitTime": 1}]})",
                "any state takes a trigger only"},
        BadData{
            "KeysOutOfOrder",
            R"({"clips": {"c": {"curves": [{"property": "alpha", "keys": [{"t": 1, "v": 0}, {"t": 0.5, "v": 1}]}]}}, "states": [{"name": "A"}]})",
            "/clips/c/curves/0/keys/1: key times must increase"},
        BadData{
            "UnknownProperty",
            R"({"clips": {"c": {"curves": [{"property": "colour", "keys": [{"t": 0, "v": 1}]}]}}, "states": [{"name": "A"}]})",
            "/clips/c/curves/0/property: unknown property 'colour'"},
        BadData{
            "WrongValue",
            R"({"clips": {"c": {"curves": [{"property": "active", "keys": [{"t": 0, "v": 1}]}]}}, "states": [{"name": "A"}]})",
            "/clips/c/curves/0/keys/0/v: expected a boolean"},
        BadData{"TooShort", R"({"clips": {"c": {"length": 0.0001}}, "states": [{"name": "A"}]})",
                "/clips/c/length: a clip lasts 0 or at least 0.001 s"},
        BadData{
            "LengthBeforeEvent",
            R"({"clips": {"c": {"length": 0.2, "events": [{"t": 0.5, "method": "m"}]}}, "states": [{"name": "A"}]})",
            "/clips/c/length: the length is before"},
        BadData{"UnknownBehaviour", R"({"states": [{"name": "A", "behaviours": [{"type": "Nope"}]}]})",
                "/states/0/behaviours/0: unknown state behaviour type 'Nope'"},
        BadData{"BehaviourField", R"({"states": [{"name": "A", "behaviours": [{"type": "Resetter", "clear": []}]}]})",
                "/states/0/behaviours/0/clear: unknown field"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
