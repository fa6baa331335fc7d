// The account service's reply as any body and status: a user record with the members the game
// asks for (a named account's as well), or a coded error; never an exception or a crash. The
// first two bytes are the status. The body as a chosen account's name read back from an address
// decodes or is refused, and a name's encoding decodes to the name.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "engine/net/HttpAccountService.h"
#include "engine/net/PercentEncoding.h"
#include "engine/settings/Settings.h"

namespace {

engine::HttpAccountService& Service() {
    static engine::HttpClient http(engine::Settings::FromJson("{}"));
    static engine::HttpAccountService service(http, "0123456789abcdef0123456789abcdef",
                                              {"/account/login?device=", "objectId", "code", "message", "&name="});
    return service;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const long status = long(data[0]) * 4 + data[1] % 4;  // 0 to 1023
    const std::string_view body(reinterpret_cast<const char*>(data + 2), size - 2);
    const engine::AccountLoginResult r = Service().Read(status, body);
    if (r.user.has_value() == r.error.has_value()) __builtin_trap();
    if (r.user) {
        for (const char* field : {"nickname", "avatar", "objectId", ""}) {
            try {
                (void)r.user->Field(field);
            } catch (const std::out_of_range&) {}
        }
    }
    const auto name = engine::PercentDecode(body);
    if (name && engine::PercentDecode(engine::PercentEncode(*name)) != name) __builtin_trap();
    return 0;
}
