#include "engine/core/World.h"
#include "engine/core/internal/WorldHooks.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace engine {

namespace detail {
thread_local constinit World* currentWorld = nullptr;
void ThrowNoWorld() { throw std::logic_error("no engine is running"); }
bool IsLive(std::uint32_t slot, std::uint32_t gen) {
    World* w = currentWorld;
    return w && w->IsLive(slot, gen);
}
double CurrentGameTime() { return World::Current().clock().time; }
}  // namespace detail

void AsyncSignal::MarkReady() {
    ready = true;
    if (World* w = World::CurrentOrNull()) readyOrder = detail::WorldHooks::NextOrder(*w);
}

namespace {
// Destroy calls a frame may make before their lists first grow: a battle's busiest frames stay
// well below, so its frames never allocate for them.
constexpr std::size_t kDestroyRoom = 1024;
}  // namespace

World::World() : previous_(detail::currentWorld) {
    detail::currentWorld = this;
    for (DestroyBatch* batch : {&pending_, &flushing_}) {
        batch->calls.reserve(kDestroyRoom);
        batch->wasLive.reserve(kDestroyRoom);
    }
    thinned_.reserve(kDestroyRoom);
    dying_.reserve(kDestroyRoom);
}

World::~World() {
    if (detail::currentWorld == this) detail::currentWorld = previous_;
}

void World::MakeCurrent() { detail::currentWorld = this; }

void World::Register(Object& o) {
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = std::uint32_t(gens_.size());
        gens_.push_back(1);
    }
    o.slot_ = slot;
    o.gen_ = gens_[slot];
}

void World::Retire(Object& o) {
    o.destroyed_ = true;
    ++gens_[o.slot_];
    freeSlots_.push_back(o.slot_);
}

GameObject& World::CreateGameObject(std::string name, Transform* parent, std::size_t components) {
    ComponentStore::Ptr<GameObject> go = store_.Make<GameObject>();
    GameObject& ref = *go;
    // The room pushing them one by one would leave: a pooled copy may take behaviours later.
    ref.components_.reserve(std::bit_ceil(components + 1));
    Register(ref);
    ref.name = std::move(name);
    ref.created_ = ++objectsMade_;
    objects_.push_back(std::move(go));
    ++liveObjects_;
    ref.transform_.Bind(transforms_);
    Attach(ref, ComponentPtr(&ref.transform_, ComponentStore::Deleter{}), ClassOf<Transform>());
    if (parent) {
        parent->AddChild(ref.transform_);
        ref.activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
    }
    return ref;
}

void World::Attach(GameObject& go, ComponentPtr c, const ComponentClass& kind) {
    if (!go.IsAlive()) throw MissingObject("AddComponent on a destroyed object");
    Component& comp = *c;
    comp.owner_ = &go;
    comp.transform_ = &go.transform_;
    comp.type_ = &registry_.ForType(kind.id, kind.type);
    comp.behaviour_ = kind.behaviour;
    Register(comp);
    go.components_.push_back(std::move(c));
    ++go.componentsVersion_;
    if (go.activeInHierarchy_) Appeared(comp);
    if (kind.behaviour) {
        auto* b = static_cast<Behaviour*>(&comp);
        b->callbacks_ = kind.callbacks;
        b->startOrder_ = NextOrder();
        CountMember(*b, 1);
        if (!comp.type_->frameCalls) comp.type_->frameCalls = &kind;
        PushStart(*b);
    }
    if (building_ == 0) Refresh(comp);
}

void World::Refresh(Component& c) {
    if (!c.IsAlive()) return;
    GameObject& go = *c.owner_;
    if (go.activeInHierarchy_ && !c.awoken_) {
        c.awoken_ = true;
        Guard(&c, "Awake", [&] { c.Awake(); });
        if (!c.IsAlive()) return;
    }
    bool want = go.activeInHierarchy_ && c.enabled_ && c.awoken_ && go.IsAlive();
    if (want == c.live_) return;
    c.live_ = want;
    if (c.behaviour_ && c.started_) {
        if (want) Enlist(static_cast<Behaviour&>(c));
        else NoteIdle(c);
    }
    if (want && c.waiting_) {
        c.waiting_ = false;
        PushStart(static_cast<Behaviour&>(c));
    }
    if (want) {
        Guard(&c, "OnEnable", [&] { c.OnEnable(); });
    } else {
        Guard(&c, "OnDisable", [&] { c.OnDisable(); });
        if (!go.activeInHierarchy_ && c.behaviour_) StopRoutines(static_cast<Behaviour&>(c));
    }
}

void World::Propagate(GameObject& go, bool active) {
    if (go.activeInHierarchy_ == active) return;
    go.activeInHierarchy_ = active;
    if (go.IsAlive()) {
        if (TagList* list = go.tag.list_) active ? TagIndex::Add(*list, go) : TagIndex::Remove(*list, go);
        if (active && !absent_.empty())
            for (const auto& c : go.components_)
                if (c->IsAlive()) Appeared(*c);
    }
    if (building_ == 0)
        for (std::size_t i = 0; i < go.components_.size(); ++i) Refresh(*go.components_[i]);
    const auto& kids = go.transform_.children_;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        GameObject& child = kids[i]->gameObject();
        if (child.activeSelf_) Propagate(child, go.activeInHierarchy_);
    }
}

void World::SetActive(GameObject& go, bool active) {
    if (!go.IsAlive() || go.activeSelf_ == active) return;
    go.activeSelf_ = active;
    Transform* p = go.transform_.parent_;
    bool parentActive = !p || p->gameObject().activeInHierarchy_;
    Propagate(go, active && parentActive);
}

void World::SetEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    if (building_ == 0) Refresh(c);
}

void World::OnParentChanged(GameObject& go) {
    Transform* p = go.transform_.parent_;
    bool parentActive = !p || p->gameObject().activeInHierarchy_;
    Propagate(go, go.activeSelf_ && parentActive);
}

void World::Retag(GameObject& go, std::string_view tag) {
    TagList* list = tags_.Intern(tag);
    const bool listed = go.IsAlive() && go.activeInHierarchy_;
    if (TagList* old = go.tag.list_; old && go.IsAlive()) {
        --old->members;
        if (listed) TagIndex::Remove(*old, go);
    }
    go.tag.list_ = list;
    if (!list || !go.IsAlive()) return;
    // Room for every member at once, so that activating a pool's copies never allocates.
    if (++list->members > list->live.capacity()) list->live.reserve(2 * list->members);
    if (listed) TagIndex::Add(*list, go);
}

bool World::IsAbsent(TypeId asked) const {
    for (const AbsentClass& a : absent_)
        if (a.asked == asked) return true;
    return false;
}

void World::NoteAbsent(TypeId asked, bool (*is)(Component&)) {
    absent_.push_back({asked, is});
    ++absentVersion_;
}

// A component that a lookup by class may find now: the classes it answers are no longer absent.
// Whether its class answers any is kept on the class until the list changes.
void World::Appeared(Component& c) {
    if (absent_.empty()) return;
    const TypeInfo& type = *c.type_;
    if (type.absentSeen != absentVersion_) {
        type.answersAbsent = std::any_of(absent_.begin(), absent_.end(), [&](const AbsentClass& a) { return a.is(c); });
        type.absentSeen = absentVersion_;
    }
    if (!type.answersAbsent) return;
    std::erase_if(absent_, [&](const AbsentClass& a) { return a.is(c); });
    ++absentVersion_;
}

int World::RootIndexOf(const GameObject& go) const {
    int i = 0;
    for (const auto& o : objects_) {
        if (!o || !o->IsAlive() || o->transform_.parent_) continue;
        if (o.get() == &go) return i;
        ++i;
    }
    return -1;
}

void World::EndBuild(const std::vector<GameObject*>& built, bool wake) {
    if (building_ > 0) --building_;
    if (!wake || building_ > 0) return;
    for (GameObject* go : built)
        if (go->IsAlive())
            for (std::size_t i = 0; i < go->components_.size(); ++i) Refresh(*go->components_[i]);
}

void World::MarkDestroyed(GameObject& go, std::vector<Component*>& wasLive) {
    if (TagList* list = go.tag.list_) {
        --list->members;
        if (go.activeInHierarchy_) TagIndex::Remove(*list, go);
    }
    Retire(go);
    --liveObjects_;
    for (auto& c : go.components_) {
        if (!c->IsAlive()) continue;
        if (c->live_) wasLive.push_back(c.get());
        c->live_ = false;
        Retire(*c);
        NoteIdle(*c);
        CountMember(*c, -1);
    }
    for (Transform* ch : go.transform_.children_) MarkDestroyed(ch->gameObject(), wasLive);
}

void World::Destroy(GameObject& go) {
    if (!go.IsAlive()) return;
    ++destroyCount_;
    go.transform_.DetachFromParent();
    PendingDestroy p;
    p.object = &go;
    p.first = pending_.wasLive.size();
    MarkDestroyed(go, pending_.wasLive);
    p.last = pending_.wasLive.size();
    pending_.calls.push_back(p);
    needsCompact_ = true;
    objectsGone_ = true;
}

void World::Destroy(Component& c) {
    if (!c.IsAlive()) return;
    if (&c == &c.owner_->transform_) throw std::invalid_argument("a Transform cannot be removed");
    ++destroyCount_;
    PendingDestroy p;
    p.component = &c;
    p.first = pending_.wasLive.size();
    if (c.live_) pending_.wasLive.push_back(&c);
    p.last = pending_.wasLive.size();
    c.live_ = false;
    Retire(c);
    NoteIdle(c);
    CountMember(c, -1);
    pending_.calls.push_back(p);
    thinned_.push_back(c.owner_);
    needsCompact_ = true;
}

namespace {
void CollectAwoken(GameObject& go, std::vector<Component*>& out) {
    for (const auto& c : go.components()) out.push_back(c.get());
    for (Transform* ch : go.transform().children()) CollectAwoken(ch->gameObject(), out);
}
}  // namespace

// Callbacks may destroy more: those calls land in pending_ and run in the next pass.
void World::FlushDestroyed() {
    while (!pending_.calls.empty()) {
        flushing_.clear();
        std::swap(pending_, flushing_);
        for (const PendingDestroy& p : flushing_.calls) {
            for (std::size_t i = p.first; i < p.last; ++i) {
                Component* c = flushing_.wasLive[i];
                Guard(c, "OnDisable", [&] { c->OnDisable(); });
                if (c->behaviour_) StopRoutines(static_cast<Behaviour&>(*c));
            }
            dying_.clear();
            if (p.object) CollectAwoken(*p.object, dying_);
            else dying_.push_back(p.component);
            for (Component* c : dying_)
                if (c->awoken_) {
                    c->awoken_ = false;
                    Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
                }
        }
        for (const PendingDestroy& p : flushing_.calls)
            if (p.component) p.component->awoken_ = false;
    }
    flushing_.clear();
    dying_.clear();
    if (needsCompact_) Compact();
}

// A list holds its behaviours in the order they were added, so compaction sifts it only from the
// earliest one that went idle or was destroyed.
void World::NoteIdle(const Component& c) {
    if (!c.behaviour_) return;
    const auto& b = static_cast<const Behaviour&>(c);
    const std::uint8_t on[] = {kFixedUpdate, kUpdate, kLateUpdate};
    for (std::size_t k = 0; k < std::size(on); ++k)
        if (b.callbacks_ & on[k]) lists_[k].idleFrom = std::min(lists_[k].idleFrom, b.startOrder_);
    needsCompact_ = true;
}

// How many behaviours may join each list: a list that must grow makes room for all of them, so
// it does not reach new highs one by one deep into a run.
void World::CountMember(const Component& c, int change) {
    if (!c.behaviour_) return;
    const auto& b = static_cast<const Behaviour&>(c);
    const std::uint8_t on[] = {kFixedUpdate, kUpdate, kLateUpdate};
    for (std::size_t k = 0; k < std::size(on); ++k)
        if (b.callbacks_ & on[k]) lists_[k].members += std::size_t(change);
}

// The first entry of a list (in add order) added at or after `order`.
std::vector<FrameEntry>::iterator World::FirstFrom(std::vector<FrameEntry>& list, std::uint64_t order) {
    return std::partition_point(list.begin(), list.end(),
                                [order](const FrameEntry& e) { return e.behaviour->startOrder_ < order; });
}

// A behaviour that became live and started goes on its lists in add order. One that went idle
// earlier in the frame still has its entry. A pass walking the list runs it if it lies ahead.
void World::Enlist(Behaviour& b) {
    const ComponentClass& kind = *b.type_->frameCalls;
    const FrameCall calls[] = {kind.fixedUpdate, kind.update, kind.lateUpdate};
    for (std::size_t k = 0; k < std::size(lists_); ++k) {
        if (!calls[k]) continue;
        CallList& list = lists_[k];
        auto& v = list.entries;
        auto at = v.end();
        if (!v.empty() && v.back().behaviour->startOrder_ >= b.startOrder_) {
            at = FirstFrom(v, b.startOrder_);
            if (at->behaviour == &b) continue;
        }
        std::size_t index = std::size_t(at - v.begin());
        if (v.size() == v.capacity()) {
            v.reserve(std::max(2 * v.size(), list.members));
            at = v.begin() + std::ptrdiff_t(index);
        }
        v.insert(at, FrameEntry{&b, calls[k]});
        if (list.cursor && index <= *list.cursor) ++*list.cursor;
    }
}

void World::Compact() {
    needsCompact_ = false;
    auto dead = [](Behaviour* b) { return !b->IsAlive(); };
    starts_.erase(std::remove_if(starts_.begin(), starts_.end(), dead), starts_.end());
    for (CallList& list : lists_) {
        if (list.idleFrom == CallList::kNoneIdle || list.cursor) continue;
        auto& v = list.entries;
        // A destroyed behaviour is not live either.
        auto idle = [](const FrameEntry& e) { return !e.behaviour->live_; };
        v.erase(std::remove_if(FirstFrom(v, list.idleFrom), v.end(), idle), v.end());
        list.idleFrom = CallList::kNoneIdle;
    }
    std::make_heap(starts_.begin(), starts_.end(), StartsLater);
    // Only the objects that lost a component, and the object list only when an object went.
    for (GameObject* go : thinned_) {
        if (!go->IsAlive()) continue;
        auto& cs = go->components_;
        auto gone = std::remove_if(cs.begin(), cs.end(), [](const auto& c) { return !c->IsAlive(); });
        if (gone == cs.end()) continue;
        cs.erase(gone, cs.end());
        ++go->componentsVersion_;
    }
    thinned_.clear();
    if (!objectsGone_) return;
    objectsGone_ = false;
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const auto& go) { return !go->IsAlive(); }),
                   objects_.end());
}

void World::DestroyAll() { DestroyAllBut({}); }

void World::DestroyAllBut(std::span<GameObject* const> kept) {
    for (auto& go : objects_)
        if (go->IsAlive() && !go->transform_.parent_ && std::find(kept.begin(), kept.end(), go.get()) == kept.end())
            Destroy(*go);
    FlushDestroyed();
}

std::vector<GameObject*> World::RootObjects() const {
    std::vector<GameObject*> out;
    for (const auto& go : objects_)
        if (go->IsAlive() && !go->transform_.parent_) out.push_back(go.get());
    return out;
}

GameObject* World::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (const auto& go : objects_) {
        if (!go->IsAlive() || !go->activeInHierarchy_) continue;
        if (slash == std::string_view::npos) {
            if (go->name == path) return go.get();
            continue;
        }
        if (go->transform_.parent_ || go->name != head) continue;
        Transform* t = go->transform_.Find(path.substr(slash + 1));
        if (t && t->gameObject().activeInHierarchy_) return &t->gameObject();
    }
    return nullptr;
}

// The untagged have no list: only they need the scan.
GameObject* World::FindWithTag(std::string_view tag) const {
    if (tag.empty()) {
        for (const auto& go : objects_)
            if (go->IsAlive() && go->activeInHierarchy_ && go->tag.empty()) return go.get();
        return nullptr;
    }
    const auto live = ObjectsWithTag(tag);
    return live.empty() ? nullptr : live.front();
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) const {
    if (tag.empty()) {
        std::vector<GameObject*> out;
        for (const auto& go : objects_)
            if (go->IsAlive() && go->activeInHierarchy_ && go->tag.empty()) out.push_back(go.get());
        return out;
    }
    const auto live = ObjectsWithTag(tag);
    return {live.begin(), live.end()};
}

// The start passes see only the behaviours that may start: new ones, and waiting ones once they
// are live. They come in the order they were added; one made live behind the pass starts in the
// next pass, as it would if the pass walked every behaviour yet to start.
void World::PushStart(Behaviour& b) {
    starts_.push_back(&b);
    std::push_heap(starts_.begin(), starts_.end(), StartsLater);
}

void World::RunStarts() {
    std::uint64_t at = 0;
    while (!starts_.empty()) {
        std::pop_heap(starts_.begin(), starts_.end(), StartsLater);
        Behaviour* b = starts_.back();
        starts_.pop_back();
        if (!b->IsAlive()) continue;
        if (b->startOrder_ < at) {
            startsKeep_.push_back(b);
            continue;
        }
        at = b->startOrder_;
        if (!b->live_) {
            b->waiting_ = true;
            continue;
        }
        b->started_ = true;
        Enlist(*b);
        if (b->callbacks_ & kStart) Guard(b, "Start", [&] { b->Start(); });
    }
    for (Behaviour* b : startsKeep_) PushStart(*b);
    startsKeep_.clear();
}

// Behaviours added in a callback start in the next start pass, so they join the lists after this
// pass. Runs of one class go to one call of its class's loop.
void World::RunPass(CallList& list, const char* what) {
    std::size_t at = 0;
    struct Walk {
        CallList& list;
        std::size_t* outer;
        ~Walk() { list.cursor = outer; }
    } walk{list, std::exchange(list.cursor, &at)};
    while (at < list.entries.size()) list.entries[at].call(*this, list.entries, at, what);
}

void detail::CallbackFailed(World& world, const Component& c, const char* what, const char* message) {
    world.LogFailure(&c, what, message);
}

void World::RunFixedUpdates() { RunPass(lists_[0], "FixedUpdate"); }
void World::RunUpdates() { RunPass(lists_[1], "Update"); }
void World::RunLateUpdates() { RunPass(lists_[2], "LateUpdate"); }

void World::LogFailure(const Component* c, std::string_view what, std::string_view message) {
    std::string line = "Error in ";
    if (c) {
        line += c->typeName();
        line += '.';
    }
    line += what;
    if (c) {
        line += " on '";
        line += c->gameObject().name;
        line += '\'';
    }
    line += ": ";
    line += message;
    log_.Write(line, LogLevel::Error);
    // Counted like every error the game went on from, so a run's report shows it.
    std::string site = c ? std::string(c->typeName()) + '.' : std::string();
    site += what;
    errorCounts_.Note(site);
}

}  // namespace engine
