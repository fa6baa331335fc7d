#include "game/battle/reload.h"

#include <string>

#include "engine/time/Engine.h"
#include "game/menus/Texts.h"

namespace game {

// Both loads replace the whole scene when the next frame begins, so the button that asked is not
// torn down inside its own click.
void reload::Reload() { engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName()); }

void reload::Reload2() { engine::SceneManager::LoadScene(std::string(menus::EndlessSceneName)); }

}  // namespace game
