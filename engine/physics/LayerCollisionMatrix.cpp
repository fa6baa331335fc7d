/*
 * Builds the table of layer pairs that never touch from parsed JSON. FromJson checks the whole
 * document's shape as it goes and passes each valid pair to Ignore; the first error throws, so no
 * half-filled matrix is returned.
 */
#include "engine/physics/LayerCollisionMatrix.h"

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/physics/Texts.h"

namespace engine {

void LayerCollisionMatrix::Ignore(int a, int b) {
    if (!ValidLayer(a) || !ValidLayer(b)) return;
    // Both rows get the bit, so Collides can read just one in either order: Ignore(3, 5) sets bit
    // 5 of row 3 and bit 3 of row 5.
    ignore_[std::size_t(a)] |= 1u << b;
    ignore_[std::size_t(b)] |= 1u << a;
    allTouch_ = false;
}

LayerCollisionMatrix LayerCollisionMatrix::FromJson(const nlohmann::json& doc, const std::string& file) {
    namespace T = PhysicsTexts;
    auto fail = [&](const std::string& path, const char* what) -> void {
        throw DataError(file + ": " + path + ": " + what);
    };
    LayerCollisionMatrix m;
    if (!doc.is_object()) fail("/", T::kNotObject);
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key() == T::kCommentKey) continue;
        if (it.key() != T::kIgnoreKey) fail("/" + it.key(), T::kUnknownKey);
    }
    auto list = doc.find(T::kIgnoreKey);
    if (list == doc.end()) return m;
    std::string base = std::string("/") + T::kIgnoreKey;
    if (!list->is_array()) fail(base, T::kNotPairList);
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& pair = (*list)[i];
        std::string at = base + "/" + std::to_string(i);
        if (!pair.is_array() || pair.size() != 2) fail(at, T::kNotPair);
        int layers[2] = {0, 0};
        for (std::size_t k = 0; k < 2; ++k) {
            const nlohmann::json& v = pair[k];
            // The range is tested at 64 bits before narrowing: 4294967296 is refused here, where a
            // cast to int first could make it layer 0.
            if (!v.is_number_integer() || v.get<std::int64_t>() < 0 || v.get<std::int64_t>() >= kLayers)
                fail(at + "/" + std::to_string(k), T::kBadLayer);
            layers[k] = int(v.get<std::int64_t>());
        }
        m.Ignore(layers[0], layers[1]);
    }
    return m;
}

}  // namespace engine
