#include "game/modules/ksgrb5Control.h"

#include <array>
#include <cstddef>

#include "game/modules/ModulePools.h"
#include "game/modules/ksgrbPoint.h"

namespace game {

namespace {
constexpr std::array<float, 5> kPeriods{2.0f, 1.8f, 1.7f, 1.6f, 1.1f};

engine::Transform& Required(const engine::ObjectRef<engine::Transform>& t, const char* name) {
    if (!t) throw engine::MissingObject(std::string("ksgrb5Control has no ") + name);
    return *t;
}
}  // namespace

ksgrb5Control::ksgrb5Control()
    : WeaponModule({.pool = [] { return static_cast<KeyedPool*>(ksgrb5Pool::Instance()); }}) {
    for (int level = 1; level <= 5; ++level)
        SetLevel(level, {.initial = 0.1f, .period = kPeriods[std::size_t(level - 1)]}, [this] { CDJGhit1(); });
}

void ksgrb5Control::CDJGhit1() {
    Guarded([&] {
        engine::GameObject& a = Take(modules::KsgrbEmitterKey, Required(Pos1, "Pos1").position());
        engine::GameObject& b = Take(modules::KsgrbEmitterKey, Required(Pos2, "Pos2").position());
        Refit<ksgrbPoint>(a);
        Refit<ksgrbPoint>(b);
    });
}

}  // namespace game
