#pragma once

#include <optional>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/CodexEntryView.h"

namespace game::menus {

// One codex entry: the part's display widgets and its template.
class List : public engine::Behaviour {
public:
    std::optional<CodexEntryView> list;
    engine::ObjectRef<engine::Text> ID;
    engine::ObjectRef<engine::Text> type;
    engine::ObjectRef<engine::Text> starLevel;
    engine::ObjectRef<engine::Image> icon;
    engine::ObjectRef<engine::Image> biankuang;
    engine::ObjectRef<engine::Text> Name;
    engine::ObjectRef<engine::Text> Hit;
    engine::ObjectRef<engine::Text> Def;
    engine::ObjectRef<engine::Text> TJ;
    engine::ObjectRef<engine::Text> YN;
    engine::ObjectRef<engine::Text> Level;
    engine::Template prefab;

    // A fresh record of the entry's references, also kept in `list`.
    CodexEntryView GetEntryView();

    static void Reflect(engine::Reflection<List>& r) {
        // "type" names the component in data, so the type label is "typeLabel" there.
        r.field("ID", &List::ID)
            .field("typeLabel", &List::type)
            .field("starLevel", &List::starLevel)
            .field("icon", &List::icon)
            .field("biankuang", &List::biankuang)
            .field("Name", &List::Name)
            .field("Hit", &List::Hit)
            .field("Def", &List::Def)
            .field("TJ", &List::TJ)
            .field("YN", &List::YN)
            .field("Level", &List::Level)
            .field("prefab", &List::prefab);
    }
};

}  // namespace game::menus
