/*
 * Fills one category panel from the catalogue and answers its tiles. Awake walks the catalogue,
 * places a tile for each matching item and records its id in items_, so a tile's number is its
 * position there plus one. CodexTile::Choose passes that number to the shelf among its parents,
 * and CodexShelf::Choose turns it back into an id, moves the screen to it and fills the details.
 */
#include "game/screens/CodexShelf.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/anim/AnimationService.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Require.h"
#include "engine/data/Assets.h"
#include "engine/time/Engine.h"
#include "game/catalogue/Items.h"
#include "game/menus/ItemView.h"
#include "game/menus/List.h"
#include "game/screens/TJ_ShowInfo.h"
#include "game/screens/TujianControl.h"

namespace game::menus {

namespace {

using catalogue::ItemKind;

// Other is answered after the switch, so a value outside the named kinds also gets a valid list.
std::vector<engine::ObjectRef<engine::GameObject>>* PreviewsOf(TujianControl& screen, ItemKind kind) {
    switch (kind) {
        case ItemKind::Plane: return &screen.Planes;
        case ItemKind::Shield: return &screen.Hudun;
        case ItemKind::Secondary: return &screen.Fuwuqi;
        case ItemKind::Wingman: return &screen.Liaoji;
        case ItemKind::Other: break;
    }
    return &screen.Other;
}

}  // namespace

void CodexShelf::Awake() {
    for (const catalogue::Item& item : catalogue::Items().items) {
        if (item.category() != category) continue;
        // The count before the push is the grid cell, and the tile's index is one more: the third
        // match gets cell 2 and index 3.
        const int placed = static_cast<int>(items_.size());
        const engine::Vector2 at = grid.Cell(placed);
        const nlohmann::json overrides{{"name", item.id},
                                       {"components",
                                        {{{"type", "RectTransform"},
                                          {"anchoredPosition", {at.x, at.y}},
                                          {"sizeDelta", {grid.cellSize.x, grid.cellSize.y}}},
                                         {{"type", "CodexTile"}, {"index", placed + 1}}}}};
        engine::GameObject& made = engine::InstantiateWith(tile, overrides, &content->transform());
        ShowItem(engine::Require<List>(made, "codex tile"), item);
        items_.push_back(item.id);
        if (item.isPart())
            PreviewsOf(*screen, item.kind)->emplace_back(MakePreview(item.prefab, item.kind == ItemKind::Wingman));
    }
    content->sizeDelta.y = grid.Height(static_cast<int>(items_.size()));
}

engine::GameObject* CodexShelf::MakePreview(const std::string& prefab, bool wingman) {
    nlohmann::json asleep{{"active", false}, {"position", {previewAt.x, previewAt.y, previewAt.z}}};
    if (!wingman) return &engine::InstantiateWith(engine::Engine::Current().assets().GetTemplate(prefab), asleep);
    // The screen reads a wingman preview's two units as the children of its child 0; each unit is
    // the part itself, at the frame's place for it.
    engine::GameObject& frame = engine::InstantiateWith(wingmanFrame, asleep);
    engine::Transform& units = frame.transform().GetChild(0);
    for (int i = 0; i < units.childCount(); ++i) {
        engine::Transform& slot = units.GetChild(i);
        // The unit takes the slot's name and its x and y, with z set to 0. The inactive flag is
        // given to the frame alone, not to the units.
        nlohmann::json unit{{"name", slot.gameObject().name},
                            {"position", {slot.localPosition().x, slot.localPosition().y, 0}}};
        engine::GameObject& made =
            engine::InstantiateWith(engine::Engine::Current().assets().GetTemplate(prefab), unit, &units);
        // The unit moves to its slot's sibling index, since the screen finds the units by their
        // order under child 0.
        made.transform().SetSiblingIndex(i);
        engine::Destroy(slot.gameObject());
        if (!made.GetComponent<engine::Animator>())
            made.AddComponent<engine::Animator>().controller =
                engine::AnimationService::Get().LoadController(unitAnimator);
    }
    return &frame;
}

void CodexShelf::Choose(int index) {
    // Tiles count from 1, so 0, negatives and numbers past the last tile are dropped before any
    // state changes; index 1 reads items_[0].
    if (index < 1 || index > static_cast<int>(items_.size())) return;
    chosen_ = items_[static_cast<std::size_t>(index - 1)];
    screen->ChangeIndex(index);
    // details and info may be left unset, but screen is used without a test and has to be set.
    if (details) ShowItem(*details, catalogue::Items().At(chosen_));
    if (info) info->InfoOpen();
}

void CodexTile::Choose() {
    CodexShelf* shelf = GetComponentInParent<CodexShelf>();
    if (!shelf) throw engine::MissingObject("'" + gameObject().name + "' is on no codex panel");
    shelf->Choose(index);
}

}  // namespace game::menus
