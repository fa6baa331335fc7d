/*
 * Registers each sample component under a string equal to its class name, while the state
 * behaviour goes to the animation service instead of the component registry.
 */
#include "game/samples/SampleTypes.h"

#include <memory>

#include "engine/anim/AnimationService.h"
#include "game/samples/DemoProjectile2D.h"
#include "game/samples/DemoShooter.h"
#include "game/samples/EmptyBehaviourA.h"
#include "game/samples/EmptyBehaviourB.h"
#include "game/samples/FadingHealthBar.h"
#include "game/samples/TriggerResetter.h"

namespace game {

void RegisterSampleTypes(engine::Engine& engine) {
    engine::Registry& registry = engine.registry();
    registry.Add<FadingHealthBar>("FadingHealthBar");
    registry.Add<DemoShooter>("DemoShooter");
    registry.Add<DemoProjectile2D>("DemoProjectile2D");
    registry.Add<EmptyBehaviourA>("EmptyBehaviourA");
    registry.Add<EmptyBehaviourB>("EmptyBehaviourB");
    auto* animation = engine.GetService<engine::AnimationService>();
    // An engine without the service gets one here, so that the registration below has somewhere to
    // go; one that is already there is reused.
    if (!animation) animation = &engine.AddService(std::make_unique<engine::AnimationService>());
    animation->RegisterStateBehaviour<TriggerResetter>("TriggerResetter");
}

}  // namespace game
