// The start screen on a device that cannot save: full or read-only. Each case runs in a child
// process that limits itself, so the limit ends with it; the parent starts no threads before.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/account/yinsi.h"
#include "game/menus/FailureNotice.h"
#include "game/menus/Texts.h"
#include "server/ProtocolCodec.h"
#include "tests/DeviceLimits.h"
#include "tests/game/account/StartFixture.h"

namespace game::account {
namespace {

using testing::StartScreen;

struct Device : StartScreen {
    Device() { menus::FailureNotice::AddTo(e()); }
    engine::GameObject* dialog() { return e().Find("Privacy"); }
    // Agree, as the player presses it; what the message popup says a few frames later.
    std::string PressAgree() {
        login().msg->text.clear();
        e().Find("Privacy/Panel/Agree")->GetComponent<engine::Button>()->Click();
        Step(3);  // the notice comes at the end of the frame, the popup opens in the next
        return message() + (messageOpen() ? "" : " (closed)");
    }
};

TEST_F(Device, AgreeOnAReadOnlyDeviceSaysSoAndKeepsTheDialog) {
    UseBase("http://127.0.0.1:1");
    const std::string seen = tests::InChild([&] {
        tests::MakeReadOnly(stores.path());
        Open(false);
        Step(10);
        const std::string atStart = message();
        const std::string agreed = PressAgree();
        Step(10);
        return atStart + "|" + agreed + "|" + (dialog() && dialog()->activeSelf() ? "dialog" : "no dialog");
    });
    tests::MakeWritable(stores.path());
    EXPECT_EQ(seen, std::string(menus::DeviceReadOnlyText) + "|" + std::string(menus::DeviceReadOnlyText) + "|dialog");
}

TEST_F(Device, AgreeOnAFullDeviceSaysSoStoresNothingAndKeepsTheDialog) {
    UseBase("http://127.0.0.1:1");
    const std::string seen = tests::InChild([&] {
        Open(false);
        Step(10);
        tests::FillDevice(stores.path());
        const std::string agreed = PressAgree();
        Step(10);
        return agreed + "|" + (dialog() && dialog()->activeSelf() ? "dialog" : "no dialog") + "|" +
               store().GetString(PrivacyAgreedKey, NotShownValue);
    });
    EXPECT_EQ(seen, std::string(menus::DeviceFullText) + "|dialog|" + std::string(NotShownValue));
}

// The identity reply comes, but its session cannot be kept: the device is named, not the server.
TEST_F(Device, ASessionThatCannotBeKeptOnAFullDeviceSaysSo) {
    const std::string seen = tests::InChild([&] {
        // The backend's threads start in the child: a fork copies only the thread that makes it.
        testing::FakeBackend childBackend({{"/identity", server::SealIdentityReply(testing::kConfig, "K3yK3y12")},
                                           {"/operation", server::SealFixedReply(testing::kConfig, "1")}});
        UseBase(childBackend.base());
        Consent();
        StoreAccount("0123456789abcdef0123456789abcdef");
        Open(false);
        Step(10);
        tests::FillDevice(stores.path());
        login().Click();
        Settle();
        return message() + "|" + (messageOpen() ? "open" : "closed");
    });
    EXPECT_EQ(seen, std::string(menus::DeviceFullText) + "|open");
}

}  // namespace
}  // namespace game::account
