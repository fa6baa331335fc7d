/*
 * Passes component and behaviour calls on to the current World, which holds the scheduled calls
 * and routines. A behaviour hands itself over with each request, so cancelling or stopping
 * concerns its own calls and routines.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/core/internal/WorldHooks.h"

namespace engine {

// The flags share Object's last word; a behaviour with 8 bytes of its own is one cache line.
static_assert(sizeof(Component) == 48);
// 56 bytes plus 8 of a class's own make 64; a new member that changes the size stops the build
// here.
static_assert(sizeof(Behaviour) == 56);

// Falls back to a fixed name while type_ is null.
std::string_view Component::typeName() const { return type_ ? std::string_view(type_->name) : "Component"; }
void Component::SetEnabled(bool on) { detail::WorldHooks::SetEnabled(World::Current(), *this, on); }
bool Component::CompareTag(std::string_view tag) const { return owner_->tag == tag; }

void Behaviour::Invoke(std::string_view method, float delay) {
    // The negative rate marks a call that does not repeat; InvokeRepeating passes its own rate
    // instead.
    World::Current().ScheduleCall(*this, method, delay, -1.0);
}
void Behaviour::InvokeRepeating(std::string_view method, float delay, float rate) {
    World::Current().ScheduleCall(*this, method, delay, rate);
}
// An empty optional in place of a method name means every call of this behaviour.
void Behaviour::CancelInvoke() { World::Current().CancelCalls(*this, std::nullopt); }
void Behaviour::CancelInvoke(std::string_view method) { World::Current().CancelCalls(*this, method); }
bool Behaviour::IsInvoking(std::string_view method) const { return World::Current().HasCalls(*this, method); }
bool Behaviour::IsInvoking() const { return World::Current().HasCalls(*this, std::nullopt); }

RoutineId Behaviour::StartCoroutine(Routine routine) {
    return World::Current().StartRoutine(*this, std::move(routine));
}
void Behaviour::StopCoroutine(RoutineId id) { World::Current().StopRoutine(*this, id); }
void Behaviour::StopAllCoroutines() { World::Current().StopRoutines(*this); }

}  // namespace engine
