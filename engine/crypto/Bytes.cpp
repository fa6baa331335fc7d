/*
 * Copies text into a byte vector, one byte per char.
 */
#include "engine/crypto/Bytes.h"

namespace engine::crypto {

Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

}  // namespace engine::crypto
