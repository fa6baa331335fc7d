#pragma once

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace engine {

struct Sprite;

// A simple emitter for looks: particles leave the transform in random directions, fly
// straight, and fade out over their lifetime. They live in world space and advance in game time.
class ParticleSystem : public Renderer {
public:
    ParticleSystem() { animates_ = true; }

    struct MainModule {
        float duration = 5;
        bool looping = true;
        bool playOnAwake = true;
        float startLifetime = 1;
        float startSpeed = 2;
        float startSize = 0.2f;
        Color startColor;
        int maxParticles = 1000;
        static void Reflect(Reflection<MainModule>& r) {
            r.field("duration", &MainModule::duration)
                .field("looping", &MainModule::looping)
                .field("playOnAwake", &MainModule::playOnAwake)
                .field("startLifetime", &MainModule::startLifetime)
                .field("startSpeed", &MainModule::startSpeed)
                .field("startSize", &MainModule::startSize)
                .field("startColor", &MainModule::startColor)
                .field("maxParticles", &MainModule::maxParticles);
        }
    };
    struct EmissionModule {
        float rateOverTime = 10;  // particles per second
        static void Reflect(Reflection<EmissionModule>& r) { r.field("rateOverTime", &EmissionModule::rateOverTime); }
    };

    MainModule main;
    EmissionModule emission;
    std::string sprite;  // empty: plain squares

    void Play();
    void Stop();  // emission ends; particles in flight live out their time
    void Clear();
    bool isPlaying() const { return playing_; }
    int particleCount() const { return int(particles_.size()); }

    void Awake() override;
    void OnEnable() override;
    void Animate(float dt) override;
    void Draw(DrawContext& ctx) override;

    static void Reflect(Reflection<ParticleSystem>& r) {
        r.base<Renderer>()
            .field("main", &ParticleSystem::main)
            .field("emission", &ParticleSystem::emission)
            .field("sprite", &ParticleSystem::sprite);
    }

private:
    struct Particle {
        Vector2 position, velocity;
        float age = 0, lifetime = 1, size = 0.2f;
        Color color;
    };
    std::vector<Particle> particles_;
    RandomGenerator random_;
    float time_ = 0;
    float owed_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace engine
