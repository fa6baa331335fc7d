#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "game/backend/BackendReply.h"
#include "game/backend/BackendRequest.h"
#include "game/backend/LoadoutRecord.h"
#include "game/battle/GameManager.h"
#include "game/menus/LoadoutTemplates.h"

namespace game {

// The player's control root in a battle: asks the backend for the loadout, applies it, spawns the
// four parts under the loadout holder, follows the finger and glides into a pause when it lifts.
class ControlAll : public engine::Behaviour {
public:
    engine::Template plane, hudun, fuwuq, liaoj;
    engine::ObjectRef<engine::GameObject> planeNow, hudunNow, fuwuqiNow, liaojiNow;
    engine::ObjectRef<engine::GameObject> TuJian;
    bool findAll = false;
    float glideDelay = 1;
    bool dragging = false;
    engine::ObjectRef<GameManager> battle;

    void Start() override;
    void FixedUpdate() override;
    void OnMouseDown() override;
    void OnMouseUp() override;

    // False when no request could be built.
    bool RequestLoadout();
    std::vector<std::optional<backend::LoadoutRecord>> ReadStoredLoadout() const;
    void ResolveLoadoutTemplates();
    void InitAll();
    engine::Routine DragRoutine();
    engine::Routine ReleaseRoutine();

    static void Reflect(engine::Reflection<ControlAll>& r) {
        r.field("plane", &ControlAll::plane)
            .field("hudun", &ControlAll::hudun)
            .field("fuwuq", &ControlAll::fuwuq)
            .field("liaoj", &ControlAll::liaoj)
            .field("glideDelay", &ControlAll::glideDelay)
            .method("InitAll", &ControlAll::InitAll);
    }

    // What its request does with the reply; public so that a fuzz target can hand it any.
    void ApplyReply(const backend::BackendReply& reply);

private:
    void ShowError() const;
    void SetOverlayAlpha(float alpha);

    engine::Vector3 screenPoint{};
    engine::Vector3 grabOffset{};
};

// Creates the four parts at `at`, names them by slot and parents them to the loadout holder,
// keeping their world positions: the battle's loadout and the home screen's preview.
std::array<engine::GameObject*, 4> SpawnLoadout(const menus::LoadoutTemplates& templates, engine::Vector3 at);

}  // namespace game
