#include "game/menus/BackKey.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Application.h"
#include "engine/ui/Canvas.h"
#include "game/menus/ScaneLoadSc.h"
#include "game/menus/Texts.h"
#include "game/menus/tanchuang.h"

namespace game::menus {

namespace {

// The open popup drawn over the others, if any.
tanchuang* TopOpenPopup() {
    tanchuang* top = nullptr;
    int topOrder = 0;
    for (tanchuang* popup : engine::World::Current().FindObjectsOfType<tanchuang>()) {
        if (!popup->IsOpen()) continue;
        const auto* canvas = popup->gameObject().GetComponent<engine::Canvas>();
        const int order = canvas ? canvas->sortingOrder : 0;
        if (!top || order > topOrder) top = popup, topOrder = order;
    }
    return top;
}

}  // namespace

void BackKey::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) Back();
}

void BackKey::Back() {
    tanchuang& message = tanchuang::Find();
    if (asking_ && message.IsOpen() && message.msg->text == LeaveQuestionText) {
        engine::Application::Quit();
        return;
    }
    asking_ = false;
    if (tanchuang* open = TopOpenPopup()) {
        open->Close();
        return;
    }
    if (!backScene.empty()) {
        ScaneLoadSc::Find().GoTo(backScene);
        return;
    }
    message.msg->text = std::string(LeaveQuestionText);
    message.Open();
    asking_ = true;
}

}  // namespace game::menus
