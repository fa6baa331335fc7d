// The data files the game reads into records (a boss's values, the enemy tiers, an animator,
// the item catalogue) as any text: each reader ends in a DataError naming the file and the path,
// or in records that pass their checks; never in another exception or a crash. The first byte
// chooses the file.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzFolder.h"
#include "engine/anim/AnimationService.h"
#include "engine/time/Engine.h"
#include "game/bosses/ahlwControl.h"
#include "game/bosses/arsControl.h"
#include "game/bosses/damowang.h"
#include "game/bosses/fuying.h"
#include "game/bosses/huimie.h"
#include "game/bosses/yaojing.h"
#include "game/catalogue/Items.h"
#include "game/enemies/EnemyTiers.h"
#include "game/enemies/Texts.h"

namespace {

struct Reader {
    std::string file;
    void (*read)();
};

const std::array<Reader, 9> kReaders{{
    {game::BossFrame::DataFileOf<game::fuying>(), &game::fuying::ReadData},
    {game::BossFrame::DataFileOf<game::huimie>(), &game::huimie::ReadData},
    {game::BossFrame::DataFileOf<game::arsControl>(), &game::arsControl::ReadData},
    {game::BossFrame::DataFileOf<game::yaojing>(), &game::yaojing::ReadData},
    {game::BossFrame::DataFileOf<game::damowang>(), &game::damowang::ReadData},
    {game::BossFrame::DataFileOf<game::ahlwControl>(), &game::ahlwControl::ReadData},
    {std::string(game::enemies::TiersFile), [] { game::EnemyTiers::Get(); }},
    {"animators/fuzz.json", [] { engine::AnimationService::Get().LoadController("fuzz"); }},
    {std::string(game::catalogue::CatalogueFile), &game::catalogue::ReadItems},
}};

const FuzzFolder& Folder() {
    static const FuzzFolder folder("data");
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Reader& reader = kReaders[data[0] % kReaders.size()];
    Folder().Write(reader.file, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    engine::Engine e({.assets = Folder().path(), .seed = 1, .echoLog = false});
    try {
        reader.read();
    } catch (const engine::DataError&) {}
    return 0;
}
