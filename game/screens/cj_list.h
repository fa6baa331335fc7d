#pragma once

#include "game/screens/OfferEntry.h"

namespace game::menus {

// An achievement: the reward from the codex, other items included, and its amount.
class cj_list : public OfferEntry {
public:
    cj_list() : OfferEntry(true) {}

    static void Reflect(engine::Reflection<cj_list>& r) { r.base<OfferEntry>(); }
};

}  // namespace game::menus
