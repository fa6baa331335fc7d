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
