#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "game/battle/InfoManage.h"
#include "game/planes/PlaneHull.h"
#include "game/planes/Texts.h"

namespace game {

// The laser plane: five continuous beams (a main beam whose look follows the power level and four
// side beams), each measured every frame with a ray cast; the lengths go to the shared board,
// beams show while the player may fire, and hit effects appear where a beam meets an enemy.
class zclm5Control : public PlaneHull {
public:
    engine::ObjectRef<engine::Transform> Pos1;
    engine::ObjectRef<engine::Transform> Pos11;
    engine::ObjectRef<engine::Transform> Pos12;
    engine::ObjectRef<engine::Transform> Pos21;
    engine::ObjectRef<engine::Transform> Pos22;
    int mask = -1;  // layers the rays test
    float maxDist = 12;
    engine::ObjectRef<engine::LineRenderer> lineRenderer1;
    engine::ObjectRef<engine::LineRenderer> lineRenderer11;
    engine::ObjectRef<engine::LineRenderer> lineRenderer12;
    engine::ObjectRef<engine::LineRenderer> lineRenderer21;
    engine::ObjectRef<engine::LineRenderer> lineRenderer22;

    zclm5Control();

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // Takes the beam objects still missing from the pool.
    void init();
    // Show the main beam of power level 1 .. 5 and hide the other four.
    void B11();
    void B12();
    void B13();
    void B14();
    void B15();
    // Measure the main beam and the side beams 11, 12, 21, 22.
    void CastLaser1();
    void CastLaser11();
    void CastLaser12();
    void CastLaser21();
    void CastLaser22();

    // The beam objects (null while missing): main beams by level 1 .. 5; side beams 0 .. 3 for
    // 11, 12, 21, 22.
    engine::GameObject* mainLaser(int level) const;
    engine::GameObject* sideLaser(int index) const;

    static void Reflect(engine::Reflection<zclm5Control>& r) {
        r.base<PlaneHull>()
            .field("Pos1", &zclm5Control::Pos1)
            .field("Pos11", &zclm5Control::Pos11)
            .field("Pos12", &zclm5Control::Pos12)
            .field("Pos21", &zclm5Control::Pos21)
            .field("Pos22", &zclm5Control::Pos22)
            .field("mask", &zclm5Control::mask)
            .field("maxDist", &zclm5Control::maxDist)
            .field("lineRenderer1", &zclm5Control::lineRenderer1)
            .field("lineRenderer11", &zclm5Control::lineRenderer11)
            .field("lineRenderer12", &zclm5Control::lineRenderer12)
            .field("lineRenderer21", &zclm5Control::lineRenderer21)
            .field("lineRenderer22", &zclm5Control::lineRenderer22)
            .method(planes::ZclmInitMethod.data(), &zclm5Control::init);
    }

private:
    using Handle = engine::ObjectRef<engine::GameObject>;
    using Mount = engine::ObjectRef<engine::Transform>;
    using Line = engine::ObjectRef<engine::LineRenderer>;
    struct Beam {
        Mount zclm5Control::*mount;
        Line zclm5Control::*line;
        float InfoManage::*length;
        bool main;
    };
    struct Slot {
        Handle zclm5Control::*handle;
        std::string_view key;
        Mount zclm5Control::*mount;
    };

    void Cast(const Beam& beam);
    void ShowMain(int level);
    // The main beam of `level` (1 .. 5) shown, then the others hidden in order.
    void ShowOnly(int level);
    void ShowSides();
    void HideAll();

    Handle mainLaser1;
    Handle mainLaser2;
    Handle mainLaser3;
    Handle mainLaser4;
    Handle mainLaser5;
    Handle sideLaser11;
    Handle sideLaser12;
    Handle sideLaser21;
    Handle sideLaser22;
};

}  // namespace game
