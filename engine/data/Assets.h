#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/LoadContext.h"
#include "engine/core/Math.h"
#include "engine/data/DataCache.h"

namespace engine {

class World;
class GameObject;
class Transform;
class Assets;
struct BuildPlan;

// A template's build compiled at its first copy (Assets.cpp). A copy of the data, which may be
// changed, starts without one.
class PlanSlot {
public:
    PlanSlot() = default;
    PlanSlot(const PlanSlot&) {}
    PlanSlot& operator=(const PlanSlot&) {
        plan_.reset();
        return *this;
    }
    const BuildPlan* get() const { return plan_.get(); }
    void Keep(std::shared_ptr<const BuildPlan> p) const { plan_ = std::move(p); }

private:
    mutable std::shared_ptr<const BuildPlan> plan_;
};

// A template file with its base templates merged in.
struct TemplateData {
    std::string file;
    nlohmann::json node;
    Assets* assets = nullptr;
    PlanSlot plan{};  // with its own default, so {file, node, assets} still makes the whole
};

// The file, at the root of an assets folder, that names the data folders whose files may carry
// templates: {"folders": ["modules", ...]}. A folder without it has templates in templates/ only.
inline constexpr std::string_view kTemplateSections = "template_sections.json";

// The data folder: scenes, templates and named data files, read once and cached.
class Assets {
public:
    explicit Assets(std::filesystem::path root);
    // Scenes are then looked up in this folder first (tests keep small scenes of their own there).
    void SetSceneOverlay(std::filesystem::path folder) { sceneOverlay_ = std::move(folder); }
    const std::filesystem::path& root() const { return root_; }

    // templates/NAME.json, else a template that a data file carries (kTemplateSections).
    Template GetTemplate(std::string_view name);                     // throws DataError
    nlohmann::json ReadJson(const std::filesystem::path& relative);  // throws DataError
    bool HasScene(std::string_view name) const;
    std::filesystem::path ScenePath(std::string_view name) const;

    // Builds every object of a scene file; all or nothing. The data files of the classes that
    // the templates its fields name carry are checked too (TypeInfo::dataChecks), so a broken
    // one fails here and not when a copy is made. `beforeWake` runs once the scene stands,
    // before any of its objects wakes (the engine lets the old scene go then).
    std::vector<GameObject*> BuildScene(World& world, std::string_view name,
                                        const std::function<void(std::span<GameObject* const> roots)>& beforeWake = {});

    // Records of the data files, read once.
    DataCache& data() { return data_; }
    // Templates that data files named (a stage's boss in a table), with where: a scene load
    // checks their classes' data as it checks the templates its fields name.
    struct NamedByData {
        Template t;
        std::string where;
    };
    void NoteNamedByData(Template t, std::string where) { namedByData_.push_back({std::move(t), std::move(where)}); }
    const std::vector<NamedByData>& namedByData() const { return namedByData_; }

    static nlohmann::json Parse(std::string_view text, const std::string& file);  // comments allowed
    // Fields of `over` replace those of `base`; components merge by type, children by name.
    static nlohmann::json Merge(const nlohmann::json& base, const nlohmann::json& over);

private:
    std::filesystem::path root_;
    std::filesystem::path sceneOverlay_;
    std::map<std::string, std::shared_ptr<TemplateData>, std::less<>> templates_;
    // Templates carried by data files: the folders that kTemplateSections names list files whose
    // top-level "templates" object maps names to templates. Built on the first name that has no
    // file of its own in templates/.
    struct CarriedTemplate {
        std::string file;  // the data file and the template's path in it, as errors name it
        nlohmann::json node;
    };
    using CarriedTemplates = std::map<std::string, CarriedTemplate, std::less<>>;
    const CarriedTemplates& carried();
    std::optional<CarriedTemplates> carried_;
    std::vector<std::string> loading_;                // to report a template that names itself as its base
    std::set<std::string, std::less<>> dataChecked_;  // templates whose classes' data was checked
    std::vector<NamedByData> namedByData_;
    DataCache data_{*this};
};

// Creates a copy of a template; position and rotation are in world space.
GameObject& Instantiate(const Template& t, Vector3 position, float rotation, Transform* parent = nullptr);
// Keeps the template's own local placement under the parent.
GameObject& Instantiate(const Template& t, Transform* parent = nullptr);
// A copy with `overrides` merged over the template as a scene object's are (fields replaced,
// components by type, children by name), e.g. {"active": false} to build it asleep.
GameObject& InstantiateWith(const Template& t, const nlohmann::json& overrides, Transform* parent = nullptr);

// The default assets folder: $LANEWING_ASSETS, else an installed game's (InstallPaths.h), else
// the source tree's assets/.
std::filesystem::path DefaultAssetsDir();

}  // namespace engine
