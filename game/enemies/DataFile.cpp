/*
 * Opens a JSON asset of the current engine and resolves the names its records hold: template names
 * go to the assets, while an object path is refused as an error.
 */
#include "game/enemies/DataFile.h"

#include "engine/time/Engine.h"

namespace game {

DataFile::DataFile(std::string_view relativePath) {
    engine::Assets& assets = engine::Engine::Current().assets();
    file = (assets.root() / relativePath).string();
    json_ = assets.ReadJson(relativePath);
}

engine::GameObject& DataFile::ResolveObject(std::string_view path, engine::GameObject*) {
    Fail("a data file names no objects: '" + std::string(path) + "'");
}

engine::Template DataFile::ResolveTemplate(std::string_view name) {
    return engine::Engine::Current().assets().GetTemplate(name);
}

}  // namespace game
