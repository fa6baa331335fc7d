// Reply bodies of every request kind, decoded and read the way the senders read them. The
// first byte chooses the kind and how many layers of valid encryption wrap the rest, so the
// fuzzer reaches every layer of every chain and the field readers behind them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/backend/BackendError.h"
#include "game/backend/BackendRequest.h"
#include "game/backend/Fields.h"
#include "game/backend/LoadoutCache.h"
#include "game/backend/ReplyDecoding.h"
#include "game/backend/RequestKind.h"
#include "game/backend/StringCipher.h"

namespace {

using namespace game::backend;

const CipherConfig Config{"K3y!ab12", "iv-87654", "Fx9#rep1"};
const std::string SessionKey = "S3ss!on7";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto kinds = AllRequestKinds();
    const auto& info = kinds[data[0] % kinds.size()];
    const int layers = (data[0] / kinds.size()) % 6;
    std::string body(reinterpret_cast<const char*>(data + 1), size - 1);

    const StringCipher cipher(Config);
    const std::string keys[] = {Config.DefaultKey, SessionKey, Config.FixedReplyKey};
    for (int i = 0; i < layers; ++i) body = cipher.Encrypt(body, keys[(data[0] + i) % 3]);

    const std::vector<std::string> values(info.values, "v");
    const BackendRequest request(info.kind, "http://127.0.0.1:1", values, SessionKey);
    const auto decoded = DecodeReply(Config, request, body);
    (void)IsForcedExit(info.kind, decoded);
    if (!decoded) return 0;
    (void)NextSessionKeyField(info.kind, *decoded);
    for (char separator : {'&', '#'}) {
        const auto fields = SplitFields(*decoded, separator);
        try {
            const auto slots = LoadoutFromReplyFields(fields);
            if (!ParseLoadoutCache(SerializeLoadoutCache(slots))) __builtin_trap();
        } catch (const BackendError&) {}
    }
    return 0;
}
