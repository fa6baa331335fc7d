/*
 * Drives the codex screen by category and entry numbers, both counted from 1. Category panels
 * switch by scale, previews by activating their game objects. A change runs in two halves:
 * ChangeTJ_Type or ChangeIndex stops the fire and starts the leave animation at once, then Invoke
 * calls RealTJChange or RealChange by name after a short delay. The second half works from the
 * numbers the first one stored. Start fills battleManager, so it has to run before either change.
 */
#include "game/screens/TujianControl.h"

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/menus/Texts.h"
#include "game/screens/homeShow.h"

namespace game::menus {

namespace {

constexpr float kLeaveSpeed = 200;
constexpr float kCategoryDelay = 0.1f;
constexpr float kEntryDelay = 0.05f;
constexpr float kFirstFlash = 5;
constexpr float kFlashPeriod = 15;
constexpr int kPreviewLevel = 4;

// The two units of a wingman preview: children 0 and 1 of its child 0.
std::array<engine::Animator*, 2> WingmanUnits(engine::GameObject& preview) {
    engine::Transform& pair = preview.transform().GetChild(0);
    return {pair.GetChild(0).gameObject().GetComponent<engine::Animator>(),
            pair.GetChild(1).gameObject().GetComponent<engine::Animator>()};
}

// At speed 200, with 1 as the speed Arrive restores, the 0.05 s before RealChange covers 10 s of
// animation, so an exit up to that length ends before its preview is hidden.
void Leave(engine::Animator* animator) {
    if (!animator) throw engine::MissingObject("a codex preview has no animator");
    animator->speed = kLeaveSpeed;
    animator->SetTrigger(MaxLevelEndTrigger);
}

// Undoes Leave on a preview that comes back: a trigger still pending would send it off again, and
// at speed 200.
void Arrive(engine::Animator* animator) {
    if (!animator) throw engine::MissingObject("a codex preview has no animator");
    animator->ResetTrigger(MaxLevelEndTrigger);
    animator->speed = 1;
}

}  // namespace

void TujianControl::Start() {
    battleManager = &GameManager::GetInstance();
    Planes_Type->transform().SetLocalScale(shownScale);
    for (auto* panel : {&Hudun_Type, &Fuwuqi_Type, &Liaoji_Type, &Other_Type})
        (*panel)->transform().SetLocalScale(hiddenScale);
}

void TujianControl::ChangeTYPE(int type) {
    const std::array<engine::ObjectRef<engine::GameObject>*, 5> panels{&Planes_Type, &Hudun_Type, &Fuwuqi_Type,
                                                                       &Liaoji_Type, &Other_Type};
    for (auto* panel : panels) (*panel)->transform().SetLocalScale(hiddenScale);
    // 4 shows Liaoji_Type, for example; a number outside 1 to 5 leaves all five panels hidden.
    if (type >= 1 && type <= 5) (*panels[static_cast<std::size_t>(type - 1)])->transform().SetLocalScale(shownScale);
}

std::vector<engine::ObjectRef<engine::GameObject>>* TujianControl::Previews(int type) {
    switch (type) {
        case 1: return &Planes;
        case 2: return &Hudun;
        case 3: return &Fuwuqi;
        case 4: return &Liaoji;
        case 5: return &Other;
        default: return nullptr;
    }
}

engine::GameObject* TujianControl::Preview(int type, int index) {
    auto* list = Previews(type);
    if (!list || index < 1 || index > static_cast<int>(list->size())) return nullptr;
    return (*list)[static_cast<std::size_t>(index - 1)].get();
}

void TujianControl::FireLevel4(bool fire) {
    battleManager->FIRE = fire;
    battleManager->LEVEL = kPreviewLevel;
    battleManager->MAX = false;
}

// Takes IndexNew as the entry still on screen, so callers run it before they store a new index.
// Without a plane at that index it returns before the wingman is looked up.
void TujianControl::LeaveStep() {
    if (engine::GameObject* plane = Preview(1, IndexNew)) Leave(plane->GetComponent<engine::Animator>());
    else return;
    if (engine::GameObject* wingman = Preview(4, IndexNew))
        for (engine::Animator* unit : WingmanUnits(*wingman)) Leave(unit);
}

void TujianControl::ChangeTJ_Type(int type) {
    FireLevel4(false);
    LeaveStep();
    // A second change within 0.1 s restarts the delay, so RealTJChange runs once for both.
    CancelInvoke("RealTJChange");
    Invoke("RealTJChange", kCategoryDelay);
    Type = TypeNew;
    TypeNew = type;
}

void TujianControl::RealTJChange() {
    constexpr std::array<std::string_view, 5> labels{CodexPlaneLog, CodexShieldLog, CodexSecondaryLog, CodexWingmanLog,
                                                     CodexOtherLog};
    for (int type = 1; type <= 5; ++type) {
        engine::Debug::Log(std::string(labels[static_cast<std::size_t>(type - 1)]) + std::to_string(IndexNew));
        // The categories share one index: with IndexNew at 3, element 2 of each list is hidden,
        // and a shorter list is passed over.
        if (engine::GameObject* preview = Preview(type, IndexNew)) preview->SetActive(false);
    }
}

void TujianControl::ChangeIndex(int index) {
    FireLevel4(false);
    CancelInvoke("PlaneMax");
    LeaveStep();
    Index = IndexNew;
    IndexNew = index;
    CancelInvoke("RealChange");
    Invoke("RealChange", kEntryDelay);
}

void TujianControl::RealChange() {
    if (TypeNew < 1 || TypeNew > 4) return;
    if (engine::GameObject* old = Preview(TypeNew, Index)) old->SetActive(false);
    // Going from entry 2 to 5 to 7 within 0.05 s leaves Index at 5, so entry 2 is reached only
    // through shown_.
    if (shown_) shown_->SetActive(false);
    const bool fires = TypeNew != 2;
    if (fires) battleManager->FIRE = true;
    engine::GameObject* next = Preview(TypeNew, IndexNew);
    if (!next) return;
    next->SetActive(true);
    shown_ = next;
    if (TypeNew == 1) Arrive(next->GetComponent<engine::Animator>());
    if (TypeNew == 4)
        for (engine::Animator* unit : WingmanUnits(*next)) Arrive(unit);
    if (fires) InvokeRepeating("PlaneMax", kFirstFlash, kFlashPeriod);
}

void TujianControl::PlaneMax() { FlashMax(*this, *Max); }

void TujianControl::PlaneEnd() { Max->SetActive(false); }

}  // namespace game::menus
