#pragma once

#include "engine/core/Component.h"

// Counts the contacts that begin on its object.
class HitCounter : public engine::Behaviour {
public:
    long hits = 0;
    void OnTriggerEnter2D(engine::Collider2D&) override { ++hits; }
};
