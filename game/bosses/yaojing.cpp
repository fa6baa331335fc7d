// yaojing, one attack (values in assets/bosses/yaojing.json; start, descent and arrival as in
// fuying.cpp's timeline). yaojing has no HitMan chain: its selector reruns itself.
//  1. `StartHit` (here, overriding the frame's) -> `Select`: player fire on, hurtable; r =
//     Random.Range(0, 10) against `bandsFirst` [7, 4, 0] picks timetable 1, 2 or 3 (a draw of 0
//     picks none and the form stops firing).
//  2. `StartTimetable(1)`: every call cancelled, drift x 1.6, `HIT1` at 0.8, 1.8, 2.8 and 3.8 s,
//     `StartHit` again `next` 3.8 s later (step 1); timetables 4 to 6 rerun `StartHitMax`.
//  3. `HIT1`: the empty hook `An1` at 0.1 and 0.3 s, `Attack11` at 0.1, 0.26, 0.42 s and
//     `Attack12` at 0.18, 0.34 s.
//  4. `Attack11`: three "fast" bullets from muzzles 1 and 2, 0.7 to the side; `Shot` strips the
//     five bullet behaviours (`ResetBulletMotion`) and adds a fresh `YaojingBulletFast`. yaojing
//     fires whatever `EnFIRE` says.
//  5. `HIT3` / `HIT4`: 50 calls of `Attack31` every 0.34 s (`Attack32` 0.17 s after each), or
//     `Attack41` every 0.24 s (`Attack42` 0.14 s after); `HIT5` 500 calls of `Attack5` every 0.1 s.
//  6. First bar's end: `die`, `yanchi` 2 s later -> `StartSecondForm` = `StartHitMax`, whose
//     `bandsSecond` [6.5, 3, 0] pick timetables 4 to 6.
#include "game/bosses/yaojing.h"

#include "engine/core/Random.h"
#include "engine/time/DataRecord.h"
#include "game/bosses/BossPools.h"
#include "game/bosses/Texts.h"
#include "game/bosses/YaojingBulletFast.h"
#include "game/bosses/YaojingBulletSlow.h"
#include "game/bosses/tkyzb2.h"
#include "game/bosses/tkyzb4.h"
#include "game/bosses/tkyzb5.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr float kShotZ = -6;
constexpr float kDriftLeft = -1;
constexpr float kDriftRight = 1.1f;
}  // namespace

void YaojingAttacks::Check(engine::LoadContext& ctx) const {
    RequireCount(ctx, "bandsFirst", bandsFirst, 3);
    RequireCount(ctx, "bandsSecond", bandsSecond, 3);
    RequireCount(ctx, "timetables", timetables, 6);
    RequireCount(ctx, "dropBands", dropBands, dropThresholds.size() + 1);
    RequireSome(ctx, "hit1Hooks", hit1Hooks);
    RequireSome(ctx, "hit1Attack11", hit1Attack11);
    RequireSome(ctx, "hit1Attack12", hit1Attack12);
    for (auto [name, a] : {std::pair{"Attack11", &Attack11},
                           {"Attack12", &Attack12},
                           {"Attack2", &Attack2},
                           {"Attack41", &Attack41},
                           {"Attack42", &Attack42}}) {
        engine::LoadContext::Scope s(ctx, name);
        RequireCount(ctx, "offsets", a->offsets, 1);
    }
    for (auto [name, a] : {std::pair{"HIT3", &HIT3}, {"HIT4", &HIT4}, {"HIT5", &HIT5}}) {
        engine::LoadContext::Scope s(ctx, name);
        a->CheckRepeated(ctx);
    }
    for (auto [name, a] : {std::pair{"HIT3", &HIT3}, {"HIT4", &HIT4}}) {
        engine::LoadContext::Scope s(ctx, name);
        RequireCount(ctx, "times", a->times, 1);
    }
    for (auto [name, a, sets] :
         {std::tuple{"Attack31", &Attack31, 1}, {"Attack32", &Attack32, 1}, {"Attack5", &Attack5, 2}}) {
        engine::LoadContext::Scope s(ctx, name);
        RequireCount(ctx, "angles", a->angles, std::size_t(sets));
    }
    engine::LoadContext::Scope s(ctx, "Attack5");
    if (Attack5.angles.size() == 2) RequireCount(ctx, "angles", Attack5.angles[1], 6);
}

void yaojing::ReadData() {
    ReadFrame(DataFileOf<yaojing>());
    engine::DataRecord<YaojingAttacks>(DataFileOf<yaojing>(), bosses::AttacksMember);
}

yaojing::yaojing()
    : BossFrame(DataFileOf<yaojing>()),
      attacks_(&engine::DataRecord<YaojingAttacks>(DataFileOf<yaojing>(), bosses::AttacksMember)) {
    DriftSpeedX = 0.6f;
    DriftSpeedY = 0;
}

KeyedPool* yaojing::FindPool() { return tkyzPool1::Instance(); }

void yaojing::Select(const std::vector<float>& bands, int firstTable) {
    Mgr().FIRE = true;
    Invulnerable = false;
    Fighting = true;
    float r = engine::Random::Range(0.0f, 10.0f);
    // A draw of exactly 0 starts nothing: the form fires no more until its bar ends.
    for (int i = 0; i < 3; ++i)
        if (r > bands[std::size_t(i)]) {
            StartTimetable(firstTable + i);
            return;
        }
}

void yaojing::StartHit() { Select(attacks().bandsFirst, 1); }

void yaojing::StartHitMax() {
    Select(attacks().bandsSecond, 4);
    Fighting = true;
}

void yaojing::StartTimetable(int n) {
    const YaojingTimetable& t = attacks().timetables.at(std::size_t(n - 1));
    CancelInvoke();
    DriftSpeedX = t.driftX;
    for (const YaojingCall& c : t.calls) Invoke(c.method, c.at);
    Invoke(n <= 3 ? bosses::StartHitMethod : bosses::StartHitMaxMethod, t.next);
}

void yaojing::HIT1() {
    const YaojingAttacks& a = attacks();
    for (float t : a.hit1Hooks) Invoke(bosses::An1Method, t);
    for (float t : a.hit1Attack11) Invoke(bosses::Attack11Method, t);
    for (float t : a.hit1Attack12) Invoke(bosses::Attack12Method, t);
}

void yaojing::HIT3() {
    const BossAttack& s = attacks().HIT3;
    Invoke(bosses::An3Method, attacks().hookDelay);
    for (int i = 0; i < s.volleys; ++i) {
        Invoke(bosses::Attack31Method, s.period * float(i));
        Invoke(bosses::Attack32Method, s.period * float(i) + s.times[0]);
    }
}

void yaojing::HIT4() {
    const BossAttack& s = attacks().HIT4;
    Invoke(bosses::An4Method, attacks().hookDelay);
    for (int i = 0; i < s.volleys; ++i) {
        Invoke(bosses::Attack41Method, s.period * float(i));
        Invoke(bosses::Attack42Method, s.period * float(i) + s.times[0]);
    }
}

void yaojing::HIT5() {
    const BossAttack& s = attacks().HIT5;
    for (int i = 0; i < s.volleys; ++i) Invoke(bosses::Attack5Method, s.period * float(i));
}

void yaojing::ResetBulletMotion(GameObject& bullet) {
    if (auto* c = bullet.GetComponent<tkyzb2>()) engine::Destroy(*c);
    if (auto* c = bullet.GetComponent<tkyzb4>()) engine::Destroy(*c);
    if (auto* c = bullet.GetComponent<tkyzb5>()) engine::Destroy(*c);
    if (auto* c = bullet.GetComponent<YaojingBulletFast>()) engine::Destroy(*c);
    if (auto* c = bullet.GetComponent<YaojingBulletSlow>()) engine::Destroy(*c);
}

template <class B>
B& yaojing::Shot(std::string_view key, Vector3 at, float angle) {
    GameObject* b = Fire(key, at, angle);
    if (!b) throw engine::MissingObject("tkyzPool1 has no copy of '" + std::string(key) + "'");
    ResetBulletMotion(*b);
    B& fresh = b->AddComponent<B>();
    RecordBullet(*b);
    return fresh;
}

void yaojing::Attack2() {
    Moving = true;
    Volley(
        "Attack2",
        [&] {
            float offset = engine::Random::Range(0.0f, 1.0f) > 0.5f ? float(engine::Random::Range(0, 1))
                                                                    : float(engine::Random::Range(-1, 0));
            const BossAttack& a = attacks().Attack2;
            engine::Transform& m = *muzzles.at(engine::Random::Range(0.0f, 1.0f) > 0.5f ? 1 : 2);
            Vector3 p = m.position();
            for (int k = 1; k <= a.volleys; ++k)
                Shot<tkyzb2>(bosses::YaojingBulletKeyA, {p.x + offset, p.y - a.offsets.at(0).y * float(k), kShotZ},
                             m.rotation());
        },
        false);
}

void yaojing::Attack31() {
    Moving = true;
    Volley(
        "Attack31",
        [&] {
            for (float angle : attacks().Attack31.Angles(0))
                Shot<YaojingBulletSlow>(bosses::YaojingBulletKeyA, MuzzlePosition(0), angle);
        },
        false);
}

void yaojing::Attack32() {
    Moving = true;
    Volley(
        "Attack32",
        [&] {
            for (float angle : attacks().Attack32.Angles(0))
                Shot<YaojingBulletSlow>(bosses::YaojingBulletKeyA, MuzzlePosition(0), angle);
        },
        false);
}

void yaojing::Attack41() {
    Moving = true;
    Volley(
        "Attack41",
        [&] {
            const YaojingAttacks& a = attacks();
            // Successive fresh draws pick the band, then again the muzzle (3 to 8).
            auto pick = [&] {
                std::size_t i = 0;
                while (i < a.dropThresholds.size() && !(engine::Random::Range(0.0f, 1.0f) > a.dropThresholds[i])) ++i;
                return i;
            };
            engine::Vector2 band = a.dropBands[pick()];
            float offset = engine::Random::Range(band.x, band.y);
            Vector3 m = MuzzlePosition(3 + pick());
            Shot<tkyzb4>(bosses::YaojingBulletKeyB,
                         {m.x + offset, MuzzlePosition(9).y + a.Attack41.offsets.at(0).y, kShotZ}, 0);
        },
        false);
}

void yaojing::Attack42() {
    Moving = true;
    Volley(
        "Attack42",
        [&] {
            int d =
                engine::Random::Range(0.0f, 1.0f) > 0.5f ? engine::Random::Range(0, 2) : engine::Random::Range(-2, 0);
            Vector3 m = MuzzlePosition(9);
            Shot<tkyzb4>(bosses::YaojingBulletKeyB, {m.x + float(d), m.y + attacks().Attack42.offsets.at(0).y, kShotZ},
                         0);
        },
        false);
}

void yaojing::Attack11() {
    Moving = true;
    Volley(
        "Attack11",
        [&] {
            engine::Random::Range(0.0f, 1.0f);  // drawn, never used
            float side = attacks().Attack11.offsets.at(0).x;
            float y = MuzzlePosition(0).y;
            Shot<YaojingBulletFast>(bosses::YaojingBulletKeyC, {MuzzlePosition(1).x, y, kShotZ}, 0);
            Shot<YaojingBulletFast>(bosses::YaojingBulletKeyC, {MuzzlePosition(2).x - side, y, kShotZ}, 0);
            Shot<YaojingBulletFast>(bosses::YaojingBulletKeyC, {MuzzlePosition(1).x + side, y, kShotZ}, 0);
        },
        false);
}

void yaojing::Attack12() {
    Moving = true;
    Volley(
        "Attack12",
        [&] {
            engine::Random::Range(0.0f, 1.0f);  // drawn, never used
            float side = attacks().Attack12.offsets.at(0).x;
            float y = MuzzlePosition(0).y;
            Shot<YaojingBulletFast>(bosses::YaojingBulletKeyC, {MuzzlePosition(1).x - side, y, kShotZ}, 0);
            Shot<YaojingBulletFast>(bosses::YaojingBulletKeyC, {MuzzlePosition(2).x + side, y, kShotZ}, 0);
        },
        false);
}

void yaojing::Attack5() {
    Moving = true;
    Volley(
        "Attack5",
        [&] {
            const BossAttack& a = attacks().Attack5;
            // All six of the first turn before any of the second.
            for (float spin : a.Angles(0))
                for (std::size_t i = 0; i < 6; ++i) {
                    Vector3 p = MuzzlePosition(3 + i);
                    Shot<tkyzb5>(bosses::YaojingBulletKeyD, {p.x, p.y, kShotZ}, spin + a.Angles(1)[i]);
                }
        },
        false);
}

void yaojing::Drift(float dt) {
    float x = transform().position().x;
    if (x < kDriftLeft)
        SetZigzag(engine::Random::Range(0.0f, 1.0f) > 0.5f ? ZigzagDrift::RightDown : ZigzagDrift::RightUp);
    if (x > kDriftRight)
        SetZigzag(engine::Random::Range(0.0f, 1.0f) > 0.5f ? ZigzagDrift::LeftDown : ZigzagDrift::LeftUp);
    ZigzagStep(dt);
}

}  // namespace game
