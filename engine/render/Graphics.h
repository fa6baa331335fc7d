#pragma once

#include <memory>
#include <vector>

#include "engine/render/Output.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/time/Engine.h"

namespace engine {

class Camera;
class FontLibrary;
class Painter;
class Renderer;
class ScreenLayer;

// The current engine's drawing: the enabled renderers and screen layers, the sprites and fonts,
// and the outputs each frame goes to. Added on first use; without outputs it draws nothing.
class Graphics : public Service {
public:
    explicit Graphics(Engine& engine);
    ~Graphics() override;

    static Graphics& Get();   // the current engine's, added on first use
    static Graphics* Find();  // null when it has none

    SpriteLibrary& sprites() { return sprites_; }
    FontLibrary& fonts();

    template <class T>
    T& AddOutput(std::unique_ptr<T> output) {
        T& ref = *output;
        outputs_.push_back(std::move(output));
        return ref;
    }
    void RemoveOutput(const Output& output);

    // Draws the current frame into a painter: the world through the main camera, then the screen layers.
    void Draw(Painter& painter);

    void Register(Renderer& r);
    void Unregister(Renderer& r);
    void Register(ScreenLayer& s);
    void Unregister(ScreenLayer& s);
    void Register(Camera& c);
    void Unregister(Camera& c);
    Camera* mainCamera() const { return cameras_.empty() ? nullptr : cameras_.front(); }
    std::size_t rendererCount() const { return renderers_.size(); }

    void OnAnimate(float dt) override;
    void OnRender() override;

private:
    Engine& engine_;
    SpriteLibrary sprites_;
    std::unique_ptr<FontLibrary> fonts_;
    std::vector<std::unique_ptr<Output>> outputs_;
    std::vector<Renderer*> renderers_;
    std::size_t animating_ = 0;  // of renderers_, those whose class animates
    std::vector<ScreenLayer*> layers_;
    std::vector<Camera*> cameras_;  // enabled, in the order they were enabled
    std::uint64_t sequence_ = 0;
    struct Item {
        int layer, order;
        float z;
        std::uint64_t sequence;
        Renderer* renderer;
    };
    std::vector<Item> items_;
};

}  // namespace engine
