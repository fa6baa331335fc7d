#include "game/backend/Fields.h"

#include "game/backend/BackendError.h"
#include "game/backend/Texts.h"

namespace game::backend {

std::vector<std::string> SplitFields(std::string_view text, char separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        if (end == std::string_view::npos) {
            fields.emplace_back(text.substr(start));
            return fields;
        }
        fields.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string JoinFields(std::span<const std::string> fields, char separator) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) text += separator;
        text += fields[i];
    }
    return text;
}

std::vector<std::string> DecodedFields(const BackendReply& reply, char separator, std::size_t minFields) {
    if (!reply.decoded) throw BackendError("reply does not decode");
    std::vector<std::string> fields = SplitFields(*reply.decoded, separator);
    if (fields.size() < minFields) throw BackendError(std::string(TooFewFieldsError));
    return fields;
}

}  // namespace game::backend
