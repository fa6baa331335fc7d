/*
 * Takes nine beam objects from the pool, measures five rays per frame and switches the beams on
 * and off per physics step. Start runs init, which fills the handles, and schedules it twice more
 * by name. Update casts the rays whether or not the plane fires and puts the lengths on the
 * InfoManage board, from where zclmB1 stretches the beam masks. FixedUpdate works on the filled
 * handles and follows FireCopy and LevelCopy.
 */
#include "game/planes/zclm5Control.h"

#include <array>
#include <cstddef>

#include "engine/core/ErrorCounts.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/Texts.h"
#include "game/planes/PlanePools.h"

namespace game {

namespace {
KeyedPool* Zclm5Pool() { return zclm5Pool::Instance(); }

// A marker length for a ray that met nothing, not a measured distance; it lies far above the
// default maxDist of 12.
constexpr float kNothingHit = 99;
constexpr float kSecondInit = 0.5f;
constexpr float kThirdInit = 1.0f;
constexpr std::array<std::string_view, 5> kMainHitKeys{planes::MainLaserHitKey1, planes::MainLaserHitKey2,
                                                       planes::MainLaserHitKey3, planes::MainLaserHitKey4,
                                                       planes::MainLaserHitKey5};
}  // namespace

zclm5Control::zclm5Control() : PlaneHull(HullVariant{.pool = &Zclm5Pool}) {}

engine::GameObject* zclm5Control::mainLaser(int level) const {
    const std::array<const Handle*, 5> all{&mainLaser1, &mainLaser2, &mainLaser3, &mainLaser4, &mainLaser5};
    // Level 1 reads index 0 and level 5 index 4; any other level gives null instead of reading
    // past the array.
    return level >= 1 && level <= 5 ? all[std::size_t(level - 1)]->get() : nullptr;
}

engine::GameObject* zclm5Control::sideLaser(int index) const {
    const std::array<const Handle*, 4> all{&sideLaser11, &sideLaser12, &sideLaser21, &sideLaser22};
    return index >= 0 && index < 4 ? all[std::size_t(index)]->get() : nullptr;
}

void zclm5Control::Start() {
    PlaneHull::Start();
    init();
    // The name is the one Reflect registers for init. These later runs pick up beams that the
    // first could not take.
    Invoke(planes::ZclmInitMethod, kSecondInit);
    Invoke(planes::ZclmInitMethod, kThirdInit);
}

void zclm5Control::init() {
    // The order counts: init stops at the first beam the pool does not hand out, so the slots
    // after it wait for a later run.
    static constexpr std::array<Slot, 9> kSlots{{
        {&zclm5Control::mainLaser1, planes::MainLaserKey1, &zclm5Control::Pos1},
        {&zclm5Control::mainLaser2, planes::MainLaserKey2, &zclm5Control::Pos1},
        {&zclm5Control::mainLaser3, planes::MainLaserKey3, &zclm5Control::Pos1},
        {&zclm5Control::mainLaser4, planes::MainLaserKey4, &zclm5Control::Pos1},
        {&zclm5Control::mainLaser5, planes::MainLaserKey5, &zclm5Control::Pos1},
        {&zclm5Control::sideLaser11, planes::SideLaserKey11, &zclm5Control::Pos11},
        {&zclm5Control::sideLaser12, planes::SideLaserKey12, &zclm5Control::Pos12},
        {&zclm5Control::sideLaser21, planes::SideLaserKey21, &zclm5Control::Pos21},
        {&zclm5Control::sideLaser22, planes::SideLaserKey22, &zclm5Control::Pos22},
    }};
    try {
        for (const Slot& s : kSlots) {
            Handle& handle = this->*s.handle;
            // A filled slot is skipped, which lets init run three times without taking a second
            // beam for the same handle.
            if (handle) continue;
            engine::Transform& mount = *(this->*s.mount);
            engine::GameObject* beam = Pool().SpawnFromPool(s.key, mount.position(), transform().rotation());
            if (!beam) return;  // a later run starts again here
            handle = beam;
            // As a child of its mount the beam follows the plane; the spawn position alone would
            // leave it behind.
            beam->transform().SetParent(&mount);
        }
    } catch (...) {
        // No pool or mount yet: the later runs try again.
        engine::Swallowed();
    }
}

void zclm5Control::Update() {
    PlaneHull::Update();
    CastLaser1();
    CastLaser11();
    CastLaser12();
    CastLaser21();
    CastLaser22();
}

void zclm5Control::CastLaser1() {
    Cast({&zclm5Control::Pos1, &zclm5Control::lineRenderer1, &InfoManage::LaserLen, true});
}
void zclm5Control::CastLaser11() {
    Cast({&zclm5Control::Pos11, &zclm5Control::lineRenderer11, &InfoManage::LaserLen11, false});
}
void zclm5Control::CastLaser12() {
    Cast({&zclm5Control::Pos12, &zclm5Control::lineRenderer12, &InfoManage::LaserLen12, false});
}
void zclm5Control::CastLaser21() {
    Cast({&zclm5Control::Pos21, &zclm5Control::lineRenderer21, &InfoManage::LaserLen21, false});
}
void zclm5Control::CastLaser22() {
    Cast({&zclm5Control::Pos22, &zclm5Control::lineRenderer22, &InfoManage::LaserLen22, false});
}

// Shared by the five CastLaser methods, which differ only in the members they point to and in
// whether the beam is the main one.
void zclm5Control::Cast(const Beam& beam) {
    const engine::Transform& mount = *(this->*beam.mount);
    engine::LineRenderer& line = *(this->*beam.line);
    InfoManage& info = InfoManage::GetInfo();
    const engine::Vector3 from = mount.position();
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(from.xy(), mount.up(), maxDist, mask);
    if (hit) line.SetPosition(1, {hit.point.x, hit.point.y, 0});
    else info.*beam.length = kNothingHit;
    if (hit && hit.collider->gameObject().CompareTag(battle::EnemyTag)) {
        // The length is the height difference, so a mount at y = -3 and a hit at y = 2 give 5. A
        // hit on something without the enemy tag moves the line's end but leaves the board's
        // length as it was.
        info.*beam.length = hit.point.y - from.y;
        engine::Debug::Log(planes::LaserMeasuredLog);
        if (FireCopy) {
            std::string_view key = planes::SideLaserHitKey;
            // Level 3 picks kMainHitKeys[2]. The range test comes first because LevelCopy - 1 is
            // used as an index.
            if (beam.main) key = LevelCopy >= 1 && LevelCopy <= 5 ? kMainHitKeys[std::size_t(LevelCopy - 1)] : "";
            if (!key.empty())
                if (engine::GameObject* effect = Pool().SpawnFromPool(key, {hit.point.x, hit.point.y, 0}, 0))
                    effect->transform().SetParent(&transform());
        }
    }
    // The line starts at the plane's own position, while the ray starts at the mount.
    line.SetPosition(0, transform().position());
}

void zclm5Control::FixedUpdate() {
    PlaneHull::FixedUpdate();
    if (FireCopy) {
        Volley([&] { ShowMain(LevelCopy); });
        Volley([&] { ShowSides(); });
    } else {
        Volley([&] { HideAll(); });
    }
}

// A level outside 1 to 5 changes no main beam, and the test here keeps such a level away from
// ShowOnly.
void zclm5Control::ShowMain(int level) {
    switch (level) {
        case 1: return B11();
        case 2: return B12();
        case 3: return B13();
        case 4: return B14();
        case 5: return B15();
        default: return;
    }
}

// The level is used as an index without a check, so callers must pass 1 to 5. Showing the wanted
// beam before hiding the rest means that a level change has no moment without a main beam.
void zclm5Control::ShowOnly(int level) {
    const std::array<Handle*, 5> all{&mainLaser1, &mainLaser2, &mainLaser3, &mainLaser4, &mainLaser5};
    (*all[std::size_t(level - 1)])->SetActive(true);
    for (int l = 1; l <= 5; ++l)
        if (l != level) (*all[std::size_t(l - 1)])->SetActive(false);
}

void zclm5Control::B11() { ShowOnly(1); }
void zclm5Control::B12() { ShowOnly(2); }
void zclm5Control::B13() { ShowOnly(3); }
void zclm5Control::B14() { ShowOnly(4); }
void zclm5Control::B15() { ShowOnly(5); }

// The side beams take no level: all four show whenever the plane fires.
void zclm5Control::ShowSides() {
    sideLaser11->SetActive(true);
    sideLaser12->SetActive(true);
    sideLaser21->SetActive(true);
    sideLaser22->SetActive(true);
}

void zclm5Control::HideAll() {
    mainLaser1->SetActive(false);
    mainLaser2->SetActive(false);
    mainLaser3->SetActive(false);
    mainLaser4->SetActive(false);
    mainLaser5->SetActive(false);
    sideLaser11->SetActive(false);
    sideLaser12->SetActive(false);
    sideLaser21->SetActive(false);
    sideLaser22->SetActive(false);
}

}  // namespace game
