/*
 * Fills the home screen from each profile reply and spawns a preview of the loadout.
 * HomeProfileReply sets texts, levels and currencies, writes the loadout cache, stores the next
 * key and shows the badges. The first reply to get through all of that calls
 * ResolvePreviewTemplates, which reads the cache back, finds the four templates and schedules
 * InitAll to spawn them. The cache links the two halves, so it has to be written before the
 * templates are resolved.
 */
#include "game/screens/ControlAll_HomeShow.h"

#include <array>
#include <charconv>
#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "game/backend/ReplyFields.h"
#include "game/battle/ControlAll.h"
#include "game/battle/Texts.h"
#include "game/menus/LoadoutTemplates.h"
#include "game/menus/MenuBackend.h"
#include "game/menus/Texts.h"
#include "game/screens/ProfileRequest.h"
#include "game/screens/ShowTotems.h"

namespace game::menus {

namespace {

namespace profile_field = backend::profile_field;

constexpr float kPreviewDelay = 0.1f;
constexpr int kFrameRateCap = 300;

// The bar's x scale is (v + 0.1) / 100; a stamina text that is not a number leaves it as it was.
void ShowStaminaBar(std::string_view text) {
    float v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text has to parse: "50" gives an x scale of 0.501, while "50/100" stops the parser
    // at the slash and is ignored.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return;
    engine::GameObject* bar = engine::GameObject::FindWithTag(StaminaTag);
    if (!bar) return;
    bar->transform().SetLocalScale({(v + 0.1f) / 100, 1, 1});
}

}  // namespace

void ControlAll_HomeShow::Start() {
    RequestProfile();
    // HomeProfileReply writes through battleManager, so it relies on the reply arriving after this
    // assignment.
    battleManager = &GameManager::GetInstance();
    codexObject = TJ;
    engine::Time::SetTimeScale(1);
    // FIRE stays down here until InitAll has spawned the preview parts.
    battleManager->FIRE = false;
    engine::Time::SetTargetFrameRate(kFrameRateCap);
}

void ControlAll_HomeShow::RequestProfile() {
    SendProfileRequest(*this, [this](const backend::BackendReply& reply) { HomeProfileReply(reply); });
}

void ControlAll_HomeShow::HomeProfileReply(const backend::BackendReply& reply) {
    try {
        const auto [fields, slots] = OpenProfileReply(reply, profile_field::Count);
        ShowStaminaBar(fields[profile_field::Stamina]);
        ComponentOn<engine::Text>(HomeTextName).text = fields[profile_field::Text];
        Tili->text = fields[profile_field::Stamina];
        if (TiliShow) TiliShow->text = fields[profile_field::Stamina];

        // labels, levels and slots are read with the same i, so their order has to agree: plane,
        // hudun, fuwuqi, liaoji. Reordering one means reordering the others.
        const std::array<engine::ObjectRef<engine::Text>*, 4> labels{&plane_name, &hudun_name, &fuwuqi_name,
                                                                     &liaoji_name};
        const std::array<int*, 4> levels{&plane_Level, &hudun_Level, &fuwuqi_Level, &liaoji_Level};
        for (std::size_t i = 0; i < labels.size(); ++i) {
            (*labels[i])->text = slots[i]->frj;
            *levels[i] = RequireWhole(slots[i]->frj);
        }
        // Copied only once all four levels have parsed, so an exception in the loop leaves the
        // manager's earlier levels untouched.
        battleManager->PlaneLevel = static_cast<float>(plane_Level);
        battleManager->HuDunLevel = static_cast<float>(hudun_Level);
        battleManager->FuwuqiLevel = static_cast<float>(fuwuqi_Level);
        battleManager->LiaojiLevel = static_cast<float>(liaoji_Level);

        // The three arrays run in parallel: i = 2 parses the Jinghe field into jinghe_show and
        // then shows its text in jinghe_Show. Parsing comes first, so a field that throws leaves
        // its own text as it was.
        const std::array<int*, 4> currencies{&gold_show, &zuanshi_show, &jinghe_show, &shengjin_show};
        const std::array<engine::ObjectRef<engine::Text>*, 4> shown{&Gold_Show, &Zuanshi_Show, &jinghe_Show,
                                                                    &shengjin_Show};
        const std::array<std::size_t, 4> at{profile_field::Gold, profile_field::Zuanshi, profile_field::Jinghe,
                                            profile_field::Shengjin};
        for (std::size_t i = 0; i < currencies.size(); ++i) {
            *currencies[i] = RequireWhole(fields[at[i]]);
            (*shown[i])->text = fields[at[i]];
        }
        svip_show = RequireWhole(fields[profile_field::Shengjin]);
        save_show = RequireWhole(fields[profile_field::Buff]);
        points_show = RequireWhole(fields[profile_field::Points]);

        backend::AccountValues values = Values();
        values.WriteLoadoutCache(slots);
        StoreNextKey(fields[profile_field::NextKey]);
        // The key is stored before the badges: a scene without one must not keep a key the
        // backend has already replaced.
        ShowTotems(save_show, {battle::TotemBadgeName, HomeTotemBadgeName});
        // The flag drops before the lookup, so a lookup that finds nothing is not repeated by
        // later replies. A reply that throws earlier leaves it set, and the next one gets the
        // chance.
        if (firstReply) {
            firstReply = false;
            ResolvePreviewTemplates();
        }
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string(ReplyErrorLogPrefix) + e.what());
        ShowErrorPopup();
    }
}

// Without cached records, a codex or a lookup result it returns early: the template fields keep
// their values, nothing is scheduled, and the screen goes on without a preview.
void ControlAll_HomeShow::ResolvePreviewTemplates() {
    const auto records = Values().ReadLoadoutCache();
    auto* codex = codexObject ? codexObject->GetComponent<menus::TJ>() : nullptr;
    if (!records || !codex) return;
    const auto found = FindLoadoutTemplates(*codex, *records);
    if (!found) return;
    planeTemplate = (*found)[0];
    hudunTemplate = (*found)[1];
    fuwuqiTemplate = (*found)[2];
    liaojiTemplate = (*found)[3];
    // Set before InitAll is scheduled, because InitAll returns at once without it.
    previewReady = true;
    Invoke("InitAll", kPreviewDelay);
}

void ControlAll_HomeShow::InitAll() {
    // InitAll can also be called by name through reflection. Testing and clearing the flag first
    // means that a call before the templates are found, or a second one after the spawn, does
    // nothing.
    if (!previewReady) return;
    previewReady = false;
    const auto parts =
        SpawnLoadout({planeTemplate, hudunTemplate, fuwuqiTemplate, liaojiTemplate}, transform().position());
    // parts comes back in the order the templates were passed, and these indices depend on that.
    planeShown = parts[0];
    hudunShown = parts[1];
    fuwuqiShown = parts[2];
    liaojiShown = parts[3];
    battleManager->FIRE = true;
}

}  // namespace game::menus
