#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "game/battle/GameManager.h"

namespace game {

// What every shield module does when it starts: it adds its hit points to the player's health
// pool (refilling it) and, unless it stays where it was made, moves onto the player's hit box.
// A module with a level-dependent set-up has it called by name (`initAll`) 2 s later.
class ShieldModule : public engine::Behaviour {
public:
    int HP = 0;

    void Start() override;

    static void Reflect(engine::Reflection<ShieldModule>& r) { r.field("HP", &ShieldModule::HP); }

protected:
    struct Setup {
        bool followsPlayer = true;  // moves onto the PlayerTag object when it starts
        bool initAll = true;        // schedules initAll 2 s after the start
    };
    explicit ShieldModule(Setup setup) : setup_(setup) {}

    // Runs once the hit points are added and the module has moved, before initAll is scheduled.
    virtual void OnStarted() {}
    // The battle manager taken at the start; throws MissingObject once it is gone.
    GameManager& Mgr() const;

private:
    Setup setup_;
    engine::ObjectRef<GameManager> manager_;
};

// The shield level's bands: what initAll of myzy, hlzx and cnzk5 read of HuDunLevel.
struct ShieldBand {
    int charges;   // myzy's level-up drops per battle
    float heal;    // hlzx's healing per physics step
    float chance;  // cnzk5's shield-pickup chance
};
ShieldBand ShieldBandOf(float level);

}  // namespace game
