/*
 * Shows six announcement texts shortly after the screen starts, taken from the secure store or,
 * when no cached text is there, from a backend request. Both ways meet in ShowTexts, which fills
 * the labels, and Open, which triggers the panel's animation. Two stored keys carry the state: one
 * holds the joined text, the other marks it as shown. The reply path writes the text but not the
 * mark.
 */
#include "game/screens/getGonggao.h"

#include <array>
#include <exception>
#include <tuple>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/DeviceStores.h"
#include "game/backend/Fields.h"
#include "game/backend/ReplyFields.h"
#include "game/backend/RequestBuilders.h"
#include "game/menus/MenuBackend.h"
#include "game/menus/Texts.h"

namespace game::menus {

namespace {
constexpr float kShowDelay = 0.2f;
namespace board = backend::announcement_field;
constexpr std::size_t kTexts = board::Count;
}  // namespace

void getGonggao::Start() { Invoke("GetLevel", kShowDelay); }

void getGonggao::GetLevel() {
    engine::SecurePrefs& store = engine::DeviceStores::Get().secure();
    const std::optional<std::string> cache = store.Find(AnnouncementCacheKey);
    if (cache) {
        if (store.Find(AnnouncementShownKey) == ShownValue) return;
        // ShowTexts has already written placeholders when it returns false; leaving here keeps the
        // panel closed and the mark unset.
        if (!ShowTexts(*cache)) return;
        Open();
        store.SetString(AnnouncementShownKey, ShownValue);
        return;
    }
    StartRequest(*this,
                 [this](const backend::CipherConfig& config, const backend::RequestInputs& in) {
                     return backend::MakeOperationRequest(backend::RequestKind::AnnouncementRequest, config, in, Caozuo,
                                                          in.storedId, in.storedName);
                 },
                 {.onReply = [this](const backend::BackendReply& r) { AnnouncementReply(r); }});
}

// All or nothing: five fields give six placeholders, while seven fields show the first six and
// drop the last.
bool getGonggao::ShowTexts(std::string_view joined) {
    const std::vector<std::string> texts = backend::SplitFields(joined, board::Separator);
    const std::array labels{&show1, &show2, &show3, &show4, &show5, &show6};
    static_assert(std::tuple_size_v<decltype(labels)> == kTexts, "one label for each announcement");
    const bool complete = texts.size() >= kTexts;
    for (std::size_t i = 0; i < kTexts; ++i)
        (*labels[i])->text = complete ? texts[i] : std::string(AnnouncementPlaceholder);
    return complete;
}

void getGonggao::Open() { gameObject().Require<engine::Animator>().SetTrigger(OpenTrigger); }

void getGonggao::AnnouncementReply(const backend::BackendReply& reply) {
    try {
        // Opened before the reply is checked, so a failed fetch still shows the panel, with
        // placeholders.
        Open();
        if (!reply.decoded || !ShowTexts(*reply.decoded)) {
            // An undecoded reply skips the ShowTexts call in the condition, so the labels are
            // filled here; empty text has too few fields.
            ShowTexts({});
            engine::Debug::LogWarning(AnnouncementReplyErrorLog);
            return;
        }
        // Reached only with a complete reply, so a short one is not cached.
        engine::DeviceStores::Get().secure().SetString(AnnouncementCacheKey, *reply.decoded);
    } catch (const std::exception&) {
        engine::Debug::LogWarning(AnnouncementReplyErrorLog);
    }
}

}  // namespace game::menus
