// Scenes and templates as any text: parsing, merging and building end in a DataError naming the
// file and the path, or in objects that stand; never in another exception or a crash. The input
// is a scene and up to three templates ("t0" to "t2"), split at NUL bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzFolder.h"
#include "engine/anim/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/data/Assets.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderTypes.h"
#include "engine/time/Engine.h"
#include "engine/ui/UiTypes.h"

namespace {

const FuzzFolder& Folder() {
    static const FuzzFolder folder("scenes");
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = Sections(std::string_view(reinterpret_cast<const char*>(data), size), 4);
    const FuzzFolder& folder = Folder();
    folder.Write("scenes/fuzz.json", parts[0]);
    for (std::size_t i = 0; i < 3; ++i)
        folder.Write("templates/t" + std::to_string(i) + ".json", i + 1 < parts.size() ? parts[i + 1] : "{}");

    engine::Engine e({.assets = folder.path(), .seed = 1, .echoLog = false});
    engine::Registry& r = e.registry();
    engine::RegisterPhysicsTypes(r);
    engine::RegisterRenderTypes(r);
    engine::RegisterUiTypes(r);
    engine::RegisterAnimationTypes(r);
    engine::RegisterAudioTypes(r);
    try {
        e.LoadSceneNow("fuzz");
    } catch (const engine::DataError&) {}
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string name = "t" + std::to_string(i - 1);
        for (int copy = 0; copy < 2; ++copy) {  // the second is built from the first's plan
            try {
                engine::Instantiate(e.assets().GetTemplate(name));
            } catch (const engine::DataError&) {}
        }
        try {
            const auto base = engine::Assets::Parse(parts[i], name);
            (void)engine::Assets::Merge(base, engine::Assets::Parse(parts[0], "scene"));
        } catch (const engine::DataError&) {}
    }
    return 0;
}
