#pragma once

#include <optional>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/Items.h"

namespace game::menus {

// The card's upgrade cost and the currency icon it is paid in, read from the level label on
// every physics step.
class xiaohao : public engine::Behaviour {
public:
    engine::ObjectRef<engine::Text> levelNow;
    engine::ObjectRef<engine::Text> XiaoHao;
    engine::ObjectRef<engine::Image> gold, suipian, zuanshi;  // the card is UI: its icons are images
    int jieji = 0;

    void FixedUpdate() override;
    static void Reflect(engine::Reflection<xiaohao>& r) {
        r.readsData(&catalogue::ReadItems)
            .field("levelNow", &xiaohao::levelNow)
            .field("XiaoHao", &xiaohao::XiaoHao)
            .field("gold", &xiaohao::gold)
            .field("suipian", &xiaohao::suipian)
            .field("zuanshi", &xiaohao::zuanshi)
            .field("jieji", &xiaohao::jieji);
    }

private:
    int level_ = 0;
    int cost_ = 0;
};

}  // namespace game::menus
