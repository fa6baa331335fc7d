#pragma once

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace game::menus {

// The message popup, opened and closed by its animator; FH is the forced-exit notice.
class tanchuang : public engine::Behaviour {
public:
    engine::ObjectRef<engine::Text> msg;

    void Open();
    void Close();
    void jjqd();
    void zhanting();
    void Quit();
    void FH();

    // Opened and not yet closing: its animator plays PopupShownState.
    bool IsOpen() const;

    // The popup on the object tagged PopupTag; throws MissingObject when there is none.
    static tanchuang& Find();

    static void Reflect(engine::Reflection<tanchuang>& r) {
        r.field("msg", &tanchuang::msg)
            .method("Open", &tanchuang::Open)
            .method("Close", &tanchuang::Close)
            .method("jjqd", &tanchuang::jjqd)
            .method("zhanting", &tanchuang::zhanting)
            .method("Quit", &tanchuang::Quit)
            .method("FH", &tanchuang::FH);
    }

private:
    void SetTrigger(std::string_view trigger);
};

}  // namespace game::menus
