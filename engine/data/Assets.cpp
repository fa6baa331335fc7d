/*
 * Reads templates and scenes from JSON and builds their objects in a World. GetTemplate loads a
 * template, merges it over its base and caches it; BuildScene expands includes and runs BuildNode
 * on each object; Instantiate builds one copy of a template, compiling a BuildPlan on the way that
 * BuildFromPlan replays for later copies. A BuildContext carries the state of a build: the path
 * for error messages, the scope for object lookups, the objects made and the steps put off.
 * BuildAll puts each build between BeginBuild and EndBuild, and runs the deferred steps once all
 * objects stand.
 */
#include "engine/data/Assets.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <optional>
#include <span>
#include <sstream>
#include <utility>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/settings/InstallPaths.h"

namespace engine {

namespace {

// Field readers see this class as a LoadContext and use it to find objects and templates and to
// put work off. The builders below use its public state directly.
class BuildContext : public LoadContext {
public:
    BuildContext(World& w, Assets& a, std::string f) : world(w), assets(a) { file = std::move(f); }

    GameObject* CurrentScope() const override { return scopeRoot; }
    // With a scope the path is relative to that object, and an empty path or "." is the scope
    // itself. Without one, the first part names a root and the rest is searched below it:
    // "Arena/Door" looks for Door under Arena. If several roots share the name, the next is tried
    // when the rest is not found. An object that cannot be found is an error, never null.
    GameObject& ResolveObject(std::string_view path, GameObject* scope) override {
        GameObject* found = nullptr;
        if (scope) {
            if (path.empty() || path == ".") found = scope;
            else if (Transform* t = scope->transform().Find(path)) found = &t->gameObject();
        } else {
            size_t slash = path.find('/');
            std::string_view head = path.substr(0, slash);
            for (GameObject* r : roots)
                if (r->name == head) {
                    if (slash == std::string_view::npos) {
                        found = r;
                        break;
                    }
                    if (Transform* t = r->transform().Find(path.substr(slash + 1))) {
                        found = &t->gameObject();
                        break;
                    }
                }
        }
        if (!found) throw DataError(file + ": no object at path '" + std::string(path) + "'");
        return *found;
    }
    // A field that names a missing or broken template fails with the field's own file and path.
    Template ResolveTemplate(std::string_view name) override {
        try {
            Template t = assets.GetTemplate(name);
            // `named` is set by BuildScene alone, so copies made by Instantiate record nothing
            // here.
            if (named) named->push_back({t, Where()});
            return t;
        } catch (const DataError& e) {
            throw DataError(Where() + ": " + e.what());
        }
    }
    // BuildAll runs these after the whole tree is built, so a step may look up objects that come
    // later in the file.
    void Defer(std::function<void()> fn) override { deferred.push_back(std::move(fn)); }
    // Ready for another copy, keeping the storage of its lists.
    void Reuse(const std::string& f) {
        file = f;
        scopeRoot = nullptr;
        templateLabel.clear();
        roots.clear();
        built.clear();
        deferred.clear();
        expanding.clear();
        depth = 0;
        named = nullptr;
    }

    // A reference cannot be pointed elsewhere, so a spare context serves only the world it was
    // made for. InstantiateImpl compares the worlds before it calls Reuse.
    World& world;
    Assets& assets;
    GameObject* scopeRoot = nullptr;  // root of the template being built, if any
    // Passes a placed template's label from one step of BuildNode to the next, which takes it and
    // leaves this empty, so children do not inherit it.
    std::string templateLabel;
    // Filled by BuildScene as each root is finished; it stays empty during Instantiate, where a
    // lookup without a scope therefore fails.
    std::vector<GameObject*> roots;
    // Children as well as roots, in the order they were made; EndBuild gets this list.
    std::vector<GameObject*> built;
    std::vector<std::function<void()>> deferred;
    std::vector<std::string> expanding;  // the templates whose copies are being built, outermost first
    int depth = 0;                       // objects nested around the one being built
    // Templates that fields of a scene build named, with where: their data is checked before
    // the scene runs, so a broken file fails the scene's load, not the template's first copy.
    struct Named {
        Template t;
        std::string where;
    };
    std::vector<Named>* named = nullptr;
};

// Far deeper than any scene needs; a deeper file is a mistake, caught before the stack runs out.
constexpr int kMaxNesting = 32;

// Counts one level of nesting while it is built.
struct Nesting {
    // The outermost object sees depth 0, so 32 levels pass and the 33rd fails. The check comes
    // before the increment: when a constructor throws, the destructor does not run, and the count
    // stays balanced.
    explicit Nesting(BuildContext& c) : ctx(c) {
        if (ctx.depth >= kMaxNesting) ctx.Fail("objects nested deeper than " + std::to_string(kMaxNesting) + " levels");
        ++ctx.depth;
    }
    ~Nesting() { --ctx.depth; }
    BuildContext& ctx;
};

// Keeps a template on the expansion chain while its copy is built; one already on it is a cycle.
struct Expansion {
    // The names are kept in order so the message can show the way round: if A places B and B
    // places A, it reads "A > B > A". The throw comes before the push, so nothing is left on the
    // chain.
    Expansion(BuildContext& c, const std::string& name) : ctx(c) {
        if (std::find(ctx.expanding.begin(), ctx.expanding.end(), name) != ctx.expanding.end()) {
            std::string chain;
            for (const auto& t : ctx.expanding) chain += t + " > ";
            ctx.Fail("template '" + name + "' contains itself (" + chain + name + ")");
        }
        ctx.expanding.push_back(name);
    }
    ~Expansion() { ctx.expanding.pop_back(); }
    BuildContext& ctx;
};

// Compared by length first: every key of every object built is checked against them.
constexpr std::string_view kObjectKeys[] = {"name",  "tag",        "layer",    "active",   "position", "rotation",
                                            "scale", "components", "children", "template", "base",     "comment"};

Vector3 ReadVec(const nlohmann::json& j, LoadContext& ctx) {
    Vector3 v;
    FieldCodec<Vector3>::Read(j, v, ctx);
    return v;
}

}  // namespace

// A template compiled at its first copy: its objects with their values read, the classes of
// their components and the fields each writes, found once. A copy made from it runs the same
// steps as one built from the JSON, without looking anything up by name.
struct BuildPlan {
    // A field write, or with no field the component's "enabled".
    struct Write {
        // Kept so that an error in a later copy reports the same path as one in the first.
        std::string key;
        const FieldInfo* field = nullptr;
        // Points into the template's JSON or into Node::expanded, so it is valid only while that
        // document lives unchanged.
        const nlohmann::json* value = nullptr;
        bool enabled = true;
    };
    struct Part {
        std::string index;
        const TypeInfo* info = nullptr;
        std::vector<Write> writes;
    };
    struct Node {
        std::string index;                         // among its parent's children
        std::string label;                         // "template:NAME" for a placed template
        // On the heap, so its address and the Write::value pointers into it hold when a growing
        // list of children moves its nodes.
        std::unique_ptr<nlohmann::json> expanded;  // a placed template merged with its overrides
        bool templateRoot = false;
        std::string name = "GameObject";
        // Empty means the key was absent, and MakeObject then leaves the object's own default
        // alone. That differs from a key which happens to name the default value.
        std::optional<std::string> tag;
        std::optional<int> layer;
        std::optional<bool> active;
        std::optional<Vector3> position, scale;
        std::optional<float> rotation;
        bool hasComponents = false, hasChildren = false;
        std::vector<Part> parts;
        std::vector<Node> children;
    };
    // This and the next two fields say what the plan is valid for. The TypeInfo and FieldInfo
    // pointers inside come from that registry, so PlanFor turns the plan down once any of the
    // three differs.
    const nlohmann::json* source = nullptr;  // the node it was compiled from
    const Registry* registry = nullptr;
    std::uint64_t registryVersion = 0;
    Node root;
    // A context the last copy used, kept for the next: a copy then allocates only its objects.
    mutable std::unique_ptr<LoadContext> spare;
};

namespace {

// The object itself, its placement and its flags, as the node says.
GameObject& MakeObject(BuildContext& ctx, const BuildPlan::Node& n, Transform* parent) {
    // BuildNode calls this before it reads the components, so the count is 0 there; a plan passes
    // the real number.
    GameObject& go = ctx.world.CreateGameObject(n.name, parent, n.parts.size());
    // Listed before anything else is set, so that a later error finds the object in `built`.
    ctx.built.push_back(&go);
    // Set before components are created, so their fields look up objects inside this template. The
    // caller saves the outer scope and restores it.
    if (n.templateRoot) ctx.scopeRoot = &go;
    if (n.tag) go.tag = *n.tag;
    if (n.layer) go.layer = *n.layer;
    if (n.active) go.SetActive(*n.active);
    Transform& t = go.transform();
    if (n.position) t.SetLocalPosition(*n.position);
    if (n.rotation) t.SetLocalRotation(*n.rotation);
    if (n.scale) t.SetLocalScale(*n.scale);
    return go;
}

// The value is read from JSON again for each copy, because a reader may resolve it against the
// objects of that copy. What a plan saves is finding the field by name.
void Apply(BuildContext& ctx, Component& c, const BuildPlan::Write& w) {
    if (w.field) w.field->read(c, *w.value, ctx);
    else c.SetEnabled(w.enabled);
}

// Checked once the list is complete, so the order of the components does not matter.
void CheckNeeds(BuildContext& ctx, const GameObject& go, std::span<const BuildPlan::Part> parts) {
    for (const BuildPlan::Part& p : parts)
        for (const NeedInfo& need : p.info->needs) {
            if (need.present(go)) continue;
            // Entered only for the failure, so the message points at the component that has the
            // need.
            LoadContext::Scope si(ctx, p.index);
            ctx.Fail(p.info->name + " needs a " + need.name + " on the same object");
        }
}

// Builds one object and its children from JSON; with `plan`, what it reads is kept there, so
// the next copy of the template can be built from the plan alone.
GameObject& BuildNode(BuildContext& ctx, const nlohmann::json& rawNode, Transform* parent, bool templateRoot,
                      BuildPlan::Node* plan = nullptr) {
    // Comes first, so that the recursion is bounded before any other work is done.
    const Nesting nesting(ctx);
    BuildPlan::Node scratch;
    // Without a plan the same code fills a local node. It must last until the function returns,
    // since `node` may point at the merged JSON it owns.
    BuildPlan::Node& n = plan ? *plan : scratch;
    const nlohmann::json* node = &rawNode;
    // Lives to the end of the function, so the template's name is still on the chain while its
    // children are built.
    std::optional<Expansion> expansion;
    if (!rawNode.is_object()) ctx.Fail("expected an object");
    if (auto it = rawNode.find("template"); it != rawNode.end()) {
        if (!it->is_string()) ctx.Fail("template: expected a template name");
        // Catches templates that place each other. A cycle of bases is a separate case, caught by
        // GetTemplate.
        expansion.emplace(ctx, it->get<std::string>());
        Template t = ctx.assets.GetTemplate(it->get<std::string>());
        // The other keys of the placing object are overrides: its "name" or "position" wins over
        // the template's, while components and children are merged entry by entry. Merging needs a
        // copy, as the source document must stay as it is.
        nlohmann::json over = rawNode;
        over.erase("template");
        n.expanded = std::make_unique<nlohmann::json>(Assets::Merge(t.data()->node, over));
        node = n.expanded.get();
        templateRoot = true;
        ctx.templateLabel = "template:" + it->get<std::string>();
    }
    // True for a placed template and for the root given to Instantiate. Plain children get false
    // and share the scope around them.
    n.templateRoot = templateRoot;
    std::optional<LoadContext::Scope> inTemplate;
    if (!ctx.templateLabel.empty()) {
        n.label = std::exchange(ctx.templateLabel, {});
        inTemplate.emplace(ctx, n.label);
    }
    // Runs on the merged node, so keys from the template are checked along with the overrides. A
    // misspelled key fails here, before the object is made.
    for (auto it = node->begin(); it != node->end(); ++it) {
        bool known = false;
        for (std::string_view k : kObjectKeys) known = known || it.key() == k;
        if (!known) {
            LoadContext::Scope s(ctx, it.key());
            ctx.Fail("unknown key");
        }
    }
    if (auto it = node->find("name"); it != node->end()) {
        LoadContext::Scope s(ctx, "name");
        FieldCodec<std::string>::Read(*it, n.name, ctx);
    }
    // Fills the optional only when the key is present, inside a scope that puts the key in the
    // error path. An absent key leaves it empty.
    auto read = [&](const char* key, auto& into, auto decode) {
        if (auto it = node->find(key); it != node->end()) {
            LoadContext::Scope s(ctx, key);
            into.emplace();
            decode(*it, *into);
        }
    };
    // Picks the codec from the type of the variable, so one lambda serves the string, integer,
    // boolean and float fields.
    auto plain = [&](const nlohmann::json& j, auto& v) { FieldCodec<std::decay_t<decltype(v)>>::Read(j, v, ctx); };
    read("tag", n.tag, plain);
    read("layer", n.layer, plain);
    read("active", n.active, plain);
    read("position", n.position, [&](const nlohmann::json& j, Vector3& v) { v = ReadVec(j, ctx); });
    read("rotation", n.rotation, plain);
    read("scale", n.scale, [&](const nlohmann::json& j, Vector3& v) { v = ReadVec(j, ctx); });
    // Saved before MakeObject, which replaces the scope when this is a template root.
    GameObject* outerScope = ctx.scopeRoot;
    GameObject& go = MakeObject(ctx, n, parent);
    if (auto it = node->find("components"); it != node->end()) {
        n.hasComponents = true;
        LoadContext::Scope s(ctx, "components");
        if (!it->is_array()) ctx.Fail("expected a list");
        n.parts.reserve(it->size());
        for (size_t i = 0; i < it->size(); ++i) {
            BuildPlan::Part& p = n.parts.emplace_back();
            p.index = std::to_string(i);
            LoadContext::Scope si(ctx, p.index);
            const nlohmann::json& cj = (*it)[i];
            if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
                ctx.Fail("a component needs a \"type\"");
            const std::string& type = cj["type"].get_ref<const std::string&>();
            p.info = ctx.world.registry().Find(type);
            if (!p.info || !p.info->create) ctx.Fail("unknown component type '" + type + "'");
            // The component exists before its fields are read, since each reader writes straight
            // into it.
            Component& c = p.info->create(go);
            // nlohmann::json keeps object keys sorted, so fields are applied in alphabetical order
            // and not in that of the file: "damage", then "enabled", then "speed". A plan records
            // the same order.
            for (auto f = cj.begin(); f != cj.end(); ++f) {
                if (f.key() == "type" || f.key() == "comment") continue;
                LoadContext::Scope sf(ctx, f.key());
                BuildPlan::Write w{.key = f.key(), .value = &f.value()};
                if (f.key() == "enabled") FieldCodec<bool>::Read(f.value(), w.enabled, ctx);
                else if (!(w.field = p.info->FindField(f.key()))) ctx.Fail("unknown field of " + type);
                Apply(ctx, c, w);
                // Moved only after Apply has used it. The parts themselves are kept even without a
                // plan, because CheckNeeds reads them.
                if (plan) p.writes.push_back(std::move(w));
            }
        }
        CheckNeeds(ctx, go, n.parts);
    }
    if (auto it = node->find("children"); it != node->end()) {
        n.hasChildren = true;
        LoadContext::Scope s(ctx, "children");
        if (!it->is_array()) ctx.Fail("expected a list");
        for (size_t i = 0; i < it->size(); ++i) {
            std::string index = std::to_string(i);
            LoadContext::Scope si(ctx, index);
            BuildPlan::Node* child = nullptr;
            if (plan) {
                // The pointer holds until the next emplace_back, which may move the list; the
                // child is completely built before that.
                child = &n.children.emplace_back();
                child->index = std::move(index);
            }
            BuildNode(ctx, (*it)[i], &go.transform(), false, child);
        }
    }
    // Siblings built next resolve their paths against the surrounding scope again. After an error
    // this line is skipped, and Reuse clears the scope instead.
    ctx.scopeRoot = outerScope;
    return go;
}

// The same object as BuildNode makes from the JSON the plan was compiled from, in the same order.
GameObject& BuildFromPlan(BuildContext& ctx, const BuildPlan::Node& n, Transform* parent) {
    // There are no checks for nesting, cycles or unknown keys here: a plan is kept only after a
    // full BuildNode run that passed them.
    std::optional<LoadContext::Scope> inTemplate;
    if (!n.label.empty()) inTemplate.emplace(ctx, n.label);
    GameObject* outerScope = ctx.scopeRoot;
    GameObject& go = MakeObject(ctx, n, parent);
    if (n.hasComponents) {
        LoadContext::Scope s(ctx, "components");
        for (const BuildPlan::Part& p : n.parts) {
            LoadContext::Scope si(ctx, p.index);
            Component& c = p.info->create(go);
            for (const BuildPlan::Write& w : p.writes) {
                LoadContext::Scope sf(ctx, w.key);
                Apply(ctx, c, w);
            }
        }
        CheckNeeds(ctx, go, n.parts);
    }
    if (n.hasChildren) {
        LoadContext::Scope s(ctx, "children");
        for (const BuildPlan::Node& child : n.children) {
            LoadContext::Scope si(ctx, child.index);
            BuildFromPlan(ctx, child, &go.transform());
        }
    }
    ctx.scopeRoot = outerScope;
    return go;
}

// `built` holds children too, but only live objects without a parent are handed to Destroy here.
// EndBuild then gets the whole list with false.
void Vanish(BuildContext& ctx) {
    for (GameObject* go : ctx.built)
        if (go->IsAlive() && !go->transform().parent()) ctx.world.Destroy(*go);
}

// Builds with callbacks held back; on any error the half-built objects vanish unseen. `ready`
// runs once everything stands, before anything wakes.
template <class F, class Ready = void (*)()>
void BuildAll(
    BuildContext& ctx, F&& build, Ready&& ready = [] {}) {
    ctx.world.BeginBuild();
    try {
        // The order matters: first all objects, then the deferred steps that connect them, then
        // `ready`, which sees the finished result. An exception from any of the three takes the
        // same way out.
        build();
        for (size_t i = 0; i < ctx.deferred.size(); ++i) ctx.deferred[i]();
        ready();
    } catch (...) {
        Vanish(ctx);
        ctx.world.EndBuild(ctx.built, false);
        throw;
    }
    ctx.world.EndBuild(ctx.built, true);
}

// The data files of the classes a template carries (itself, its children and the templates it
// places), read and checked; classes the registry does not know are skipped. `seen` holds the
// templates walked already, these included.
using Names = std::set<std::string, std::less<>>;

// Follows the same "template", "components" and "children" keys as the builder but makes no
// objects. Malformed parts are passed over, because reporting them is the builder's job.
void CheckData(World& world, Assets& assets, const Names& passed, Names& seen, const nlohmann::json& node,
               int depth = 0) {
    // Too great a depth ends the walk without an error, so this recursion is bounded as well.
    if (!node.is_object() || depth > kMaxNesting) return;
    if (auto it = node.find("template"); it != node.end() && it->is_string()) {
        const std::string& name = it->get_ref<const std::string&>();
        // The name goes into `seen` before its node is walked, so a template reached twice, or
        // through itself, is walked once.
        if (!passed.contains(name) && seen.insert(name).second)
            CheckData(world, assets, passed, seen, assets.GetTemplate(name).data()->node, depth + 1);
    }
    if (auto it = node.find("components"); it != node.end() && it->is_array())
        for (const auto& c : *it) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) continue;
            if (const TypeInfo* info = world.registry().Find(c["type"].get<std::string>()))
                for (const DataCheck& check : info->dataChecks) check(c);
        }
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (const auto& child : *it) CheckData(world, assets, passed, seen, child, depth + 1);
}

// What the classes of a scene read, its own objects' and those of the templates its fields name
// and which are made later (a boss by its director), is checked now; each template once per
// assets folder while it passes.
std::string ReadFile(const std::filesystem::path& p);

// One object of a scene, its own or an included file's, and its path under /objects.
struct SceneObject {
    // Points into the scene's own document or one kept in `files`; both must outlive the build.
    const nlohmann::json* node;
    std::string at;
};

// The scene's objects with every {"include": NAME} replaced, in place, by the objects of scene
// file NAME (which may include others), and every {"placements": LIST} by an object per template
// of the registered list; `files` keeps the documents. An included object's path runs through its
// include: /objects/5/objects/3; a placed one's through its list: /objects/5/placements/3.
void ExpandIncludes(Assets& assets, const Registry& registry, const std::string& file, const nlohmann::json& objects,
                    const std::string& prefix, std::vector<std::string>& chain, std::deque<nlohmann::json>& files,
                    std::vector<SceneObject>& out) {
    // Only the text of the path grows on the way down: object 3 of the file included by object 5
    // gets "5/objects/3".
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const nlohmann::json& node = objects[i];
        const std::string at = prefix + std::to_string(i);
        if (auto list = node.is_object() ? node.find("placements") : node.end(); list != node.end()) {
            const std::string where = file + ": /objects/" + at + "/placements: ";
            if (!list->is_string()) throw DataError(where + "placements name a registered list");
            if (node.size() != 1) throw DataError(where + "placements have no other fields");
            const std::vector<std::string>* names = registry.Placements(list->get_ref<const std::string&>());
            if (!names) throw DataError(where + "no registered list '" + list->get<std::string>() + "'");
            for (std::size_t k = 0; k < names->size(); ++k) {
                // A deque, unlike a vector, leaves its elements in place when it grows at the end,
                // so the node pointers already in `out` stay valid. The two pairs form an object
                // that places the template under its own name.
                files.push_back({{"name", (*names)[k]}, {"template", (*names)[k]}});
                out.push_back({&files.back(), at + "/placements/" + std::to_string(k)});
            }
            continue;
        }
        auto it = node.is_object() ? node.find("include") : node.end();
        // An entry that is not an object goes through as well; BuildNode then rejects it with its
        // path.
        if (it == node.end()) {
            out.push_back({&node, at});
            continue;
        }
        const std::string where = file + ": /objects/" + at + "/include: ";
        if (!it->is_string()) throw DataError(where + "an include names a scene file");
        if (node.size() != 1) throw DataError(where + "an include has no other fields");
        const std::string name = it->get<std::string>();
        // The chain starts with the scene itself, so a file that leads back to the scene is caught
        // too.
        if (std::find(chain.begin(), chain.end(), name) != chain.end()) {
            std::string loop;
            for (const std::string& c : chain) loop += c + " > ";
            throw DataError(where + "'" + name + "' includes itself (" + loop + name + ")");
        }
        // The scene counts as the first entry, so 32 includes inside one another pass and the next
        // one fails.
        if (chain.size() > std::size_t(kMaxNesting)) throw DataError(where + "includes nest too deep");
        if (!assets.HasScene(name)) throw DataError(where + "no scene file '" + name + "'");
        const std::filesystem::path p = assets.ScenePath(name);
        files.push_back(Assets::Parse(ReadFile(p), p.string()));
        const nlohmann::json& doc = files.back();
        if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
            throw DataError(p.string() + ": a scene needs an \"objects\" list");
        // On the chain only while its own objects are expanded, so the same file may be included
        // twice side by side.
        chain.push_back(name);
        // `file` remains the outermost scene: messages name that file and give the way through the
        // includes in the path.
        ExpandIncludes(assets, registry, file, doc["objects"], at + "/objects/", chain, files, out);
        chain.pop_back();
    }
}

// Checks the scene's own objects first, then the templates its fields named, then those that data
// files named. `passed` belongs to the Assets object, so a template that passed is not checked
// again by a later scene.
void CheckSceneData(World& world, Assets& assets, Names& passed, const std::string& file,
                    const std::vector<SceneObject>& objects, const std::vector<BuildContext::Named>& named) {
    for (const SceneObject& o : objects) {
        // A fresh set for each object, merged into `passed` only after its whole walk succeeded.
        // After a failure none of these names count as checked, and the next load tries them
        // again.
        Names seen;
        try {
            CheckData(world, assets, passed, seen, *o.node);
        } catch (const std::exception& e) {
            throw DataError(file + ": /objects/" + o.at + ": " + e.what());
        }
        passed.merge(seen);
    }
    auto check = [&](const Template& t, const std::string& where) {
        if (passed.contains(t.name())) return;
        // Starts with the template's own name, so that placing itself somewhere below does not
        // walk it a second time.
        Names seen = {t.name()};
        try {
            CheckData(world, assets, passed, seen, t.data()->node);
        } catch (const std::exception& e) {
            throw DataError(where + ": template '" + t.name() + "': " + e.what());
        }
        passed.merge(seen);
    };
    for (const auto& [t, where] : named) check(t, where);
    // The checks above may have read data files that name templates of their own.
    for (std::size_t i = 0; i < assets.namedByData().size(); ++i) {
        // Copied, because the check may read more data files and lengthen the list while this
        // entry is in use. The loop reads the size again each time, so added entries get their
        // turn.
        const Assets::NamedByData n = assets.namedByData()[i];
        check(n.t, n.where);
    }
}

// Binary mode hands the bytes on without newline translation. An empty file gives an empty string,
// which Parse then rejects.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) throw DataError(p.string() + ": cannot open the file");
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

Assets::Assets(std::filesystem::path root) : root_(std::move(root)) {}

nlohmann::json Assets::Parse(std::string_view text, const std::string& file) {
    try {
        // The arguments after the text mean no callback, throw on errors, and allow comments in
        // the JSON.
        return nlohmann::json::parse(text, nullptr, true, true);
    } catch (const nlohmann::json::exception& e) {  // a syntax error, or a number past a double
        throw DataError(file + ": " + e.what());
    }
}

nlohmann::json Assets::ReadJson(const std::filesystem::path& relative) {
    std::filesystem::path p = root_ / relative;
    return Parse(ReadFile(p), p.string());
}

// Lays `over` on top of `base` key by key: {"name": "Orc", "layer": 2} with {"layer": 3} over it
// keeps the name and gets layer 3. If either side is not an object, `over` replaces it whole.
// "base" is dropped from both, so a merged node no longer refers to one.
nlohmann::json Assets::Merge(const nlohmann::json& base, const nlohmann::json& over) {
    if (!base.is_object() || !over.is_object()) return over;
    nlohmann::json out = base;
    out.erase("base");
    for (auto it = over.begin(); it != over.end(); ++it) {
        const std::string& key = it.key();
        if (key == "base") continue;
        // Two lists are merged by entry; if either side is not an array, the new value replaces
        // the old one like any other key.
        if ((key == "components" || key == "children") && out.contains(key) && out[key].is_array() && it->is_array()) {
            const char* id = key == "components" ? "type" : "name";
            nlohmann::json& list = out[key];
            for (const auto& item : *it) {
                bool merged = false;
                if (item.is_object() && item.contains(id))
                    for (auto& existing : list)
                        if (existing.is_object() && existing.value(id, nlohmann::json()) == item[id]) {
                            // The first entry with the same id takes the change. A component is
                            // merged one level deep, so an object or list in a field is replaced
                            // whole; a child goes through Merge again, with its own components and
                            // children.
                            existing = key == "components" ? [&] {
                                nlohmann::json m = existing;
                                for (auto f = item.begin(); f != item.end(); ++f) m[f.key()] = f.value();
                                return m;
                            }()
                                                           : Merge(existing, item);
                            merged = true;
                            break;
                        }
                // An entry without a match is added at the end, so an override list can change or
                // add entries but takes none away.
                if (!merged) list.push_back(item);
            }
            continue;
        }
        out[key] = *it;
    }
    return out;
}

// A template is loaded once and later calls share its data. `loading_` holds the names whose bases
// are being resolved further up in this recursion, which is how a template that is its own base,
// directly or through others, is found.
Template Assets::GetTemplate(std::string_view name) {
    if (auto it = templates_.find(name); it != templates_.end()) return Template(std::string(name), it->second);
    for (const auto& l : loading_)
        if (l == name) throw DataError("template '" + std::string(name) + "' is its own base");
    if (name.empty() || name.find("..") != std::string_view::npos)
        throw DataError("bad template name '" + std::string(name) + "'");
    std::filesystem::path rel = std::filesystem::path("templates") / (std::string(name) + ".json");
    std::filesystem::path full = root_ / rel;
    nlohmann::json node;
    // A template's own file comes first. The data folders are read only when a name has no such
    // file.
    if (std::filesystem::exists(full)) {
        node = ReadJson(rel);
        if (!node.is_object()) throw DataError(full.string() + ": a template is one object");
    } else if (auto c = carried().find(name); c != carried().end()) {
        node = c->second.node;
        full = c->second.file;
    } else {
        throw DataError(full.string() + ": no such template");
    }
    loading_.emplace_back(name);
    // Takes the name off again on an exception too, or a later attempt at the same template would
    // look like a cycle.
    struct Pop {
        std::vector<std::string>& v;
        ~Pop() { v.pop_back(); }
    } pop{loading_};
    if (auto b = node.find("base"); b != node.end()) {
        if (!b->is_string()) throw DataError(full.string() + ": /base: expected a template name");
        // The base comes back already merged with its own base, so one merge per level covers the
        // whole chain.
        Template base = GetTemplate(b->get<std::string>());
        node = Merge(base.data()->node, node);
    }
    auto data = std::make_shared<TemplateData>();
    data->file = full.string();
    data->node = std::move(node);
    // A plain pointer back, which InstantiateImpl uses to resolve templates named inside this one.
    // The Assets object must therefore outlive the templates it gave out, and stay at its address.
    data->assets = this;
    // Stored only when complete: a load that fails leaves no entry, and the next call reads the
    // file again.
    templates_.emplace(std::string(name), data);
    return Template(std::string(name), data);
}

// Collects the templates that data files carry in a "templates" section, from the folders the
// index file lists. The result is kept after one successful scan; an error leaves nothing stored,
// so the next call scans again.
const Assets::CarriedTemplates& Assets::carried() {
    if (carried_) return *carried_;
    CarriedTemplates found;
    const std::filesystem::path index = root_ / kTemplateSections;
    // Without an index file the result is an empty map, and that is kept too.
    if (std::filesystem::exists(index)) {
        const nlohmann::json doc = ReadJson(kTemplateSections);
        auto folders = doc.is_object() ? doc.find("folders") : doc.end();
        if (folders == doc.end() || !folders->is_array())
            throw DataError(index.string() + ": /folders: expected a list of data folders");
        for (const nlohmann::json& folder : *folders) {
            if (!folder.is_string() || folder.get_ref<const std::string&>().find("..") != std::string::npos)
                throw DataError(index.string() + ": /folders: expected folder names");
            const std::filesystem::path dir = root_ / folder.get<std::string>();
            if (!std::filesystem::is_directory(dir))
                throw DataError(index.string() + ": no data folder " + dir.string());
            std::vector<std::filesystem::path> files;
            for (const auto& entry : std::filesystem::directory_iterator(dir))
                if (entry.path().extension() == ".json") files.push_back(entry.path());
            std::sort(files.begin(), files.end());  // the same error on every machine
            for (const std::filesystem::path& p : files) {
                const nlohmann::json data = Parse(ReadFile(p), p.string());
                auto section = data.is_object() ? data.find("templates") : data.end();
                if (section == data.end()) continue;
                if (!section->is_object())
                    throw DataError(p.string() + ": /templates: expected an object of templates");
                for (auto t = section->begin(); t != section->end(); ++t) {
                    const std::string where = p.string() + ": /templates/" + t.key();
                    if (!t->is_object()) throw DataError(where + ": a template is one object");
                    if (t.key().empty() || t.key().find("..") != std::string::npos)
                        throw DataError(where + ": bad template name");
                    // A name may be defined in one place only, either a template file or a single
                    // section. Otherwise which definition wins would depend on the order of
                    // lookup.
                    const std::filesystem::path own = root_ / "templates" / (t.key() + ".json");
                    if (std::filesystem::exists(own))
                        throw DataError(where + ": template '" + t.key() + "' is also " + own.string());
                    if (auto twice = found.find(t.key()); twice != found.end())
                        throw DataError(where + ": template '" + t.key() + "' is also in " + twice->second.file);
                    // `where` includes the path inside the file, so later errors about this
                    // template lead to its section.
                    found.emplace(t.key(), CarriedTemplate{where, *t});
                }
            }
        }
    }
    carried_ = std::move(found);
    return *carried_;
}

// A scene in the overlay folder hides the one of the same name under root. The path returned need
// not exist; HasScene checks that.
std::filesystem::path Assets::ScenePath(std::string_view name) const {
    std::string file = std::string(name) + ".json";
    if (!sceneOverlay_.empty() && std::filesystem::exists(sceneOverlay_ / file)) return sceneOverlay_ / file;
    return root_ / "scenes" / file;
}

bool Assets::HasScene(std::string_view name) const {
    // Scene names are plain file names. Unlike template names they may not contain a slash.
    if (name.empty() || name.find('/') != std::string_view::npos || name.find("..") != std::string_view::npos)
        return false;
    return std::filesystem::exists(ScenePath(name));
}

std::vector<GameObject*> Assets::BuildScene(World& world, std::string_view name,
                                            const std::function<void(std::span<GameObject* const>)>& beforeWake) {
    if (!HasScene(name)) throw DataError(ScenePath(name).string() + ": no such scene");
    std::filesystem::path p = ScenePath(name);
    nlohmann::json doc = Parse(ReadFile(p), p.string());
    BuildContext ctx(world, *this, p.string());
    std::vector<BuildContext::Named> named;
    // From here on ResolveTemplate records each template that a field names, for the check before
    // the scene wakes.
    ctx.named = &named;
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
        throw DataError(p.string() + ": a scene needs an \"objects\" list");
    // These entries point into `doc` and `included`, so both must stay in this function until
    // BuildAll is done.
    std::vector<SceneObject> objects;
    std::deque<nlohmann::json> included;
    std::vector<std::string> chain{std::string(name)};
    // Expanded before the build begins, so a bad include fails before any object is made.
    ExpandIncludes(*this, world.registry(), p.string(), doc["objects"], "", chain, included, objects);
    BuildAll(
        ctx,
        [&] {
            LoadContext::Scope s(ctx, "objects");
            for (const SceneObject& o : objects) {
                LoadContext::Scope si(ctx, o.at);
                // A root is listed once it is complete with its children. A path lookup made while
                // fields are read sees only earlier roots; one made in a deferred step sees them
                // all.
                ctx.roots.push_back(&BuildNode(ctx, *o.node, nullptr, false));
            }
        },
        [&] {
            // Runs inside BuildAll, so an error in a data file undoes the scene like any build
            // error. The caller's hook comes last and sees the roots before EndBuild.
            CheckSceneData(world, *this, dataChecked_, p.string(), objects, named);
            if (beforeWake) beforeWake(ctx.roots);
        });
    return ctx.roots;
}

namespace {
// The template's plan, compiled at its first copy in this world; null while it cannot be used.
const BuildPlan* PlanFor(const TemplateData& d, World& world) {
    const BuildPlan* p = d.plan.get();
    // The address of the node ties a plan to this very data. A change of registry or of its
    // version makes the type and field pointers in the plan unusable, and the template is then
    // compiled again.
    if (!p || p->source != &d.node || p->registry != &world.registry() ||
        p->registryVersion != world.registry().version())
        return nullptr;
    return p;
}

// With a usable plan the copy is replayed from it; otherwise it is built from JSON and a plan may
// be compiled on the way. `pos` and `rot` may be null, which keeps the placement from the
// template.
GameObject& InstantiateImpl(const Template& t, Transform* parent, const Vector3* pos, const float* rot,
                            bool compile = true) {
    if (!t) throw MissingObject("Instantiate of an empty template");
    const TemplateData& d = *t.data();
    World& world = World::Current();
    const BuildPlan* plan = PlanFor(d, world);
    // Taking the spare leaves the plan without one, so a copy of the same template made during
    // this build gets a context of its own.
    std::unique_ptr<LoadContext> held = plan ? std::move(plan->spare) : nullptr;
    if (held && &static_cast<BuildContext&>(*held).world == &world) static_cast<BuildContext&>(*held).Reuse(d.file);
    else held = std::make_unique<BuildContext>(world, *d.assets, d.file);
    BuildContext& ctx = static_cast<BuildContext&>(*held);
    // Back to the template's plan when done, whichever plan it holds by then.
    struct GiveBack {
        // The destructor also runs when the build throws; Reuse clears whatever state that leaves.
        // If a nested copy has already given its context back, this one is simply freed.
        const TemplateData& d;
        std::unique_ptr<LoadContext>& held;
        ~GiveBack() {
            if (const BuildPlan* p = d.plan.get(); p && !p->spare) p->spare = std::move(held);
        }
    } giveBack{d, held};
    std::unique_ptr<BuildPlan> compiled;
    // Skipped for InstantiateWith, whose merged data serves a single copy, so a plan for it would
    // never be used again.
    if (!plan && compile) {
        compiled = std::make_unique<BuildPlan>();
        compiled->source = &d.node;
        compiled->registry = &world.registry();
        compiled->registryVersion = world.registry().version();
    }
    GameObject* root = nullptr;
    BuildAll(ctx, [&] {
        if (plan) {
            root = &BuildFromPlan(ctx, plan->root, parent);
        } else {
            // Puts the template itself on the chain, so that placing itself somewhere inside is
            // caught at the first repeat.
            const Expansion expansion(ctx, t.name());
            root = &BuildNode(ctx, d.node, parent, true, compiled ? &compiled->root : nullptr);
        }
        // Applied over the template's own placement while the build is still open, so deferred
        // steps already find the object where the caller wants it.
        if (pos) root->transform().SetPosition(*pos);
        if (rot) root->transform().SetRotation(*rot);
    });
    // Reached only when the whole build succeeded, so a half-filled plan is never kept.
    if (compiled) d.plan.Keep(std::move(compiled));
    return *root;
}
}  // namespace

GameObject& Instantiate(const Template& t, Vector3 position, float rotation, Transform* parent) {
    return InstantiateImpl(t, parent, &position, &rotation);
}

GameObject& Instantiate(const Template& t, Transform* parent) { return InstantiateImpl(t, parent, nullptr, nullptr); }

GameObject& InstantiateWith(const Template& t, const nlohmann::json& overrides, Transform* parent) {
    // Needed here as well, because t.data() is dereferenced before InstantiateImpl makes the same
    // check.
    if (!t) throw MissingObject("Instantiate of an empty template");
    const TemplateData& d = *t.data();
    // The overrides go into a separate copy of the data, which leaves the cached template and its
    // plan untouched.
    auto merged = std::make_shared<TemplateData>(TemplateData{d.file, Assets::Merge(d.node, overrides), d.assets});
    return InstantiateImpl(Template(t.name(), std::move(merged)), parent, nullptr, nullptr, false);
}

// The first source that applies wins: the environment variable, the installed data, the folder set
// at build time, and last "assets" relative to the working directory.
std::filesystem::path DefaultAssetsDir() {
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("LANEWING_ASSETS"); env && *env) return env;
    if (auto installed = InstalledData("assets")) return *installed;
#ifdef LANEWING_DEFAULT_ASSETS
    return LANEWING_DEFAULT_ASSETS;
#else
    return "assets";
#endif
}

}  // namespace engine
