// Input scripts as any text: a DataError naming the file and the event, or events in time order
// at finite times and points; never another exception or a crash.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/LoadContext.h"
#include "engine/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::InputScript script;
    try {
        script = engine::InputScript::Parse(text, "fuzz.json");
    } catch (const engine::DataError&) {
        return 0;
    }
    double last = 0;
    for (const auto& e : script.events) {
        if (!std::isfinite(e.t) || e.t < last) __builtin_trap();
        if (!std::isfinite(e.position.x) || !std::isfinite(e.position.y)) __builtin_trap();
        last = e.t;
    }
    return 0;
}
