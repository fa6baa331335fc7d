#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Reflection.h"
#include "engine/time/Engine.h"
#include "engine/ui/Text.h"

namespace game::menus {

// The transition object's triggers (MaxLevelEndTrigger first when asked, then the one named like
// TransitionTag); false, with one log line, when the scene has no transition object.
bool PlayTransition(bool withMaxLevelEnd);

// The scene navigator: switches scenes behind the transition animation and refuses further
// navigation until CanCD re-arms it.
class ScaneLoadSc : public engine::Behaviour {
public:
    bool clickReady = true;
    // Off: a navigation only closes the lock; no transition plays and no scene loads.
    bool transition = true;
    engine::ObjectRef<engine::Text> msg;
    engine::ObjectRef<engine::GameObject> MSG;
    std::string TargetScene;
    engine::ObjectRef<engine::Text> GetText;

    void goHome();
    void goCangku();
    void goJiesuan();
    void goOut();
    void gogoWujin();
    void CanCD();
    // The same navigation to a scene that no operation above leads to (the codex, the battle
    // outside endless mode); its buttons name the scene.
    void GoTo(std::string_view scene);

    // The navigator on the object tagged NavigatorTag; throws MissingObject when there is none.
    static ScaneLoadSc& Find();

    // The scene load started last, if any.
    const std::shared_ptr<engine::AsyncOperation>& loadHandle() const { return load_; }

    static void Reflect(engine::Reflection<ScaneLoadSc>& r) {
        r.field("clickReady", &ScaneLoadSc::clickReady)
            .field("transition", &ScaneLoadSc::transition)
            .field("msg", &ScaneLoadSc::msg)
            .field("MSG", &ScaneLoadSc::MSG)
            .field("TargetScene", &ScaneLoadSc::TargetScene)
            .field("GetText", &ScaneLoadSc::GetText)
            .method("goHome", &ScaneLoadSc::goHome)
            .method("goCangku", &ScaneLoadSc::goCangku)
            .method("goJiesuan", &ScaneLoadSc::goJiesuan)
            .method("goOut", &ScaneLoadSc::goOut)
            .method("gogoWujin", &ScaneLoadSc::gogoWujin)
            .method("CanCD", &ScaneLoadSc::CanCD);
    }

private:
    std::shared_ptr<engine::AsyncOperation> load_;
};

}  // namespace game::menus
