#pragma once

#include <cstdint>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/backend/BackendReply.h"

namespace game::menus {

// The settlement reward: turns the stored battle score into currency, shows both and reports
// them. Once the backend has taken the report the stored score is gone, so entering the screen
// again pays nothing twice.
class getGold : public engine::Behaviour {
public:
    engine::ObjectRef<engine::Text> Points;
    engine::ObjectRef<engine::Text> DL_1, DL_2, DL_3, DL_4;
    std::int64_t pointsTotal = 0;
    std::int64_t num = 0;

    void Start() override;
    void ChangeHuobi();

    static void Reflect(engine::Reflection<getGold>& r) {
        r.field("Points", &getGold::Points)
            .field("DL_1", &getGold::DL_1)
            .field("DL_2", &getGold::DL_2)
            .field("DL_3", &getGold::DL_3)
            .field("DL_4", &getGold::DL_4)
            .method("ChangeHuobi", &getGold::ChangeHuobi);
    }

    // What its request does with the reply; public so that a fuzz target can hand it any.
    void SettlementReply(const backend::BackendReply& reply);

private:
};

// The banded conversion, truncating toward zero: up to 10000 points one per 10, then one per 20
// from 1000, above 50000 one per 25 from 3000.
std::int64_t SettlementAmount(std::int64_t points);

}  // namespace game::menus
