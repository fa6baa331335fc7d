#pragma once

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace game::menus {

// The settings screen's music and sound switch, kept in the encrypted store, and the account
// switch that erases every stored value.
class setting : public engine::Behaviour {
public:
    engine::ObjectRef<engine::GameObject> musciOpen;

    void Start() override;
    void RefreshMusicSwitch();
    void MusicManage();
    void ChangeZH();
    void Exit();

    static void Reflect(engine::Reflection<setting>& r) {
        r.field("musciOpen", &setting::musciOpen)
            .method("RefreshMusicSwitch", &setting::RefreshMusicSwitch)
            .method("MusicManage", &setting::MusicManage)
            .method("ChangeZH", &setting::ChangeZH)
            .method("Exit", &setting::Exit);
    }
};

}  // namespace game::menus
