#include "game/menus/tanchuang.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Require.h"
#include "engine/render/Application.h"
#include "engine/time/Time.h"
#include "game/menus/Texts.h"

namespace game::menus {

namespace {
constexpr float kPauseDelay = 1;
constexpr float kPauseRepeat = 0.2f;
constexpr float kQuitDelay = 3;
}  // namespace

void tanchuang::SetTrigger(std::string_view trigger) {
    engine::Require<engine::Animator>(gameObject(), "popup").SetTrigger(trigger);
}

tanchuang& tanchuang::Find() { return engine::Require<tanchuang>(engine::GameObject::FindWithTag(PopupTag), "popup"); }

bool tanchuang::IsOpen() const {
    const auto* animator = gameObject().GetComponent<engine::Animator>();
    return animator && animator->GetCurrentAnimatorStateInfo().IsName(PopupShownState);
}

void tanchuang::Open() { SetTrigger(OpenTrigger); }
void tanchuang::Close() { SetTrigger(CloseTrigger); }

void tanchuang::jjqd() {
    msg->text = std::string(JjqdNotice);
    Open();
}

void tanchuang::zhanting() { engine::Time::SetTimeScale(0); }

void tanchuang::Quit() { engine::Application::Quit(); }

// Once the pause has set the time scale to 0 the scheduled quit never falls due; the quit
// button on child 1, shown here, is the player's way out.
void tanchuang::FH() {
    msg->text = std::string(ForcedExitText);
    transform().GetChild(0).gameObject().SetActive(false);
    transform().GetChild(1).SetLocalScale({1, 1, 1});
    Open();
    InvokeRepeating("zhanting", kPauseDelay, kPauseRepeat);
    Invoke("Quit", kQuitDelay);
}

}  // namespace game::menus
