#pragma once

#include <string>
#include <vector>

#include "engine/core/LoadContext.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/catalogue/Items.h"
#include "game/menus/List.h"
#include "game/screens/ShelfGrid.h"
#include "game/screens/TJ_ShowInfo.h"
#include "game/screens/TujianControl.h"

namespace game::menus {

// A category panel of the codex screen: when it wakes, one `tile` per item of the catalogue of
// its `category` in a grid under `content`, and for each part its live preview, asleep at
// `previewAt`, added to the screen's previews of the category (a wingman's as two units under a
// `wingmanFrame`, each with an animator of `unitAnimator` unless its part has one). Choosing a
// tile changes the screen's entry and shows the item in `details`, whose `info` panel opens.
class CodexShelf : public engine::Behaviour {
public:
    std::string category;
    engine::Template tile;
    engine::ObjectRef<engine::RectTransform> content;
    ShelfGrid grid;
    engine::ObjectRef<TujianControl> screen;
    engine::ObjectRef<List> details;
    engine::ObjectRef<TJ_ShowInfo> info;
    engine::Vector3 previewAt{0, -1, 0};
    engine::Template wingmanFrame;
    std::string unitAnimator;

    void Awake() override;
    void Choose(int index);

    // The items of the tiles, in order, and the one chosen last (empty before any).
    const std::vector<std::string>& items() const { return items_; }
    const std::string& chosen() const { return chosen_; }

    static void Reflect(engine::Reflection<CodexShelf>& r) {
        r.readsData(&catalogue::ReadItems)
            .field("category", &CodexShelf::category)
            .field("tile", &CodexShelf::tile)
            .field("content", &CodexShelf::content)
            .field("grid", &CodexShelf::grid)
            .field("screen", &CodexShelf::screen)
            .field("details", &CodexShelf::details)
            .field("info", &CodexShelf::info)
            .field("previewAt", &CodexShelf::previewAt)
            .field("wingmanFrame", &CodexShelf::wingmanFrame)
            .field("unitAnimator", &CodexShelf::unitAnimator);
    }

private:
    engine::GameObject* MakePreview(const std::string& prefab, bool wingman);
    std::vector<std::string> items_;
    std::string chosen_;
};

// One tile of a codex panel: choosing it chooses entry `index` of its panel.
class CodexTile : public engine::Behaviour {
public:
    int index = 0;

    void Choose();

    static void Reflect(engine::Reflection<CodexTile>& r) {
        r.field("index", &CodexTile::index).method("Choose", &CodexTile::Choose);
    }
};

}  // namespace game::menus
