/*
 * Works out each frame whether the prompt should show and switches it only on a change.
 */
#include "game/battle/TouchPrompt.h"

#include "engine/time/Time.h"
#include "game/battle/GameManager.h"

namespace game {

void TouchPrompt::Update() {
    const GameManager* battle = engine::World::Current().Instance<GameManager>();
    // Without a GameManager the prompt stays hidden.
    const bool show = engine::Time::timeScale() == 0 && battle && battle->lastHP > 0;
    if (prompt->activeSelf() != show) prompt->SetActive(show);
}

}  // namespace game
