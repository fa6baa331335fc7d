#pragma once

#include "engine/net/AccountService.h"

namespace game::account {

// The current engine's account service: the one a test or the app added, else an HTTP client of
// the configured service for this device, added on first use.
engine::AccountService& AccountServiceOf();

}  // namespace game::account
