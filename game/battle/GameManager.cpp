#include "game/battle/GameManager.h"

#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

GameManager& GameManager::GetInstance() {
    GameManager* gm = engine::World::Current().Instance<GameManager>();
    if (!gm) throw engine::MissingObject("no GameManager in the scene");
    return *gm;
}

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

void GameManager::Start() {
    HP = 0;
    LEVEL = 3;
    MAX = FIRE = WD = false;
    EnFIRE = true;
    AllDep = EnemyDep = 1;
    FxPool = buffPool::Instance();
    engine::World::Current().Guard(this, "AddEnergy", [&] { AddEnergy(0); });
}

void GameManager::AddMaxHp(int hp) {
    HP += float(hp);
    lastHP = HP;
}

void GameManager::ShowHealth() {
    if (!HPscaleTop) return;
    float fill = HP > 0 ? lastHP / HP : 0.0f;
    HPscaleTop->transform().SetLocalScale({fill, 1, 1});
}

void GameManager::Heal(float amount) {
    lastHP = lastHP + amount >= HP ? HP : lastHP + amount;
    ShowHealth();
}

void GameManager::StartHealOverTime() {
    lastHPAdd = HP * 0.25f;
    InvokeRepeating("addhp", 0.1f, 0.02f);
}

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

void GameManager::goJiesuan() {}

float GameManager::LevelFactor(int source) const {
    float L = 0;
    switch (source) {
        case 1: L = PlaneLevel; break;
        case 2: L = HuDunLevel; break;
        case 3: L = FuwuqiLevel; break;
        case 4: L = LiaojiLevel; break;
        default: return 0.3f;
    }
    float high = 80, low = 60;
    if (source != 1) {
        high = MaxLevel - 10;
        low = MaxLevel - 30;
    }
    if (L > high) return (L - 80) * 0.05f + 1.5f;
    if (L > low) return (L - 60) * 0.025f + 1;
    return L * 0.015f + 0.1f;
}

float GameManager::PlayerDamage(int hit, int source) const {
    if (source >= 1 && source <= 4) return AllDep * LevelFactor(source) * float(hit);
    if (source == 5) return AllDep * float(hit);
    return 0;
}

void GameManager::DamagePlayer(int hit) {
    lastHP = lastHP - EnemyDep * float(hit) * (1 - HuDunLevel / (2 * MaxLevel));
    if (lastHP >= 0) {
        ShowHealth();
        return;
    }
}

void GameManager::GiveShield() {}
void GameManager::ShakeCameraStrong() {}
void GameManager::ShakeCameraLight() {}
void GameManager::CameraGuiLing() {}
void GameManager::ShowBossWarning(std::string_view, std::string_view) {}
void GameManager::ShowBossHp(bool) {}
void GameManager::SetBossHp(int, float) {}
void GameManager::SpawnBossExplosion(Vector3) {}
void GameManager::SpawnFinalExplosion(Vector3) {}
void GameManager::DissolveBullet(GameObject& bullet, Vector3) { bullet.SetActive(false); }
void GameManager::enemyDie() {}
void GameManager::PlayStageMusic() {}
void GameManager::PlayBossMusic() {}
void GameManager::PlayMaxSound() {}
void GameManager::PlayDefbuffSound() {}
void GameManager::PlayHuifuSound() {}
void GameManager::PlayHudunSound() {}
void GameManager::PlayTuchuSound() {}
void GameManager::RollDrop(Vector3) {}
void GameManager::makeAdd(Vector3, int) {}
void GameManager::SpawnSmallGem(Vector3) {}
void GameManager::SpawnSmallGemRising(Vector3) {}
void GameManager::SpawnSmallGemBoss(Vector3) {}
void GameManager::SpawnMediumGem(Vector3) {}
void GameManager::SpawnMediumGemBoss(Vector3) {}
void GameManager::SpawnLargeGem(Vector3) {}
void GameManager::SpawnLargeGemBoss(Vector3) {}
void GameManager::OnGemCollected() {}
void GameManager::AddPoints(int a) { points += a; }

void GameManager::AddEnergy(float a) {
    Energy_now = Energy_now + a >= Energy ? Energy : Energy_now + a;
    if (HPscaleBot) HPscaleBot->transform().SetLocalScale({Energy_now / Energy, 1, 1});
}

void GameManager::ResetEnergy() {
    EnergyFull = false;
    Energy_now = 0;
    AddEnergy(0);
}

void GameManager::CheckEnergyFull() {
    if (Energy_now >= Energy) EnergyFull = true;
}

void GameManager::SpawnGem(std::string_view, Vector3, float, bool) {}
void GameManager::ShakeCamera(float, Vector3, int, float) {}

}  // namespace game
