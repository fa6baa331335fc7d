/*
 * Lets a button start the host application's native login and puts the texts the host sends back
 * into a label.
 */
#include "game/account/NativeLoginTest.h"

#include <string>

#include "engine/render/PlatformBridge.h"
#include "game/account/Texts.h"

namespace game::account {

// The click entry names CallNativeLogin as a string, so renaming the method means changing it here
// and in Reflect too.
void NativeLoginTest::Start() {
    engine::PlatformBridge::Get().Listen(*this, std::string(ShowCallbackMethod),
                                         [this](std::string_view text) { ShowCallback(text); });
    // Besides whatever the button's data lists.
    LoginBtn->onClick.push_back(
        {engine::ObjectRef<engine::GameObject>(gameObject()), "NativeLoginTest", "CallNativeLogin"});
}

void NativeLoginTest::CallNativeLogin() {
    engine::PlatformBridge::CallHost(HostActivityClass, HostActivityField, NativeLoginMethod);
}

void NativeLoginTest::ShowCallback(std::string_view text) { callbackText->text = std::string(text); }

}  // namespace game::account
