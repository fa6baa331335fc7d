#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "game/battle/GameManager.h"

namespace game::menus {

// The codex screen: category panels and a live preview of the chosen part. A change first sends
// the shown preview away, then shows the new one a moment later.
//
// Timeline of an entry change (ChangeIndex):
//   0 s     FIRE off, LEVEL 4, MAX off; PlaneMax repeat cancelled; leave step on the shown preview
//   0.05 s  RealChange: old preview hidden, new one shown; FIRE on (not for shield parts)
//   5 s     PlaneMax, then every 15 s: Max on, PlaneEnd 0.1 s later
class TujianControl : public engine::Behaviour {
public:
    engine::ObjectRef<engine::GameObject> Planes_Type, Hudun_Type, Fuwuqi_Type, Liaoji_Type, Other_Type;
    std::vector<engine::ObjectRef<engine::GameObject>> Planes, Hudun, Fuwuqi, Liaoji, Other;
    engine::ObjectRef<engine::GameObject> Max;
    int Type = 1, TypeNew = 1;
    int Index = 1, IndexNew = 1;
    engine::ObjectRef<GameManager> battleManager;
    engine::Vector3 hiddenScale{0, 0, 0};
    engine::Vector3 shownScale{1, 1, 1};

    void Start() override;
    void ChangeTYPE(int type);
    void ChangeTJ_Type(int type);
    void ChangeIndex(int index);
    void RealTJChange();
    void RealChange();
    void PlaneMax();
    void PlaneEnd();

    static void Reflect(engine::Reflection<TujianControl>& r) {
        r.field("Planes_Type", &TujianControl::Planes_Type)
            .field("Hudun_Type", &TujianControl::Hudun_Type)
            .field("Fuwuqi_Type", &TujianControl::Fuwuqi_Type)
            .field("Liaoji_Type", &TujianControl::Liaoji_Type)
            .field("Other_Type", &TujianControl::Other_Type)
            .field("Planes", &TujianControl::Planes)
            .field("Hudun", &TujianControl::Hudun)
            .field("Fuwuqi", &TujianControl::Fuwuqi)
            .field("Liaoji", &TujianControl::Liaoji)
            .field("Other", &TujianControl::Other)
            .field("Max", &TujianControl::Max)
            .method("RealTJChange", &TujianControl::RealTJChange)
            .method("RealChange", &TujianControl::RealChange)
            .method("PlaneMax", &TujianControl::PlaneMax)
            .method("PlaneEnd", &TujianControl::PlaneEnd);
    }

private:
    std::vector<engine::ObjectRef<engine::GameObject>>* Previews(int type);
    // Element index - 1 of a category's previews, or nullptr.
    engine::GameObject* Preview(int type, int index);
    void FireLevel4(bool fire);
    void LeaveStep();
    // The preview RealChange showed last, hidden by the next one even when two changes came
    // within 0.05 s and the entry between them was never shown.
    engine::ObjectRef<engine::GameObject> shown_;
};

}  // namespace game::menus
