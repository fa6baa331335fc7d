/*
 * Tracks the enabled renderers, screen layers and cameras and turns them into frames. Components
 * register themselves and hold a pointer back to this service, which doubles as the mark of being
 * registered. Each frame OnRender prepares the layers, then has Draw fill the painter of every
 * output that wants the frame before presenting it. Calls into components go through the engine's
 * Guard.
 */
#include "engine/render/Graphics.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenLayer.h"

namespace engine {

Graphics::Graphics(Engine& engine) : engine_(engine), sprites_(engine.assets().root() / "sprites", engine.log()) {}

Graphics::~Graphics() {
    // Components may outlive the service; with a null pointer their later unregistering does
    // nothing.
    for (Renderer* r : renderers_) r->graphics_ = nullptr;
    for (ScreenLayer* s : layers_) s->graphics_ = nullptr;
    for (Camera* c : cameras_) c->graphics_ = nullptr;
    outputs_.clear();
}

Graphics& Graphics::Get() {
    Engine& e = Engine::Current();
    if (auto* g = e.GetService<Graphics>()) return *g;
    return e.AddService(std::make_unique<Graphics>(e));
}

Graphics* Graphics::Find() {
    // Unlike Get, this neither adds the service nor needs a current world, so destructors and
    // queries can use it.
    World* w = World::CurrentOrNull();
    auto* e = dynamic_cast<Engine*>(w);
    return e ? e->GetService<Graphics>() : nullptr;
}

FontLibrary& Graphics::fonts() {
    if (!fonts_)
        fonts_ = std::make_unique<FontLibrary>(FontLibrary::Load(engine_.assets().root() / "fonts.json", engine_.log()),
                                               engine_.log());
    return *fonts_;
}

void Graphics::RemoveOutput(const Output& output) {
    std::erase_if(outputs_, [&](const auto& o) { return o.get() == &output; });
}

void Graphics::Register(Renderer& r) {
    // Registering twice is harmless, and so is a second Unregister.
    if (r.graphics_) return;
    r.graphics_ = this;
    r.index_ = renderers_.size();
    // Grows with each registration, so a renderer enabled again moves above the others it ties
    // with.
    r.sequence_ = ++sequence_;
    // Room for a renderer on every object when the list must grow: pools keep most of theirs
    // asleep, and a list growing to new highs one by one would allocate deep into a battle.
    if (renderers_.size() == renderers_.capacity())
        renderers_.reserve(std::max(2 * renderers_.size(), engine_.objectCount()));
    renderers_.push_back(&r);
    if (r.animates_) ++animating_;
}

void Graphics::Unregister(Renderer& r) {
    if (r.graphics_ != this) return;
    // Constant-time removal: the last entry fills the gap and takes over its index. Removing A
    // from A, B, C leaves C, B. List order may change freely because Draw sorts by sequence_.
    Renderer* last = renderers_.back();
    renderers_[r.index_] = last;
    last->index_ = r.index_;
    renderers_.pop_back();
    r.graphics_ = nullptr;
    // animates_ must keep its value while registered, or this count drifts from the list.
    if (r.animates_) --animating_;
}

void Graphics::Register(ScreenLayer& s) {
    if (s.graphics_) return;
    s.graphics_ = this;
    s.index_ = layers_.size();
    s.sequence_ = ++sequence_;
    layers_.push_back(&s);
}

void Graphics::Unregister(ScreenLayer& s) {
    if (s.graphics_ != this) return;
    ScreenLayer* last = layers_.back();
    layers_[s.index_] = last;
    last->index_ = s.index_;
    layers_.pop_back();
    s.graphics_ = nullptr;
}

void Graphics::Register(Camera& c) {
    if (c.graphics_) return;
    c.graphics_ = this;
    cameras_.push_back(&c);
}

void Graphics::Unregister(Camera& c) {
    if (c.graphics_ != this) return;
    // Erased in place rather than swapped, because the order decides which camera is main.
    std::erase(cameras_, &c);
    c.graphics_ = nullptr;
}

void Graphics::OnAnimate(float dt) {
    if (animating_ == 0) return;
    // Looping by index stays valid if a callback registers a renderer and the list reallocates.
    for (std::size_t i = 0; i < renderers_.size(); ++i) {
        Renderer* r = renderers_[i];
        if (r->animates_) engine_.Guard(r, "Animate", [&] { r->Animate(dt); });
    }
}

void Graphics::Draw(Painter& painter) {
    // Without a camera the world is skipped, but the screen layers are still drawn, over black.
    Camera* cam = Camera::main();
    painter.Begin(cam ? cam->backgroundColor : Color{0, 0, 0, 1});
    DrawContext ctx{painter, cam ? cam->view(float(painter.width()), float(painter.height())) : View{}, *this};
    if (cam) {
        // Cleared rather than rebuilt, so its storage is reused from frame to frame.
        items_.clear();
        for (Renderer* r : renderers_)
            items_.push_back({r->sortingLayer, r->sortingOrder, r->transform().position().z, r->sequence_, r});
        std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            // Larger z is drawn first, so at equal layer and order a renderer at z 1 covers one at
            // z 5. The sequence settles the remaining ties, which std::sort alone would leave in
            // no fixed order.
            if (a.z != b.z) return a.z > b.z;
            return a.sequence < b.sequence;
        });
        for (const Item& it : items_) engine_.Guard(it.renderer, "Draw", [&] { it.renderer->Draw(ctx); });
    }
    // A copy is sorted because each layer's index_ must keep matching its place in layers_.
    std::vector<ScreenLayer*> layers = layers_;
    std::sort(layers.begin(), layers.end(), [](const ScreenLayer* a, const ScreenLayer* b) {
        if (a->screenOrder() != b->screenOrder()) return a->screenOrder() < b->screenOrder();
        return a->sequence_ < b->sequence_;
    });
    for (ScreenLayer* s : layers) engine_.Guard(nullptr, "DrawScreen", [&] { s->DrawScreen(ctx); });
    painter.End();
}

void Graphics::OnRender() {
    // Runs once per frame, before the outputs and even when none wants the frame.
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        ScreenLayer* s = layers_[i];
        engine_.Guard(nullptr, "Prepare", [&] { s->Prepare(); });
    }
    int frame = engine_.clock().frameCount;
    for (std::size_t i = 0; i < outputs_.size(); ++i) {
        Output& o = *outputs_[i];
        if (!o.WantsFrame(frame)) continue;
        Draw(o.painter());
        o.Present(frame);
    }
}

}  // namespace engine
