#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "game/bosses/BossAttack.h"
#include "game/bosses/BossFrame.h"
#include "game/bosses/Texts.h"

namespace game {

// The scheduler and attacks of damowang, and of ahlwControl built on it.
struct DamowangAttacks {
    std::vector<float> rests;        // first form, second form
    float restPerMark = 0;           // taken off the second form's rest per judgement mark
    std::vector<float> bandsFirst;   // HIT1CEN, HIT2CEN, HIT3CEN above these
    std::vector<float> bandsSecond;  // StartAttack11, 12, 13, 14 above these
    float addOnChance = 0.75f;       // a further draw from 0 to 10 passes above this
    float addOnChance3 = 0.85f;      // HIT3CEN's first further draw
    float secondAddOn = 0.3f;        // the second form's add-on call when a draw from 0 to 1 is above
    std::vector<float> addOnDelays;  // the add-on calls of the first and the second form
    float variant = 0.9f;            // Attack11's variant flag at or below this draw from 0 to 1
    float variantPerMark = 0;        // taken off per judgement mark
    BossAttack HIT1CEN, HIT2CEN, HIT3CEN, HIT4CEN, StartAttack5, StartAttack6, StartAttack11, StartAttack12,
        StartAttack13, StartAttack14;
    void Check(engine::LoadContext& ctx) const;
    static void Reflect(engine::Reflection<DamowangAttacks>& r) {
        r.field("rests", &DamowangAttacks::rests)
            .field("restPerMark", &DamowangAttacks::restPerMark)
            .field("bandsFirst", &DamowangAttacks::bandsFirst)
            .field("bandsSecond", &DamowangAttacks::bandsSecond)
            .field("addOnChance", &DamowangAttacks::addOnChance)
            .field("addOnChance3", &DamowangAttacks::addOnChance3)
            .field("secondAddOn", &DamowangAttacks::secondAddOn)
            .field("addOnDelays", &DamowangAttacks::addOnDelays)
            .field("variant", &DamowangAttacks::variant)
            .field("variantPerMark", &DamowangAttacks::variantPerMark)
            .field("HIT1CEN", &DamowangAttacks::HIT1CEN)
            .field("HIT2CEN", &DamowangAttacks::HIT2CEN)
            .field("HIT3CEN", &DamowangAttacks::HIT3CEN)
            .field("HIT4CEN", &DamowangAttacks::HIT4CEN)
            .field("StartAttack5", &DamowangAttacks::StartAttack5)
            .field("StartAttack6", &DamowangAttacks::StartAttack6)
            .field("StartAttack11", &DamowangAttacks::StartAttack11)
            .field("StartAttack12", &DamowangAttacks::StartAttack12)
            .field("StartAttack13", &DamowangAttacks::StartAttack13)
            .field("StartAttack14", &DamowangAttacks::StartAttack14);
    }
};

// A two-bar boss that drifts toward (0, 2.75) in one of nine directions and fires from ahlwPool.
// No stage places it; ahlwControl is built on it.
//
// Timeline (values in assets/bosses/damowang.json, ahlwControl's in its own file):
//   1. HitMan sets the rest gap by form, draws r and starts a main attack; further draws add the
//      add-on attacks (Attack4, Attack5, Attack6) or the add-on call, which does nothing.
//   2. Every starter sets Moving, picks a drift mode and repeats its attack, first volley at once.
//   3. A main attack's last volley cancels pending HitMan calls and makes one after the rest gap;
//      an add-on ends on its own; r at or below the lowest band schedules HitMan itself.
class damowang : public BossFrame {
public:
    engine::ObjectRef<engine::Transform> Pos1, Pos2;
    engine::ObjectRef<engine::Transform> Pos11, Pos12, Pos13, Pos14, Pos15, Pos16, Pos17;
    engine::ObjectRef<engine::Transform> Pos21, Pos22, Pos23, Pos24, Pos25, Pos26, Pos27;
    engine::ObjectRef<engine::Transform> Pos31, Pos32, Pos33, Pos34, Pos35;
    float RestGap = 1;
    int Count1 = 1, Count2 = 1, Count3 = 1, Count4 = 1, Count5 = 1, Count6 = 1, Count11 = 1, Count12 = 1, Count13 = 1,
        Count14 = 1;
    float Attack3BaseAngle = 0;
    float SweepBase = -40;
    float SweepIndex = 0;
    bool SweepRising = true;
    bool Attack11Variant = false;

    damowang() : damowang(DefaultFile(), false) {}

    void HitMan() override;
    void PickDriftMode();
    void HIT1CEN();
    void HIT2CEN();
    void HIT3CEN();
    void HIT4CEN();
    void HIT15CEN();
    void StartAttack5();
    void StartAttack6();
    void StartAttack11();
    void StartAttack12();
    void StartAttack13();
    void StartAttack14();
    void Attack1() { Fan("Attack1", Count1, attacks().HIT1CEN, bosses::Attack1Method); }
    void Attack2();
    void Attack3();
    void Attack4();
    void Attack5();
    void Attack6();
    void Attack11();
    void Attack12();
    void Attack13() { Fan("Attack13", Count13, attacks().StartAttack13, bosses::Attack13Method); }
    void Attack14();
    void Attack15();
    // The add-on calls of HitMan: left without effect.
    void HitAddOn() {}
    void HitAddOnMax() {}

    const DamowangAttacks& attacks() const { return *attacks_; }
    // The judgement marks that shorten the second form's rest (only ahlwControl gets any).
    virtual int Marks() const { return 0; }

    // The records a copy is made from; a scene that names the boss reads them when it loads.
    static void ReadData();

    static void Reflect(engine::Reflection<damowang>& r) {
        r.base<BossFrame>()
            .readsData(&damowang::ReadData)
            .field("Pos1", &damowang::Pos1)
            .field("Pos2", &damowang::Pos2)
            .field("Pos11", &damowang::Pos11)
            .field("Pos12", &damowang::Pos12)
            .field("Pos13", &damowang::Pos13)
            .field("Pos14", &damowang::Pos14)
            .field("Pos15", &damowang::Pos15)
            .field("Pos16", &damowang::Pos16)
            .field("Pos17", &damowang::Pos17)
            .field("Pos21", &damowang::Pos21)
            .field("Pos22", &damowang::Pos22)
            .field("Pos23", &damowang::Pos23)
            .field("Pos24", &damowang::Pos24)
            .field("Pos25", &damowang::Pos25)
            .field("Pos26", &damowang::Pos26)
            .field("Pos27", &damowang::Pos27)
            .field("Pos31", &damowang::Pos31)
            .field("Pos32", &damowang::Pos32)
            .field("Pos33", &damowang::Pos33)
            .field("Pos34", &damowang::Pos34)
            .field("Pos35", &damowang::Pos35)
            .method("PickDriftMode", &damowang::PickDriftMode)
            .method("HIT1CEN", &damowang::HIT1CEN)
            .method("HIT2CEN", &damowang::HIT2CEN)
            .method("HIT3CEN", &damowang::HIT3CEN)
            .method("HIT4CEN", &damowang::HIT4CEN)
            .method("HIT15CEN", &damowang::HIT15CEN)
            .method("StartAttack5", &damowang::StartAttack5)
            .method("StartAttack6", &damowang::StartAttack6)
            .method("StartAttack11", &damowang::StartAttack11)
            .method("StartAttack12", &damowang::StartAttack12)
            .method("StartAttack13", &damowang::StartAttack13)
            .method("StartAttack14", &damowang::StartAttack14)
            .method("Attack1", &damowang::Attack1)
            .method("Attack2", &damowang::Attack2)
            .method("Attack3", &damowang::Attack3)
            .method("Attack4", &damowang::Attack4)
            .method("Attack5", &damowang::Attack5)
            .method("Attack6", &damowang::Attack6)
            .method("Attack11", &damowang::Attack11)
            .method("Attack12", &damowang::Attack12)
            .method("Attack13", &damowang::Attack13)
            .method("Attack14", &damowang::Attack14)
            .method("Attack15", &damowang::Attack15)
            .method("HitAddOn", &damowang::HitAddOn)
            .method("HitAddOnMax", &damowang::HitAddOnMax);
    }

protected:
    damowang(std::string_view dataFile, bool checksEnemyFire);
    static std::string DefaultFile();
    KeyedPool* FindPool() override;
    void FindMuzzles() override;
    void RefreshMuzzles() override { FindMuzzles(); }
    void Drift(float dt) override;
    // The move by the drift mode and the two stop rules.
    void DriftMove(float dt);
    CentreDrift drift() const { return CentreDriftFrom(DriftState); }
    void SetDrift(CentreDrift mode) { DriftState = NumberOf(mode); }

private:
    void Launch(int& counter, const BossAttack& a, std::string_view method);
    template <class F>
    void Guarded(const char* what, F&& fire) {
        Volley(what, fire, checksFire_);
    }
    void Ramped(std::string_view key, engine::Vector3 at, float angle, const BossRamp& ramp, bool record = true);
    void Fan(const char* what, int& counter, const BossAttack& a, std::string_view method);

    const DamowangAttacks* attacks_;
    bool checksFire_;
};

}  // namespace game
