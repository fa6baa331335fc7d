// One boss attack through here, start to end: the timeline at the head of game/bosses/fuying.cpp.
#include "game/battle/GameManager.h"

#include <string>

#include "engine/core/Require.h"
#include "engine/core/World.h"
#include "engine/store/DeviceStores.h"
#include "engine/time/Time.h"
#include "game/battle/Texts.h"
#include "game/battle/Widgets.h"
#include "game/menus/ScaneLoadSc.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

GameManager& GameManager::GetInstance() {
    GameManager* gm = engine::World::Current().Instance<GameManager>();
    if (!gm) throw engine::MissingObject("no GameManager in the scene");
    return *gm;
}

// The names that Invoke and InvokeRepeating use in this class (addhp, goJiesuan, CameraGuiLing,
// enemyDie) are all registered here as methods, so renaming one means changing its string in both
// places.
void GameManager::Reflect(engine::Reflection<GameManager>& r) {
    r.field("LEVEL", &GameManager::LEVEL)
        .field("MAX", &GameManager::MAX)
        .field("FIRE", &GameManager::FIRE)
        .field("EnFIRE", &GameManager::EnFIRE)
        .field("WD", &GameManager::WD)
        .field("hudunNumber", &GameManager::hudunNumber)
        .field("HP", &GameManager::HP)
        .field("lastHP", &GameManager::lastHP)
        .field("Energy", &GameManager::Energy)
        .field("Energy_now", &GameManager::Energy_now)
        .field("PlaneLevel", &GameManager::PlaneLevel)
        .field("HuDunLevel", &GameManager::HuDunLevel)
        .field("FuwuqiLevel", &GameManager::FuwuqiLevel)
        .field("LiaojiLevel", &GameManager::LiaojiLevel)
        .field("MaxLevel", &GameManager::MaxLevel)
        .field("GL_ALL", &GameManager::GL_ALL)
        .field("GL_Add", &GameManager::GL_Add)
        .field("GL_Max", &GameManager::GL_Max)
        .field("GL_Hudun", &GameManager::GL_Hudun)
        .field("GL_Tuchu", &GameManager::GL_Tuchu)
        .field("GL_Huifu", &GameManager::GL_Huifu)
        .field("EnemyAll", &GameManager::EnemyAll)
        .field("Camera", &GameManager::Camera)
        .field("HPscaleTop", &GameManager::HPscaleTop)
        .field("HPscaleBot", &GameManager::HPscaleBot)
        .field("Points", &GameManager::Points)
        .field("points", &GameManager::points)
        .field("BossAppear", &GameManager::BossAppear)
        .field("BossHP", &GameManager::BossHP)
        .field("WarningName", &GameManager::WarningName)
        .field("RealName", &GameManager::RealName)
        .field("msg", &GameManager::msg)
        .field("MSG", &GameManager::MSG)
        .field("fusu", &GameManager::fusu)
        .method("StartHealOverTime", &GameManager::StartHealOverTime)
        .method("addhp", &GameManager::addhp)
        .method("ZanTing", &GameManager::ZanTing)
        .method("goJiesuan", &GameManager::goJiesuan)
        .method("GiveShield", &GameManager::GiveShield)
        .method("ShakeCameraStrong", &GameManager::ShakeCameraStrong)
        .method("ShakeCameraLight", &GameManager::ShakeCameraLight)
        .method("CameraGuiLing", &GameManager::CameraGuiLing)
        .method("enemyDie", &GameManager::enemyDie)
        .method("PlayStageMusic", &GameManager::PlayStageMusic)
        .method("PlayBossMusic", &GameManager::PlayBossMusic)
        .method("OnGemCollected", &GameManager::OnGemCollected)
        .method("ResetEnergy", &GameManager::ResetEnergy)
        .method("CheckEnergyFull", &GameManager::CheckEnergyFull);
}

// HP is zeroed here and then built up by AddMaxHp, so a part that adds its health before this runs
// loses it from the maximum.
void GameManager::Start() {
    HP = 0;
    LEVEL = 3;
    MAX = FIRE = WD = false;
    EnFIRE = true;
    AllDep = EnemyDep = 1;
    // Only a stored scale above 1 counts: 3 triples the player's damage, while 1, 0 or a negative
    // value leaves AllDep at 1.
    if (int scale = engine::DeviceStores::Get().settings().Int(battle::TestDamageScaleSetting, 1); scale > 1)
        AllDep = float(scale);
    FxPool = buffPool::Instance();
    // Adding nothing changes no energy but draws the bar at its starting fill.
    engine::World::Current().Guard(this, "AddEnergy", [&] { AddEnergy(0); });
}

// Raising the maximum also refills current health: 100 and then 50 gives 150 of 150. The bar is
// not redrawn here.
void GameManager::AddMaxHp(int hp) {
    HP += float(hp);
    lastHP = HP;
}

void GameManager::ShowHealth() {
    if (!HPscaleTop) return;
    // The test on HP avoids a division by zero before any part has added health.
    float fill = HP > 0 ? lastHP / HP : 0.0f;
    HPscaleTop->transform().SetLocalScale({fill, 1, 1});
}

void GameManager::Heal(float amount) {
    lastHP = lastHP + amount >= HP ? HP : lastHP + amount;
    ShowHealth();
}

// Sets a budget of a quarter of the maximum, which addhp spends 10 at a time. With HP 1000 that is
// 250, so 25 ticks of 0.02 after the first delay.
void GameManager::StartHealOverTime() {
    lastHPAdd = HP * 0.25f;
    InvokeRepeating("addhp", 0.1f, 0.02f);
}

// One tick of the heal. It stops at whichever comes first, full health or a spent budget; a budget
// of 252.5 takes 26 ticks, as the last one still adds a whole 10.
void GameManager::addhp() {
    lastHP += 10;
    if (lastHP >= HP) {
        lastHP = HP;
        CancelInvoke("addhp");
    }
    lastHPAdd -= 10;
    if (lastHPAdd <= 0) CancelInvoke("addhp");
    ShowHealth();
}

void GameManager::ZanTing() { engine::Time::SetTimeScale(0); }

void GameManager::goJiesuan() {
    engine::Require<menus::ScaneLoadSc>(engine::World::Current().FindWithTag(battle::NavigatorTag), "navigator")
        .goJiesuan();
}

// A piecewise linear multiplier that steepens with level. With MaxLevel at its default of 90 the
// limits are 80 and 60 for each levelled source, and the pieces meet: level 5 gives 0.175, 60
// gives 1.0, 80 gives 1.5 and 90 gives 2.0.
float GameManager::LevelFactor(DamageSource source) const {
    float L = 0;
    switch (source) {
        case DamageSource::Plane: L = PlaneLevel; break;
        case DamageSource::ShieldPart: L = HuDunLevel; break;
        case DamageSource::SecondaryWeapon: L = FuwuqiLevel; break;
        case DamageSource::Wingman: L = LiaojiLevel; break;
        case DamageSource::Flat:
        // PlayerDamage handles these two sources itself, so this value reaches only direct callers
        // of LevelFactor.
        case DamageSource::None: return 0.3f;
    }
    float high = 80, low = 60;
    if (source != DamageSource::Plane) {
        high = MaxLevel - 10;
        low = MaxLevel - 30;
    }
    if (L > high) return (L - 80) * 0.05f + 1.5f;
    if (L > low) return (L - 60) * 0.025f + 1;
    return L * 0.015f + 0.1f;
}

float GameManager::PlayerDamage(int hit, DamageSource source) const {
    switch (source) {
        case DamageSource::Flat: return AllDep * float(hit);
        case DamageSource::None: return 0;
        default: return AllDep * LevelFactor(source) * float(hit);
    }
}

// Every call adds to the tally, so call it once per landed hit and use PlayerDamage just to ask
// for the figure.
float GameManager::DealDamage(int hit, DamageSource source) {
    const float d = PlayerDamage(hit, source);
    if (source != DamageSource::None) dealt_[std::size_t(NumberOf(source))] += d;
    return d;
}

void GameManager::DamagePlayer(int hit) {
    // Shield level reduces the hit by up to half at MaxLevel: with 90 as the maximum, level 90
    // turns 100 into 50 and level 5 turns it into about 97.2.
    lastHP = lastHP - EnemyDep * float(hit) * (1 - HuDunLevel / (2 * MaxLevel));
    // Exactly 0 health still counts as alive; only a negative value leads on to the revive or the
    // end of the battle.
    if (lastHP >= 0) {
        ShowHealth();
        return;
    }
    // The revive is used up before anything else happens, so it works once per grant. It refills
    // health and drops pickups of kinds 1 and 3 at the player.
    if (fusu) {
        fusu = false;
        lastHP = HP;
        ShowHealth();
        auto playerAt = [] {
            GameObject* p = engine::World::Current().FindWithTag(battle::PlayerTag);
            if (!p) throw engine::MissingObject("no player in the scene");
            return p->transform().position();
        };
        makeAdd(playerAt(), 1);
        makeAdd(playerAt(), 3);
        return;
    }
    // The battle ends once; later hits change health but never restart the hand-over.
    if (gameOver_) return;
    // Set before the steps below, so that the repeating hand-over is started only once.
    gameOver_ = true;
    engine::World& world = engine::World::Current();
    // Each step on its own, so that a failed store write cannot keep the player from leaving.
    world.Guard(this, "DamagePlayer", [] { engine::Time::SetTimeScale(1); });
    // Saves the plain score, without the random offset that AddPoints puts on the label.
    world.Guard(this, "DamagePlayer",
                [&] { engine::DeviceStores::Get().secure().SetString(battle::LastScoreKey, std::to_string(points)); });
    // Health is negative here, so the bar is set to empty directly instead of through ShowHealth,
    // which would give it a negative scale.
    world.Guard(this, "DamagePlayer", [&] {
        if (HPscaleTop) HPscaleTop->transform().SetLocalScale({0, 1, 1});
    });
    world.Guard(this, "DamagePlayer", [&] {
        SetLabel(*msg, battle::GameOverText);
        FireTrigger(*MSG, battle::PopupShowTrigger);
    });
    // The first 0.8 leaves the game-over panel on show before goJiesuan is called.
    InvokeRepeating("goJiesuan", 0.8f, 0.02f);
}

}  // namespace game
