#pragma once

#include <box2d/box2d.h>

// Counts Box2D's begin-contact events.
class Box2DBeginCounter : public b2ContactListener {
public:
    long begins = 0;
    void BeginContact(b2Contact*) override { ++begins; }
};
