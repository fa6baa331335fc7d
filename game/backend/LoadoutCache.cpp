#include "game/backend/LoadoutCache.h"

#include <nlohmann/json.hpp>

#include "game/backend/BackendError.h"
#include "game/backend/ItemKinds.h"
#include "game/backend/ReplyFields.h"
#include "game/backend/Texts.h"

namespace game::backend {

namespace {

std::optional<std::string> StringMember(const nlohmann::json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

LoadoutSlots LoadoutFromReplyFields(std::span<const std::string> fields) {
    if (fields.size() < profile_field::FirstSlot + SlotCategories.size())
        throw BackendError(std::string(TooFewFieldsError));
    LoadoutSlots slots;
    for (std::size_t i = 0; i < SlotCategories.size(); ++i) {
        const std::string_view field = fields[profile_field::FirstSlot + i];
        const auto mark = field.find(slot_field::Separator);
        if (mark == std::string_view::npos) throw BackendError(std::string(NoLevelMarkError));
        slots[i] = MakeLoadoutRecord(field.substr(0, mark), SlotCategories[i], field.substr(mark + 1), OnValue);
    }
    return slots;
}

std::string SerializeLoadoutCache(const LoadoutSlots& slots) {
    // ordered_json keeps the record's member order.
    auto array = nlohmann::ordered_json::array();
    for (const auto& slot : slots) {
        if (!slot) {
            array.push_back(nullptr);
            continue;
        }
        array.push_back({{"frh", slot->frh}, {"fri", slot->fri}, {"frj", slot->frj}, {"frk", slot->frk}});
    }
    return array.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<std::vector<std::optional<LoadoutRecord>>> ParseLoadoutCache(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_array()) return std::nullopt;
    std::vector<std::optional<LoadoutRecord>> records;
    records.reserve(json.size());
    for (const auto& element : json) {
        if (element.is_null()) {
            records.emplace_back();
            continue;
        }
        if (!element.is_object()) return std::nullopt;
        auto frh = StringMember(element, "frh");
        auto fri = StringMember(element, "fri");
        auto frj = StringMember(element, "frj");
        auto frk = StringMember(element, "frk");
        if (!frh || !fri || !frj || !frk) return std::nullopt;
        records.emplace_back(LoadoutRecord{std::move(*frh), std::move(*fri), std::move(*frj), std::move(*frk)});
    }
    return records;
}

}  // namespace game::backend
