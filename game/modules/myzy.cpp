#include "game/modules/myzy.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/Texts.h"

namespace game {

namespace {
constexpr float kJudgeDelay = 0.1f;
constexpr float kRearmDelay = 0.8f;
constexpr float kSecondDropDelay = 0.12f;
constexpr int kLevelUpKind = 2;
}  // namespace

void myzy::Update() { NoBubble = Mgr().hudunNumber < 1; }

void myzy::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& o = other.gameObject();
    if (!o.CompareTag(battle::EnemyBulletTag)) return;
    StruckBullet = &o;
    if (!Armed || !NoBubble) return;
    Armed = false;
    Invoke(modules::MaxHitCdMethod, kRearmDelay);
    Invoke(modules::HitedMethod, kJudgeDelay);
    engine::Debug::Log(modules::MyzyContactLog);
}

void myzy::HITED() {
    // A bullet still active 0.1 s on flew past; a destroyed one reads as none.
    if (!StruckBullet || StruckBullet->activeInHierarchy() || Charges < 1) return;
    StruckBullet = nullptr;
    engine::Debug::Log(modules::MyzyStrikeLog);
    ++strikes_;
    // Every pending call goes, a pending initAll too: a strike in the first 2 s keeps the
    // charges the module had.
    CancelInvoke();
    Armed = false;
    Invoke(modules::MaxHitCdMethod, kRearmDelay);
    Invoke(modules::MakeAddMethod, 0);
    Invoke(modules::MakeAddMethod, kSecondDropDelay);
    Charges -= 1;
}

void myzy::MaxHitCd() { Armed = true; }

void myzy::makeAdd() {
    ++drops_;
    Mgr().makeAdd(transform().position(), kLevelUpKind);
}

void myzy::initAll() { Charges = ShieldBandOf(Mgr().HuDunLevel).charges; }

}  // namespace game
