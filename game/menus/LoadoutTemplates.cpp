#include "game/menus/LoadoutTemplates.h"

#include <algorithm>
#include <string_view>

#include "engine/core/GameObject.h"
#include "game/menus/List.h"
#include "game/menus/Texts.h"

namespace game::menus {

std::optional<LoadoutTemplates> FindLoadoutTemplates(const TJ& codex,
                                                     std::span<const std::optional<backend::LoadoutRecord>> records) {
    constexpr auto& kCategories = backend::SlotCategories;
    LoadoutTemplates slots;
    std::array<bool, kCategories.size()> found{};
    for (const auto& record : records) {
        if (!record || record->frk != OnValue) continue;
        for (std::size_t i = 0; i < kCategories.size(); ++i) {
            if (record->fri != kCategories[i]) continue;
            engine::Transform* entry = codex.FindPart(record->frh, record->fri);
            List* list = entry ? entry->gameObject().GetComponent<List>() : nullptr;
            if (!list) break;
            engine::Template t = list->GetEntryView().prefab;
            if (!t) break;
            slots[i] = std::move(t);
            found[i] = true;
        }
        if (std::all_of(found.begin(), found.end(), [](bool f) { return f; })) return slots;
    }
    return std::nullopt;
}

}  // namespace game::menus
