/*
 * Drives a regular enemy from activation to its return to the pool. Control moves through delayed
 * calls by name: OnEnable books initAll, FixedUpdate flies the enemy in and books HitCenter,
 * HitCenter picks a pattern, and the pattern's last volley books HitCenter again. Hits add up in
 * TakeDamage until the enemy dies with loot, while touching the boundary removes it without any.
 * The flags entering, arrived, active and alive mark the phase, and speeds, volleys and loot come
 * from a profile shared by the tier.
 */
#include "game/enemies/PatternEnemy.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Require.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "game/battle/Aim.h"
#include "game/battle/DamageSource.h"
#include "game/battle/EnemyHit.h"
#include "game/battle/Texts.h"
#include "game/battle/planehit.h"
#include "game/enemies/EnemyTiers.h"
#include "game/enemies/Texts.h"
#include "game/enemies/enB1.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kHoverBase = 2.4f;
constexpr float kFirstChoiceDelayMax = 0.4f;
constexpr float kDeathDelay = 0.8f;
constexpr float kMuzzleZ = 1;
// AngleTo of two equal points: an aimed shot at its own muzzle heads straight down.
constexpr float kAimDownAngle = 90;

enB1& MoverOf(GameObject& bullet) { return engine::Require<enB1>(bullet, "bullet"); }

EnemyHit& HitOf(GameObject& bullet) { return engine::Require<EnemyHit>(bullet, "bullet"); }

planehit& ShotOf(GameObject& shot) { return engine::Require<planehit>(shot, "shot"); }

void Ramp(GameObject& bullet, const PatternEnemyProfile::Ramp& r) { MoverOf(bullet).SetRamp(r.start, r.end, r.step); }

}  // namespace

void PatternEnemy::ReadData() { EnemyTiers::Get(); }

// The profile is not copied: the pointer leads into the engine's EnemyTiers service, so a change
// there would reach every enemy of the tier.
PatternEnemy::PatternEnemy(int tier) : tier_(tier), profile_(&EnemyTiers::Of(tier)) {
    entrySpeed = profile_->entrySpeed;
}

GameManager& PatternEnemy::Mgr() {
    if (!Manager) Manager = &GameManager::GetInstance();
    return *Manager;
}

// A pooled enemy is used many times without being built again, so every activation books a full
// reset.
void PatternEnemy::OnEnable() { Invoke(enemies::InitAllMethod, 0); }

void PatternEnemy::initAll() {
    // Until FixedUpdate sets this on arrival, the enemy neither takes hits nor starts a pattern.
    active = false;
    damageTaken = 0;
    Manager = &GameManager::GetInstance();
    entrySpeed = engine::Random::Range(5.0f, 10.0f);
    hoverOffset = engine::Random::Range(-0.3f, 0.8f);
    entering = true;
    alive = true;
    arrived = false;
    ReadMaxHp();
    firedBullets.fill(nullptr);
    BulletPool = XGBPool::Instance();
    // Calls left over from the previous use would otherwise act on the fresh enemy.
    CancelInvoke();
    // Both are cleared first because the bar is optional: each early return below leaves null what
    // was not found, and ShowHpBar and TakeDamage test for that.
    hpBar_ = nullptr;
    hpFill = nullptr;
    for (engine::Transform* child : transform().children())
        if (child->gameObject().name == enemies::EnemyHpBarName) {
            hpBar_ = &child->gameObject();
            break;
        }
    if (!hpBar_) return;
    hpBar_->SetActive(false);
    // A bar without its fill only goes without the display.
    if (hpBar_->transform().childCount() == 0) return;
    engine::Transform& inner = hpBar_->transform().GetChild(0);
    if (inner.childCount() == 0) return;
    engine::Transform& fill = inner.GetChild(0);
    hpFill = &fill.gameObject();
    // Full health is an x scale of 1; a reused enemy still has the scale its last hit left.
    fill.SetLocalScale({1, fill.localScale().y, 1});
}

// Prefers the label named in data and falls back to a TextMesh on the enemy itself. With neither,
// the text is empty, parsing fails and maxHP stays as it is.
void PatternEnemy::ReadMaxHp() {
    engine::TextMesh* label = hpLabel.label ? hpLabel.label.get() : GetComponent<engine::TextMesh>();
    std::string_view text = label ? std::string_view(label->text) : std::string_view();
    if (auto value = HealthLabel::Parse(text)) {
        maxHP = *value;
        return;
    }
    // Load checks the label; one changed since keeps the last good maximum.
    engine::World::Current().log().Write(std::string(enemies::BadHealthLabelLog) + gameObject().name);
}

void PatternEnemy::FixedUpdate() {
    // Tested before the move below, so the enemy becomes active one physics step after it arrives.
    if (arrived) {
        arrived = false;
        active = true;
        // The random wait keeps enemies that arrive together from all opening fire at the same
        // moment.
        Invoke(enemies::HitCenterMethod, engine::Random::Range(0.0f, kFirstChoiceDelayMax));
    }
    if (entering) {
        engine::Transform& t = transform();
        engine::Vector2 down = -t.up();
        t.SetPosition(t.position() + Vector3(down * (entrySpeed * engine::Time::deltaTime())));
        // The offset lies between -0.3 and 0.8, so an enemy stops at a height between 2.1 and 3.2.
        if (t.position().y <= hoverOffset + kHoverBase) {
            entering = false;
            arrived = true;
        }
    }
}

void PatternEnemy::HitCenter() {
    if (!active) {
        CancelInvoke(enemies::HitCenterMethod);
        return;
    }
    float r = engine::Random::Range(0.0f, 10.0f);
    // Over a range of 10 the five choices get 20, 10, 30, 20 and 20 per cent, in the order listed.
    if (r > 8) HIT1CEN();
    else if (r > 7) HIT2CEN();
    else if (r > 4) HIT3CEN();
    else if (r > 2) HIT4CEN();
    else HIT5CEN();
}

// The index k runs from 0 and is shared by this list, the two counter arrays and AttackMethod, so
// their order must match Attack1 to Attack5. The first volley is due at once, the others one
// period apart.
void PatternEnemy::StartPattern(int k) {
    const PatternEnemyProfile& p = profile();
    const PatternEnemyProfile::Volleys* v[kPatterns] = {&p.aimed, &p.straight, &p.fan, &p.row, &p.ring};
    volleyCounter[std::size_t(k)] = 0;
    volleyCount[std::size_t(k)] = v[k]->volleys;
    InvokeRepeating(enemies::AttackMethod[std::size_t(k)], 0, v[k]->period);
}

// The frame around all five attacks: fire, count, and after the last volley stop the repetition
// and book the next choice. With 3 volleys and a period of 0.5 it fires at 0, 0.5 and 1 second,
// then waits patternPause.
template <class Fire>
void PatternEnemy::Volley(int k, Fire&& fire) {
    auto i = std::size_t(k);
    if (Mgr().EnFIRE) engine::World::Current().Guard(this, enemies::AttackMethod[i].data(), fire);
    // Counts volleys that EnFIRE held back or that failed under Guard as well, so a pattern always
    // ends and the enemy goes on to its next choice.
    if (++volleyCounter[i] >= volleyCount[i]) {
        CancelInvoke(enemies::AttackMethod[i]);
        Invoke(enemies::HitCenterMethod, patternPause);
    }
}

// A missing pool throws, but a null from the pool is passed on, so each attack has to test the
// result.
GameObject* PatternEnemy::Spawn(std::string_view key, Vector3 at) {
    if (!BulletPool) throw engine::MissingObject("no XGBPool to fire from");
    return BulletPool->SpawnFromPool(key, at, 0);
}

Vector3 PatternEnemy::Muzzle() const {
    Vector3 p = transform().position();
    return {p.x, p.y, kMuzzleZ};
}

void PatternEnemy::Attack1() {
    Volley(0, [&] {
        const auto& a = profile().aimed;
        GameObject* b = Spawn(enemies::AimedShotKey, Muzzle());
        if (!b) return;
        // Recorded before the aim is worked out, so ClearBullets also finds a bullet that had no
        // anchor to aim at.
        RecordBullet(*b);
        GameObject* anchor = engine::World::Current().FindWithTag(battle::AnchorTag);
        if (!anchor) return;
        // An unturned bullet flies straight down, which AngleTo expresses as 90; taking 90 off
        // makes that a turn of 0.
        b->transform().Rotate(AngleTo(transform().position(), anchor->transform().position()) - 90);
        MoverOf(*b).speed = a.speed;
        HitOf(*b).hit = a.damage;
    });
}

void PatternEnemy::Attack2() {
    Volley(1, [&] {
        const auto& s = profile().straight;
        GameObject* b = Spawn(enemies::StraightShotKey, Muzzle());
        if (!b) return;
        b->name = enemies::StraightShotKey;
        RecordBullet(*b);
        Ramp(*b, s.ramp);
        HitOf(*b).hit = s.damage;
    });
}

void PatternEnemy::Attack3() {
    Volley(2, [&] {
        const auto& f = profile().fan;
        // volley_ holds kVolleyMax bullets, so rotations beyond that number are ignored; Attack4
        // limits its offsets likewise.
        std::size_t n = std::min(f.rotations.size(), kVolleyMax);
        for (std::size_t i = 0; i < n; ++i) {
            GameObject* b = Spawn(enemies::FanShotKey, Muzzle());
            if (!b) return;
            // Taken from the pool under the fan key but named like a straight shot, so the name
            // does not tell the two apart.
            b->name = enemies::StraightShotKey;
            b->transform().Rotate(f.rotations[i]);
            volley_[i] = b;
        }
        for (std::size_t i = 0; i < n; ++i) RecordBullet(*volley_[i]);
        for (std::size_t i = 0; i < n; ++i) {
            Ramp(*volley_[i], f.ramp);
            HitOf(*volley_[i]).hit = f.damage;
        }
    });
}

void PatternEnemy::Attack4() {
    Volley(3, [&] {
        const auto& w = profile().row;
        std::size_t n = std::min(w.offsets.size(), kVolleyMax);
        Vector3 at = Muzzle();
        for (std::size_t i = 0; i < n; ++i) {
            // Offsets shift the bullets sideways only; they all start at the same height and fly
            // in parallel.
            GameObject* b = Spawn(enemies::RowShotKey, {at.x + w.offsets[i], at.y, at.z});
            if (!b) return;
            volley_[i] = b;
        }
        for (std::size_t i = 0; i < n; ++i) Ramp(*volley_[i], w.ramp);
        for (std::size_t i = 0; i < n; ++i) RecordBullet(*volley_[i]);
        for (std::size_t i = 0; i < n; ++i) HitOf(*volley_[i]).hit = w.damage;
    });
}

void PatternEnemy::Attack5() {
    Volley(4, [&] {
        const auto& g = profile().ring;
        for (int i = 0; i < g.bullets; ++i) {
            GameObject* b = Spawn(g.key, Muzzle());
            if (!b) return;
            // Spreads the bullets evenly over the circle: with 8 of them, number 3 turns by 1080 /
            // 8 = 135 degrees. The division is in float, so counts that don't divide 360 keep
            // their fractions.
            b->transform().Rotate(float(i * 360) / float(g.bullets));
            Ramp(*b, g.ramp);
            HitOf(*b).hit = g.damage;
            RecordBullet(*b);
        }
    });
}

float PatternEnemy::AngleTo(Vector3 a, Vector3 b) { return AngleOf(a, b, kAimDownAngle); }

// Keeps the latest bullets in a ring for ClearBullets. If there were 5 slots, the writes would go
// to 0, 1, 2, 3, 4, 1, 2: the count restarts at 1 after the last slot and so remains a valid
// index.
void PatternEnemy::RecordBullet(GameObject& bullet) {
    firedBullets.at(std::size_t(firedCount)) = &bullet;
    if (firedCount > kRingSlots - 2) firedCount = 0;
    firedCount += 1;
}

void PatternEnemy::ClearBullets() {
    GameManager& gm = Mgr();
    int last = std::min(firedCount, kRingSlots - 1);
    // The range includes the slot at firedCount itself, which may not have been written yet; empty
    // slots are skipped.
    for (int i = 0; i <= last; ++i)
        if (GameObject* b = firedBullets[std::size_t(i)].get()) gm.DissolveBullet(*b, b->transform().position());
    firedCount = 0;
}

void PatternEnemy::ShowHpBar() {
    if (hpBar_) hpBar_->SetActive(true);
}

void PatternEnemy::TakeDamage(DamageSource source, int hit) {
    float d = Mgr().DealDamage(hit, source);
    // Plane and shield part hits count the raw hit on top of the dealt damage: if a hit of 10
    // deals 12, they add 22 and other sources add 12.
    damageTaken += (source == DamageSource::Plane || source == DamageSource::ShieldPart) ? d + float(hit) : d;
    if (hpFill) {
        engine::Transform& fill = hpFill->transform();
        // The fill shrinks with the health left: 50 damage out of 200 gives an x scale of 0.75.
        fill.SetLocalScale({(float(maxHP) - damageTaken) / float(maxHP), fill.localScale().y, 1});
    }
    // Damage equal to maxHP is survived; it takes more. Clearing alive before the loot drops makes
    // sure a further hit can't start a second death.
    if (damageTaken > float(maxHP) && alive) {
        alive = false;
        DropLoot();
    }
}

// Handles shots without chuantou, which count once, on contact. OnTriggerStay2D handles those with
// it, which count again for as long as they overlap, so no shot is charged by both.
void PatternEnemy::OnTriggerEnter2D(engine::Collider2D& other) {
    // Also covers the boundary, so an enemy still flying in is not removed for touching it.
    if (!active) return;
    GameObject& o = other.gameObject();
    if (o.CompareTag(battle::BoundaryTag)) {
        Despawn();
        return;
    }
    const DamageSource source = DamageSourceOf(o);
    // Leaves before ShotOf, which requires a planehit on the object; other things that touch the
    // enemy need not have one.
    if (source == DamageSource::None) return;
    planehit& shot = ShotOf(o);
    if (shot.chuantou) return;
    if (source != DamageSource::Flat) ShowHpBar();
    TakeDamage(source, shot.ReadHitDamage());
    if (source == DamageSource::Wingman && profile().wingmanLog)
        engine::World::Current().log().Write(enemies::WingmanHitLog);
}

void PatternEnemy::OnTriggerStay2D(engine::Collider2D& other) {
    if (!active) return;
    GameObject& o = other.gameObject();
    if (o.CompareTag(battle::BoundaryTag)) {
        Despawn();
        return;
    }
    const DamageSource source = DamageSourceOf(o);
    if (source == DamageSource::None) return;
    if (source == DamageSource::Flat)
        engine::World::Current().log().Write(std::string(battle::FlatHitLogPrefix) + o.name);
    planehit& shot = ShotOf(o);
    if (!shot.chuantou) return;
    if (source != DamageSource::Flat) ShowHpBar();
    TakeDamage(source, shot.ReadHitDamage());
}

void PatternEnemy::DropLoot() {
    engine::World& world = engine::World::Current();
    // The death goes on whatever the crystals do, so the enemy always leaves the field.
    world.Guard(this, "DropLoot", [&] {
        GameManager& gm = Mgr();
        const auto& loot = profile().loot;
        for (int i = 0; i < loot.small; ++i) gm.SpawnSmallGem(transform().position());
        for (int i = 0; i < loot.medium; ++i) gm.SpawnMediumGem(transform().position());
        for (int i = 0; i < loot.large; ++i) gm.SpawnLargeGem(transform().position());
    });
    PlayDeath();
}

void PatternEnemy::PlayDeath() {
    engine::World& world = engine::World::Current();
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger(enemies::EnemyDeathTrigger);
    // Stops the running pattern. It has to precede the RealDie call booked below, which it would
    // cancel too.
    CancelInvoke();
    GameManager& gm = Mgr();
    // Below level 5 the enemy's bullets fly on and are merely forgotten; from level 5 they
    // dissolve with it.
    if (gm.LEVEL < 5) firedCount = 0;
    else world.Guard(this, "ClearBullets", [&] { ClearBullets(); });
    // Hits and boundary contacts are ignored from here on, while the death animation plays.
    active = false;
    world.Guard(this, "RollDrop", [&] { gm.RollDrop(transform().position()); });
    world.Guard(this, "enemyDie", [&] { gm.enemyDie(); });
    // The object itself stays active for these 0.8 seconds, so EnemyAll does not yet see a clear
    // field.
    Invoke(enemies::RealDieMethod, kDeathDelay);
}

// The object's name serves as the pool key, as TakeStageEnemy set it, so an enemy must not be
// renamed while in use.
void PatternEnemy::ReturnToStagePool() {
    engine::Require<EnemyPool1>(*Mgr().EnemyAll, "enemy holder").ReturnToPool(gameObject(), gameObject().name);
}

void PatternEnemy::RealDie() { ReturnToStagePool(); }

// The way out at the boundary: no loot, no death animation and no enemyDie call, and the enemy
// returns to the pool at once.
void PatternEnemy::Despawn() {
    CancelInvoke();
    active = false;
    ReturnToStagePool();
    engine::World::Current().log().Write(enemies::DespawnLog);
}

}  // namespace game
