/*
 * Adds the account components to the registry in one call; a new component of this folder needs
 * its own line here to be registered with them.
 */
#include "game/account/AccountTypes.h"

#include "game/account/AccountScreen.h"
#include "game/account/BaseHttp.h"
#include "game/account/NativeLoginTest.h"
#include "game/account/TesselLogin.h"
#include "game/account/yinsi.h"

namespace game {

void RegisterAccountTypes(engine::Registry& registry) {
    registry.Add<account::BaseHttp>();
    registry.Add<account::TesselLogin>();
    registry.Add<account::yinsi>();
    registry.Add<account::NativeLoginTest>();
    registry.Add<account::AccountScreen>();
}

}  // namespace game
