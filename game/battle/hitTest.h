#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Text.h"
#include "game/battle/GameManager.h"

namespace engine {
class GameObject;
}

namespace game {

// A damage test dummy: it takes player shots like an enemy, sums their real damage per source
// during a 60-second run and shows the rates. While it runs it keeps the player firing and holds
// the power level at 4 (5 with `Max`).
class hitTest : public engine::Behaviour {
public:
    engine::ObjectRef<engine::Text> time;
    engine::ObjectRef<engine::Text> plane;
    engine::ObjectRef<engine::Text> hudun;
    engine::ObjectRef<engine::Text> fuwuqi;
    engine::ObjectRef<engine::Text> liaoji;
    float PLANE = 0;
    float HUDUN = 0;
    float FUWUQI = 0;
    float LIAOJI = 0;
    float TIME = 0;
    bool Change = false;
    bool OKKK = false;
    bool Max = false;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

    // Damage per second of a total over the run; 0 before any time has passed.
    static float Rate(float total, float seconds);
    // The text a readout shows for a number.
    static std::string ReadoutText(float value);

    static void Reflect(engine::Reflection<hitTest>& r) {
        r.field("time", &hitTest::time)
            .field("plane", &hitTest::plane)
            .field("hudun", &hitTest::hudun)
            .field("fuwuqi", &hitTest::fuwuqi)
            .field("liaoji", &hitTest::liaoji)
            .field("PLANE", &hitTest::PLANE)
            .field("HUDUN", &hitTest::HUDUN)
            .field("FUWUQI", &hitTest::FUWUQI)
            .field("LIAOJI", &hitTest::LIAOJI)
            .field("TIME", &hitTest::TIME)
            .field("Change", &hitTest::Change)
            .field("OKKK", &hitTest::OKKK)
            .field("Max", &hitTest::Max);
    }

private:
    void Take(const engine::GameObject& shot, bool onEnter);
    engine::ObjectRef<GameManager> manager_;
};

}  // namespace game
