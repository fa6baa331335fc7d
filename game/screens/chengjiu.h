#pragma once

#include "game/screens/OfferScreen.h"

namespace game::menus {

// The achievements: six rewards from the backend, each claimed by its index.
class chengjiu : public OfferScreen {
public:
    chengjiu();
    void GetJiangli();
    void ClaimReward(std::string_view index) { Claim(index); }

    static void Reflect(engine::Reflection<chengjiu>& r) {
        r.base<OfferScreen>().method("GetJiangli", &chengjiu::GetJiangli);
    }

protected:
    void ClaimResult(std::string_view code) override;
};

}  // namespace game::menus
