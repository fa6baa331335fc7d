#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "game/modules/Texts.h"

namespace game {

// cjzy's shot: flies at 8 units/s by frame time, turns +95° at the right wall and -95° at the
// left one, and ends on an enemy or the boundary.
class cjzyB1 final : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void huishou();

    static void Reflect(engine::Reflection<cjzyB1>& r) { r.method(modules::HuishouMethod.data(), &cjzyB1::huishou); }
};

}  // namespace game
