/*
 * Flies a salvo upward and replaces it with labelled sub-shots from the same pool. Awake fetches
 * the pool, Start arms the trigger and schedules FL by name, and FixedUpdate moves the salvo until
 * FL splits it or a collision ends it. FL finds its row in kSplits by the object's name, so
 * whoever spawns the salvo must leave its pool key there. A completed split, an enemy hit and the
 * boundary all end in HuiShou.
 */
#include "game/planes/cjB1.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/ErrorCounts.h"
#include "engine/core/Require.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TextMesh.h"
#include "engine/time/Time.h"
#include "game/battle/Texts.h"
#include "game/planes/CaijueHitEffect.h"
#include "game/planes/HullVariant.h"
#include "game/planes/PlanePools.h"
#include "game/planes/ShotBody.h"
#include "game/planes/SplitSubBullet.h"

namespace game {

namespace {
using namespace planes;

constexpr CaijueHitRule kHitRule{.chanceThreshold = 0.65f, .plainRise = 0.4f};

// What a salvo of one level splits into: the labels of the sub-shots taken first, in order; the
// levels above 1 then take one more, the centre sub-shot.
struct Split {
    // Compared with the salvo's object name in FL.
    std::string_view salvoKey;
    // The pool key for the labelled sub-shots and the centre one alike.
    std::string_view key;
    std::span<const std::string_view> labels;
    bool centre;
};
constexpr std::array<std::string_view, 2> kTwo{RightLabel1, LeftLabel1};
constexpr std::array<std::string_view, 4> kFour{RightLabel1, RightLabel2, LeftLabel1, LeftLabel2};
// The longest label list; its size also fixes the array in FL, so a longer list has to take over
// that role.
constexpr std::array<std::string_view, 6> kSix{RightLabel1, RightLabel2, RightLabel3,
                                               LeftLabel1,  LeftLabel2,  LeftLabel3};
constexpr std::array<Split, 5> kSplits{{
    {SalvoKey1, SplitKey1, kTwo, false},
    {SalvoKey2, SplitKey2, kTwo, true},
    {SalvoKey3, SplitKey3, kFour, true},
    {SalvoKey4, SplitKey4, kSix, true},
    {SalvoKey5, SplitKey5, kSix, true},
}};

void Label(engine::GameObject& sub, std::string_view text) {
    engine::Require<engine::TextMesh>(sub, "sub-shot").text = std::string(text);
}
}  // namespace

// The pool is read when the shot is added: a shot spawned inside an enemy meets it before Start.
void cjB1::Awake() { pool_ = caijuePool::Instance(); }

void cjB1::Start() {
    MakeTriggerShot(*this, "salvo");
    Invoke(CaijueSplitMethod, kSplitDelay);
}

// Self space makes the salvo follow its own heading. At speed 8 it covers about 1.6 units in the
// 0.2 s before the split.
void cjB1::FixedUpdate() {
    transform().Translate({0, kSpeed * engine::Time::fixedDeltaTime(), 0}, engine::Space::Self);
}

void cjB1::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::GameObject& o = other.gameObject();
    if (o.CompareTag(battle::EnemyTag)) Hit(other);
    else if (o.CompareTag(battle::BoundaryTag)) HuiShou();
}

void cjB1::FL() {
    const Split* split = nullptr;
    for (const Split& s : kSplits)
        if (gameObject().name == s.salvoKey) {
            split = &s;
            break;
        }
    // A name without a row in the table means no split: the salvo just flies on.
    if (!split) return;
    KeyedPool& pool = *pool_;
    const engine::Vector3 at = transform().position();
    std::array<engine::GameObject*, kSix.size()> subs{};
    // All labelled sub-shots are taken before one is changed. If the pool yields none, FL returns
    // without releasing the salvo.
    for (std::size_t i = 0; i < split->labels.size(); ++i) {
        subs.at(i) = pool.SpawnFromPool(split->key, at, 0);
        if (!subs[i]) return;
    }
    for (std::size_t i = 0; i < split->labels.size(); ++i) initAll(*subs[i]);
    for (std::size_t i = 0; i < split->labels.size(); ++i) Label(*subs[i], split->labels[i]);
    // Taken on top of the labels: level 3 has four labels plus the centre, five sub-shots in all,
    // while level 1 stays at two.
    if (split->centre) {
        engine::GameObject* last = pool.SpawnFromPool(split->key, at, 0);
        if (!last) return;
        initAll(*last);
        Label(*last, CentreLabel);
    }
    HuiShou();
}

void cjB1::Hit(engine::Collider2D& other) {
    try {
        // The effect comes before the release because it works from the salvo's own transform.
        CaijueHitEffect(*pool_, other.gameObject(), transform(), kHitRule);
    } catch (...) {
        // Without its effect the salvo is still released.
        engine::Swallowed();
    }
    HuiShou();
}

void cjB1::initAll(engine::GameObject& sub) {
    // A reused sub-shot may still carry the behaviour from its last flight; stripping first leaves
    // it with just the new one.
    HullVariant::StripAll<SplitSubBullet>(sub);
    sub.AddComponent<SplitSubBullet>();
}

void cjB1::HuiShou() { gameObject().SetActive(false); }

}  // namespace game
