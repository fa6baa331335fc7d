#pragma once

#include <string_view>

#include "engine/core/Reflection.h"
#include "game/planes/PlaneHull.h"

namespace game {

// The reference plane: one fast shot straight up from its own position, faster at every level.
class lttj5Control : public PlaneHull {
public:
    lttj5Control();

    void Cen() override;
    void B22();

    static void Reflect(engine::Reflection<lttj5Control>& r) { r.base<PlaneHull>(); }

private:
    void B21();
    void B23();
    void B24();
    void B25();
    void Fire(std::string_view key);
};

}  // namespace game
