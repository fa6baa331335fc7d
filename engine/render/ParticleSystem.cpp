/*
 * Emits, moves and draws particles. Play starts emission, Animate ages the particles and adds new
 * ones, and Draw paints each as a square facing the screen. Movement and ageing do not depend on
 * the playing flags, so particles already in flight carry on after Stop.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"

namespace engine {

// Particles draw from their own generator, so adding an effect leaves the game's random numbers alone.
void ParticleSystem::Awake() { random_.Seed(0x9E3779B97F4A7C15ull ^ slot()); }

void ParticleSystem::OnEnable() {
    // The base call comes first; this override adds only the automatic start.
    Renderer::OnEnable();
    if (main.playOnAwake) Play();
}

void ParticleSystem::Play() {
    // Restarts the emission clock but keeps the particles already alive.
    playing_ = emitting_ = true;
    time_ = 0;
    owed_ = 0;
}

void ParticleSystem::Stop() { playing_ = emitting_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Animate(float dt) {
    if (dt <= 0) return;
    for (auto& p : particles_) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    // Done before emission, so new particles start at age 0 and are first moved in the next step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        float before = time_;
        time_ += dt;
        float active = dt;
        if (!main.looping && time_ >= main.duration) {
            // Only the part of the step inside the duration emits: with duration 5, a step of 0.3
            // from 4.9 counts as 0.1.
            active = std::max(0.0f, main.duration - before);
            emitting_ = false;
        }
        // Fractions carry over between steps: at 10 per second and steps of 0.016, each adds 0.16
        // and the seventh releases the first particle.
        owed_ += std::max(0.0f, emission.rateOverTime) * active;
        Vector3 origin = transform().position();
        int cap = std::max(0, main.maxParticles);
        while (owed_ >= 1) {
            owed_ -= 1;
            // At the cap the owed particle is dropped, so no burst follows when room appears.
            if (int(particles_.size()) >= cap) continue;
            Particle p;
            p.position = {origin.x, origin.y};
            p.velocity = random_.onUnitCircle() * main.startSpeed;
            // Kept above zero because Draw divides by it.
            p.lifetime = std::max(1e-3f, main.startLifetime);
            p.size = main.startSize;
            p.color = main.startColor;
            particles_.push_back(p);
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Draw(DrawContext& ctx) {
    if (particles_.empty()) return;
    const Sprite* s = sprite.empty() ? nullptr : ctx.graphics.sprites().Find(sprite);
    float ppu = ctx.view.pixelsPerUnit();
    for (const auto& p : particles_) {
        Vector2 c = ctx.view.ToPixels({p.position.x, p.position.y, 0});
        float h = p.size * 0.5f * ppu;
        Corners at{Vector2{c.x - h, c.y + h}, {c.x + h, c.y + h}, {c.x + h, c.y - h}, {c.x - h, c.y - h}};
        Color col = p.color;
        // Fades linearly: a quarter of the way through its life a particle keeps 75% of its alpha.
        col.a *= 1 - p.age / p.lifetime;
        if (s) ctx.painter.DrawSprite(*s, at, kWholeImage, col);
        else ctx.painter.Fill(at, col);
    }
}

}  // namespace engine
