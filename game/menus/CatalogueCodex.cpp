#include "game/menus/CatalogueCodex.h"

#include <nlohmann/json.hpp>

#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Require.h"
#include "engine/data/Assets.h"
#include "engine/time/Engine.h"
#include "game/catalogue/Items.h"
#include "game/menus/ItemView.h"
#include "game/menus/List.h"
#include "game/menus/Texts.h"

namespace game::menus {

namespace {

// The group of a category, as TJ.FindPart reads it.
std::string_view GroupOf(std::string_view category) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 5> groups{{
        {PlaneCategory, PlanePrefix},
        {ShieldCategory, ShieldPrefix},
        {SecondaryCategory, SecondaryPrefix},
        {WingmanCategory, WingmanPrefix},
        {OtherCategory, OtherPrefix},
    }};
    for (const auto& [value, prefix] : groups)
        if (value == category) return prefix.substr(0, prefix.size() - 1);
    return {};
}

}  // namespace

void CatalogueCodex::Awake() {
    engine::Engine& e = engine::Engine::Current();
    for (const catalogue::Item& item : catalogue::Items().items) {
        engine::Transform* group = transform().Find(GroupOf(item.category()));
        if (!group) throw engine::MissingObject("the codex has no group for " + std::string(item.category()));
        engine::GameObject& made = engine::InstantiateWith(entry, nlohmann::json{{"name", item.id}}, group);
        List& list = engine::Require<List>(made, "codex entry");
        ShowItem(list, item);
        if (item.isPart()) list.prefab = e.assets().GetTemplate(item.prefab);
    }
}

}  // namespace game::menus
