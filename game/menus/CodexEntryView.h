#pragma once

#include "engine/core/LoadContext.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::menus {

// The widgets and template of one codex entry. It owns nothing: they belong to the codex.
struct CodexEntryView {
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
};

}  // namespace game::menus
