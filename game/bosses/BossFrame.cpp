// fuying's whole attack chain, start to end: the timeline at the head of fuying.cpp.
#include "game/bosses/BossFrame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/ErrorCounts.h"
#include "engine/core/Random.h"
#include "engine/core/Require.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/DataRecord.h"
#include "engine/time/Time.h"
#include "game/battle/DamageSource.h"
#include "game/battle/Texts.h"
#include "game/battle/planehit.h"
#include "game/bosses/Texts.h"
#include "game/enemies/EnemyAll.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kDescentSpeed = 3;
// Both trigger handlers ignore shots while the boss is above this height.
constexpr float kHurtBelow = 4.8f;
// A hit of 999998 still counts; 999999 and up deals nothing.
constexpr int kIgnoredHitAbove = 999998;
constexpr float kFormChangeDelay = 2;
constexpr float kLeaveDelay = 2.2f;
constexpr float kReturnPeriod = 0.02f;
constexpr float kReturnSpeed = 2;
constexpr float kHitManDelay = 0.1f;
// Return recognises its arrival by a y between 2.74 and 2.76, so a change of this height has to be
// made there too.
constexpr Vector3 kFormChangeSpot{0, 2.75f, 0};

planehit& ShotOf(GameObject& shot) { return engine::Require<planehit>(shot, "shot"); }

}  // namespace

void BossFrame::ReadFrame(std::string_view dataFile) {
    engine::DataRecord<BossFrameProfile>(dataFile, bosses::FrameMember);
}

// The frame is kept as a pointer to the record, which therefore has to outlive the boss.
BossFrame::BossFrame(std::string_view dataFile)
    : frame_(&engine::DataRecord<BossFrameProfile>(dataFile, bosses::FrameMember)) {
    BarHp = frame_->BarHp;
    // Bars are fought from the highest index down: a two-bar boss starts on 1 and die moves it to
    // 0, while a one-bar boss starts on its last.
    BossBarIndex = frame_->bars == 2 ? 1 : 0;
    // The first form takes the first factor and die switches to the last one, so a list with a
    // single value serves both forms. An empty list is not allowed here.
    DamageFactor = frame_->DamageFactor.front();
    Invulnerable = !frame_->vulnerableWhileDescending;
}

GameManager& BossFrame::Mgr() {
    // Looked up on demand, so methods that run before Start still find the manager.
    if (!Manager) Manager = &GameManager::GetInstance();
    return *Manager;
}

void BossFrame::Start() {
    Manager = &GameManager::GetInstance();
    // A quiet start leaves the player's fire and the health bar as they are.
    if (!frame().quietStart) Manager->FIRE = false;
    Fighting = false;
    BossBulletRing.assign(kRingSlots, nullptr);
    BulletPool = FindPool();
    if (!frame().quietStart) ShowBar(true);
    if (auto* c = GetComponent<engine::CircleCollider2D>()) c->isTrigger = true;
    FindMuzzles();
}

void BossFrame::FindMuzzles() {
    muzzles.clear();
    if (transform().childCount() == 0) return;
    // Muzzle indices follow the order of the children, so reordering them in the template changes
    // which muzzle an attack fires from.
    for (engine::Transform* m : transform().GetChild(0).children()) muzzles.emplace_back(m);
}

void BossFrame::FindMuzzlesInHolder() {
    muzzles.clear();
    if (transform().childCount() == 0 || transform().GetChild(0).childCount() == 0) return;
    // Same as FindMuzzles but one level deeper, for a boss whose muzzles sit under a holder inside
    // child 0.
    for (engine::Transform* m : transform().GetChild(0).GetChild(0).children()) muzzles.emplace_back(m);
}

Vector3 BossFrame::MuzzlePosition(std::size_t index) const {
    if (index >= muzzles.size()) throw engine::MissingObject("the boss has no muzzle " + std::to_string(index));
    return muzzles[index]->position();
}

void BossFrame::Update() {
    GameManager& gm = Mgr();
    // die reads this copy, not the manager's level, to decide whether the recorded bullets are
    // cleared.
    PowerLevelCopy = gm.LEVEL;
    EnemyFireCopy = gm.EnFIRE;
}

void BossFrame::ShowBar(bool show) {
    // The bar is display only: a missing one changes nothing else.
    try {
        Mgr().ShowBossHp(show);
    } catch (const std::exception&) {
        engine::Swallowed();
    }
}

void BossFrame::SetBar(int bar, float fraction) {
    try {
        Mgr().SetBossHp(bar, fraction);
    } catch (const std::exception&) {
        // As above: the bar only shows the health.
        engine::Swallowed();
    }
}

// Runs once per fixed step while HpBarFilling is set. With two bars, the second begins to fill in
// the same step in which the first reaches 1, and the filling ends when the second is full.
void BossFrame::Intro() {
    ShowBar(true);
    BarFill0 += FillStep;
    if (frame().bars == 1) {
        if (BarFill0 >= 1) {
            BarFill0 = 1;
            HpBarFilling = false;
        }
        SetBar(0, BarFill0);
        return;
    }
    if (BarFill0 >= 1) {
        BarFill0 = 1;
        BarFill1 += FillStep;
        if (BarFill1 >= 1) {
            BarFill1 = 1;
            HpBarFilling = false;
        }
        SetBar(1, BarFill1);
    } else {
        SetBar(0, BarFill0);
    }
}

void BossFrame::FixedUpdate() {
    float dt = engine::Time::deltaTime();
    if (HpBarFilling) Intro();
    if (Descending) EnterDescend();
    ArrivalFlag();
    // Drift needs both flags: Fighting falls when a bar ends, while an attack can clear Moving to
    // stand still.
    if (Fighting && Moving) Drift(dt);
}

void BossFrame::ArrivalFlag() {
    if (!TransformFlag) return;
    // Cleared before the checks, so one arrival schedules at most one StartHit.
    TransformFlag = false;
    // A bar that ended during the descent has started its own chain (or the exit).
    if (barEnded()) return;
    if (frame().transformTrigger) SetAnimatorTrigger(bosses::TransformFlagTrigger);
    Invoke(bosses::StartHitMethod, frame().startHitDelay);
}

void BossFrame::ScheduleSecondForm() { Invoke(bosses::YanchiMethod, kFormChangeDelay); }

void BossFrame::EnterDescend() {
    engine::Transform& t = transform();
    Vector3 p = t.position();
    p.y -= kDescentSpeed * engine::Time::deltaTime();
    t.SetPosition(p);
    // The stop is noticed after the move, so the boss can rest slightly below stopHeight: up to
    // 0.06 at a step of 0.02 seconds.
    if (p.y <= frame().stopHeight) {
        Descending = false;
        // A bar that has already ended has scheduled its own next calls, and the arrival must not
        // add a second chain.
        if (!barEnded()) Invoke(bosses::YanchiBianShenMethod, frame().arrivalDelay);
    }
}

void BossFrame::Drift(float dt) {
    float x = transform().position().x;
    // Past an edge it turns back on both axes.
    if (x < frame().driftLeft) {
        // Only headings that point outward are turned, so a boss still past the edge on the next
        // step keeps its new inward heading instead of flipping back and forth.
        if (zigzag() == ZigzagDrift::LeftUp) SetZigzag(ZigzagDrift::RightDown);
        else if (zigzag() == ZigzagDrift::LeftDown) SetZigzag(ZigzagDrift::RightUp);
    }
    if (x > frame().driftRight) {
        if (zigzag() == ZigzagDrift::RightDown) SetZigzag(ZigzagDrift::LeftUp);
        else if (zigzag() == ZigzagDrift::RightUp) SetZigzag(ZigzagDrift::LeftDown);
    }
    ZigzagStep(dt);
}

void BossFrame::ZigzagStep(float dt) {
    float dx = DriftSpeedX * dt, dy = DriftSpeedY * dt;
    Vector3 step;
    switch (zigzag()) {
        case ZigzagDrift::LeftDown: step = {-dx, -dy, 0}; break;
        case ZigzagDrift::RightDown: step = {dx, -dy, 0}; break;
        case ZigzagDrift::LeftUp: step = {-dx, dy, 0}; break;
        case ZigzagDrift::RightUp: step = {dx, dy, 0}; break;
        case ZigzagDrift::Still: return;
    }
    transform().SetPosition(transform().position() + step);
}

void BossFrame::SetAnimatorTrigger(std::string_view trigger) {
    if (auto* a = GetComponent<engine::Animator>()) a->SetTrigger(trigger);
}

// Opens the fight: the player may fire, the boss can be hurt and drifts, and the first HitMan
// follows 0.1 seconds later.
void BossFrame::StartHit() {
    Mgr().FIRE = true;
    Fighting = true;
    Moving = true;
    Invulnerable = false;
    Invoke(bosses::HitManMethod, kHitManDelay);
}

// Returns null when the pool hands out nothing, so callers have to check the result; a boss
// without a pool throws instead.
GameObject* BossFrame::Fire(std::string_view key, Vector3 at, float angle) {
    if (!BulletPool) throw engine::MissingObject("the boss has no bullet pool");
    GameObject* b = BulletPool->SpawnFromPool(key, at, 0);
    if (!b) return nullptr;
    b->transform().Rotate(angle);
    b->name = key;
    return b;
}

// The counter holds the number of the current volley and starts at 1. With 3 volleys, the calls
// see 1, 2 and 3; the third cancels the repeating method, resets the counter and returns true.
bool BossFrame::CountVolley(int& counter, int volleys, std::string_view method) {
    if (counter >= volleys) {
        counter = 1;
        CancelInvoke(method);
        return true;
    }
    counter += 1;
    return false;
}

bool BossFrame::EndVolley(int& counter, int volleys, std::string_view method, float rest) {
    if (!CountVolley(counter, volleys, method)) return false;
    // Drops a HitMan that is still pending, so that exactly one next attack is scheduled, `rest`
    // seconds from now.
    CancelInvoke(bosses::HitManMethod);
    Invoke(bosses::HitManMethod, rest);
    return true;
}

void BossFrame::BeginAttack(int& counter, float driftX, float driftY) {
    // Starts at 1 to suit CountVolley; a start at 0 would fire one volley too many.
    counter = 1;
    Moving = true;
    DriftSpeedX = driftX;
    DriftSpeedY = driftY;
}

void BossFrame::RecordBullet(GameObject& bullet) {
    if (BossBulletRing.size() != std::size_t(kRingSlots)) BossBulletRing.assign(kRingSlots, nullptr);
    // After the last slot is filled the index stands one past the end, and the next bullet wraps
    // to slot 0 and replaces the oldest entry.
    if (RingIndex > kRingSlots - 1 || RingIndex < 0) RingIndex = 0;
    BossBulletRing[std::size_t(RingIndex)] = &bullet;
    RingIndex += 1;
}

void BossFrame::ClearRecordedBullets() {
    GameManager& gm = Mgr();
    // RingIndex can stand one past the last slot, so it is capped here; an empty ring gives -1 and
    // the loop does not run.
    int last = std::min(RingIndex, int(BossBulletRing.size()) - 1);
    for (int i = 0; i <= last; ++i)
        if (GameObject* b = BossBulletRing[std::size_t(i)].get()) gm.DissolveBullet(*b, b->transform().position());
    RingIndex = 0;
}

void BossFrame::TakeDamage(DamageSource source, int hit) {
    if (hit <= kIgnoredHitAbove && !Invulnerable) {
        // In 64 bits: a hit from data can be any int, and the product must not overflow.
        std::int64_t scaled = std::int64_t(hit) * DamageFactor / 10;
        float d = Mgr().DealDamage(int(scaled), source);
        // Adds what the manager reports as dealt, not the scaled hit, so the bar follows the
        // manager's figure.
        DamageTaken += d;
        SetBar(BossBarIndex, (float(BarHp) - DamageTaken) / float(BarHp));
    }
    // The bar ends only when the damage exceeds BarHp; damage equal to it shows an empty bar with
    // the boss still fighting. An ignored hit gets here too, so OnHpDepleted has to tolerate
    // repeated calls.
    if (DamageTaken > float(BarHp)) OnHpDepleted();
}

// Ends the current bar: gems, then die, then pickups. The pending flags make each bar pay once,
// and the position is read up front so that everything drops at the same place.
void BossFrame::OnHpDepleted() {
    engine::World& world = engine::World::Current();
    Vector3 at = transform().position();
    Fighting = false;
    // The bar's end runs on whatever the payout does, so the boss always changes form or leaves.
    if (BossBarIndex == 1 && FirstBarEndPending) {
        world.Guard(this, "OnHpDepleted", [&] {
            for (int i = 0; i < frame().firstBar.small; ++i) Mgr().SpawnSmallGemBoss(at);
            for (int i = 0; i < frame().firstBar.medium; ++i) Mgr().SpawnMediumGemBoss(at);
        });
        // die lowers BossBarIndex to 0, but the else branch keeps the final payout from running in
        // this same call.
        die();
        DropPickups(true, at);
        FirstBarEndPending = false;
        // Set after die, so shots cannot eat into the new bar during the form change; StartHit is
        // one place that clears it.
        Invulnerable = true;
    } else if (BossBarIndex == 0 && FinalEndPending) {
        world.Guard(this, "OnHpDepleted", [&] {
            for (int i = 0; i < frame().lastBar.small; ++i) Mgr().SpawnSmallGemBoss(at);
            for (int i = 0; i < frame().lastBar.medium; ++i) Mgr().SpawnMediumGemBoss(at);
            for (int i = 0; i < frame().lastBar.large; ++i) Mgr().SpawnLargeGemBoss(at);
        });
        die();
        DropPickups(false, at);
        // DamageTaken is not reset after the last bar, so later hits can come back here; the flag
        // keeps them from paying again.
        FinalEndPending = false;
    }
}

// Maps one draw from 0 to 1 to two pickup kinds, where 0 means no pickup. A draw of 0.5 on the
// first bar gives kinds 1 and 3, and a draw of exactly 0.7 falls in that middle range too.
std::array<int, 2> BossFrame::BarEndPickups(bool firstBar, float r) {
    if (firstBar) {
        if (r > 0.7f) return {2, 0};
        if (r > 0.35f) return {1, 3};
        return {5, 0};
    }
    if (r > 0.7f) return {1, 0};
    if (r > 0.35f) return {2, 3};
    return {3, 0};
}

void BossFrame::DropPickups(bool firstBar, Vector3 at) {
    // A single draw settles both pickups, so the pairs in the table stay together.
    pickupDraw_ = engine::Random::Range(0.0f, 1.0f);
    engine::World::Current().Guard(this, "OnHpDepleted", [&] {
        for (int kind : BarEndPickups(firstBar, pickupDraw_))
            if (kind != 0) Mgr().makeAdd(at, kind);
    });
}

// Handles the end of a bar, not only the boss's death: with a second form to come it resets the
// damage state and schedules the change, otherwise it plays the ending and schedules huifu.
void BossFrame::die() {
    engine::World& world = engine::World::Current();
    Vector3 at = transform().position();
    // Stops attacks and pending calls at once. It has to come before the Invokes below, or it
    // would cancel the form change or the exit as well.
    CancelInvoke();
    if (PowerLevelCopy > 4) world.Guard(this, "ClearRecordedBullets", [&] { ClearRecordedBullets(); });
    if (BossBarIndex == 1) {
        Mgr().FIRE = false;
        SetAnimatorTrigger(bosses::FormChangeTrigger);
        DamageFactor = frame().DamageFactor.back();
        BossBarIndex = 0;
        // The new bar starts full; without this reset the old damage would count against it.
        DamageTaken = 0;
        // The effects are guarded one by one, so a failure in either still leaves the form change
        // scheduled below.
        world.Guard(this, "SpawnBossExplosion", [&] { Mgr().SpawnBossExplosion(at); });
        world.Guard(this, "enemyDie", [&] { Mgr().enemyDie(); });
        InvokeRepeating(bosses::ReturnMethod, 0, kReturnPeriod);
        ScheduleSecondForm();
        return;
    }
    world.log().Write(bosses::BossBeatenLog);
    ShowBar(false);
    world.Guard(this, "SpawnFinalExplosion", [&] { Mgr().SpawnFinalExplosion(at); });
    // Leaves 2.2 seconds between the final explosion and the boss being switched off.
    Invoke(bosses::HuifuMethod, kLeaveDelay);
}

// One step of the glide to the form-change spot, repeated by die until the boss is there or yanchi
// cancels it.
void BossFrame::Return() {
    engine::Transform& t = transform();
    Vector3 p = t.position();
    if (std::fabs(p.x) < 0.01f && p.y > 2.74f && p.y < 2.76f) {
        CancelInvoke(bosses::ReturnMethod);
        return;
    }
    // The target borrows the current z, so depth takes no share of the step; the position is then
    // written with z 0.
    Vector3 target{kFormChangeSpot.x, kFormChangeSpot.y, p.z};
    Vector3 next = engine::Mathf::MoveTowards(p, target, kReturnSpeed * engine::Time::deltaTime());
    t.SetPosition({next.x, next.y, 0});
}

void BossFrame::yanchi() {
    // The muzzles are gathered again before StartSecondForm, so the new form does not fire from
    // the old list.
    RefreshMuzzles();
    RingIndex = 0;
    Fighting = true;
    // The glide may still be under way, and it would pull against the second form's own movement.
    CancelInvoke(bosses::ReturnMethod);
    StartSecondForm();
}

void BossFrame::huifu() {
    engine::World::Current().log().Write(bosses::BossLeavesLog);
    try {
        gameObject().SetActive(false);
    } catch (const std::exception&) {
        gameObject().SetActive(false);
    }
    // Called once the boss is off, so the enemy holder goes on to its next base enemy; a holder
    // without EnemyAll fails in Require.
    GameObject& holder = *Mgr().EnemyAll;
    engine::Require<EnemyAll>(holder, "enemy holder").CreateBaseEnemy();
}

void BossFrame::OnTriggerEnter2D(engine::Collider2D& other) {
    // Leaves before the shot is read, so a non-piercing shot that touches an invulnerable boss
    // keeps its damage.
    if (transform().position().y > kHurtBelow || Invulnerable) return;
    GameObject& o = other.gameObject();
    const DamageSource source = DamageSourceOf(o);
    if (source == DamageSource::None) return;
    planehit& shot = ShotOf(o);
    // Enter deals for non-piercing shots and Stay for piercing ones, so a shot is not counted by
    // both on the step it arrives.
    if (!shot.chuantou) TakeDamage(source, shot.ReadHitDamage());
}

void BossFrame::OnTriggerStay2D(engine::Collider2D& other) {
    if (transform().position().y > kHurtBelow) return;
    GameObject& o = other.gameObject();
    const DamageSource source = DamageSourceOf(o);
    if (source == DamageSource::None) return;
    planehit& shot = ShotOf(o);
    if (shot.chuantou) {
        // Runs on every step of the contact, so a piercing shot's total grows with the time it
        // overlaps the boss. Invulnerability is checked inside TakeDamage here.
        TakeDamage(source, shot.ReadHitDamage());
        if (source == DamageSource::Plane) engine::World::Current().log().Write(bosses::PiercingPlaneHitLog);
    }
    if (source == DamageSource::Flat)
        engine::World::Current().log().Write(std::string(battle::FlatHitLogPrefix) + o.name);
}

}  // namespace game
