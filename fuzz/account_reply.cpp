// The account service's reply as any body and status: a user record with the members the game
// asks for, or a coded error; never an exception or a crash. The first two bytes are the status.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "engine/net/HttpAccountService.h"
#include "engine/settings/Settings.h"

namespace {

engine::HttpAccountService& Service() {
    static engine::HttpClient http(engine::Settings::FromJson("{}"));
    static engine::HttpAccountService service(http, "0123456789abcdef0123456789abcdef",
                                              {"/account/login?device=", "objectId", "code", "message"});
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
            } catch (const std::out_of_range&) {
            }
        }
    }
    return 0;
}
