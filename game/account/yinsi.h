#pragma once

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace game::account {

// The privacy-consent dialog: agree (stored, never asked again), refuse (quit) or read the
// policy page that the backend serves: in the browser where a window can start one, and as text
// in the message popup.
class yinsi : public engine::Behaviour {
public:
    void Start() override;
    void Tongyi();
    void Jvjue();
    void Open();

    static void Reflect(engine::Reflection<yinsi>& r) {
        r.method("Tongyi", &yinsi::Tongyi).method("Jvjue", &yinsi::Jvjue).method("Open", &yinsi::Open);
    }
};

}  // namespace game::account
