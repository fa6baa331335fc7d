/*
 * Finds each badge by its object's name and passes the same code to it.
 */
#include "game/screens/ShowTotems.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/battle/TutengChoose.h"
#include "game/menus/Texts.h"

namespace game::menus {

void ShowTotems(int code, std::initializer_list<std::string_view> badgeNames) {
    for (std::string_view name : badgeNames) {
        engine::GameObject* go = engine::GameObject::Find(name);
        // An object without the component is treated like one that was not found, and the loop
        // goes on.
        TutengChoose* badge = go ? go->GetComponent<TutengChoose>() : nullptr;
        if (!badge) {
            engine::Debug::LogWarning(std::string(TotemMissingLog) + std::string(name));
            continue;
        }
        badge->ShowTotem(code);
    }
}

}  // namespace game::menus
