#pragma once

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game::account {

// A test button asking the host application for its native login; the host's ShowCallback
// messages (any number, at any time) replace the label's text.
class NativeLoginTest : public engine::Behaviour {
public:
    engine::ObjectRef<engine::Button> LoginBtn;
    engine::ObjectRef<engine::Text> callbackText;

    void Start() override;
    void CallNativeLogin();
    void ShowCallback(std::string_view text);

    static void Reflect(engine::Reflection<NativeLoginTest>& r) {
        r.field("LoginBtn", &NativeLoginTest::LoginBtn)
            .field("callbackText", &NativeLoginTest::callbackText)
            .method("CallNativeLogin", &NativeLoginTest::CallNativeLogin);
    }
};

}  // namespace game::account
