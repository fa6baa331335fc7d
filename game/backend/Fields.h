#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/backend/BackendReply.h"

namespace game::backend {

// Splits at every separator; empty fields count, so "" is one empty field.
std::vector<std::string> SplitFields(std::string_view text, char separator);

// A reply's decoded text split at `separator`. Throws BackendError when it did not decode or
// holds fewer than `minFields` fields.
std::vector<std::string> DecodedFields(const BackendReply& reply, char separator, std::size_t minFields);

}  // namespace game::backend
