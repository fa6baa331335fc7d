#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/backend/BackendReply.h"

namespace game::backend {

// Splits at every separator; empty fields count, so "" is one empty field.
std::vector<std::string> SplitFields(std::string_view text, char separator);

// The fields joined by the separator: what SplitFields splits back into the same fields.
std::string JoinFields(std::span<const std::string> fields, char separator);

// A reply's decoded text split at `separator`. Throws BackendError when it did not decode or
// holds fewer than `minFields` fields.
std::vector<std::string> DecodedFields(const BackendReply& reply, char separator, std::size_t minFields);

}  // namespace game::backend
