#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/modules/ShieldModule.h"
#include "game/modules/Texts.h"

namespace game {

// Grants one revive from initAll (2 s after the start) and shows `show` until it is spent; the
// battle manager spends it when the health runs out, and showCir (every 0.5 s) puts the
// indicator out.
class llss final : public ShieldModule {
public:
    engine::ObjectRef<engine::GameObject> show;

    llss() : ShieldModule({}) {}

    void initAll();
    void showCir();

    bool granted() const { return granted_; }

    static void Reflect(engine::Reflection<llss>& r) {
        r.base<ShieldModule>()
            .field("show", &llss::show)
            .method(modules::InitAllMethod.data(), &llss::initAll)
            .method(modules::ShowCirMethod.data(), &llss::showCir);
    }

protected:
    void OnStarted() override;

private:
    bool granted_ = false;
};

}  // namespace game
