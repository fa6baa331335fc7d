/*
 * Loads one JSON file through its Assets and settles the names its fields hold: templates by
 * lookup, objects with an error.
 */
#include "engine/data/DataFile.h"

#include "engine/data/Assets.h"

namespace engine {

DataFile::DataFile(Assets& assets, std::string_view relativePath) : assets_(assets) {
    file = (assets.root() / relativePath).string();
    json_ = assets.ReadJson(relativePath);
}

GameObject& DataFile::ResolveObject(std::string_view path, GameObject*) {
    Fail("a data file names no objects: '" + std::string(path) + "'");
}

Template DataFile::ResolveTemplate(std::string_view name) {
    Template t;
    try {
        t = assets_.GetTemplate(name);
    } catch (const DataError& e) {
        // Thrown again through Fail so the error also names the field that asked.
        Fail(e.what());
    }
    assets_.NoteNamedByData(t, Where());
    return t;
}

}  // namespace engine
