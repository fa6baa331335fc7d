// llss, its one revive:
//  1. `ShieldModule::Start` (ShieldModule.cpp): the indicator `show` on; `initAll` 2 s later.
//  2. `initAll`: the battle manager's `fusu` (one revive) granted; `showCir` from 1 s every 0.5 s.
//  3. `showCir`: once the revive is spent (`fusu` off) the indicator goes out.
#include "game/modules/llss.h"

#include "game/battle/Volley.h"

namespace game {

namespace {
constexpr float kShowFirst = 1;
constexpr float kShowEvery = 0.5f;
}  // namespace

void llss::OnStarted() {
    if (show) show->SetActive(true);
}

void llss::initAll() {
    Mgr().fusu = true;
    granted_ = true;
    CancelInvoke();
    InvokeRepeating(modules::ShowCirMethod, kShowFirst, kShowEvery);
}

void llss::showCir() {
    RunQuietly([&] {
        if (!Mgr().fusu && show) show->SetActive(false);
    });
}

}  // namespace game
