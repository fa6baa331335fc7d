#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "game/battle/KeyedPool.h"
#include "game/modules/Texts.h"

namespace game {

// ksgrb5's emitter: climbs at 7 units/s and drops a shot from ksgrb5Pool 0.1 s after it starts
// and every 0.15 s after, until it passes y = 5.5. It touches nothing.
class ksgrbPoint final : public engine::Behaviour {
public:
    void Start() override;
    void FixedUpdate() override;

    void FindTar();
    void HuiShou();

    static void Reflect(engine::Reflection<ksgrbPoint>& r) {
        r.method(modules::FindTarMethod.data(), &ksgrbPoint::FindTar)
            .method(modules::HuiShouMethod.data(), &ksgrbPoint::HuiShou);
    }

private:
    engine::ObjectRef<KeyedPool> pool_;
};

// The effect behaviour of ksgrb5's dropped shots: the effect's animation calls HuiShou when it
// ends.
class ksgrbTX final : public engine::Behaviour {
public:
    void HuiShou();

    static void Reflect(engine::Reflection<ksgrbTX>& r) { r.method(modules::HuiShouMethod.data(), &ksgrbTX::HuiShou); }
};

}  // namespace game
