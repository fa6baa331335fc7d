#include "game/menus/List.h"

namespace game::menus {

CodexEntryView List::GetEntryView() {
    list = CodexEntryView{ID, type, starLevel, icon, biankuang, Name, Hit, Def, TJ, YN, Level, prefab};
    return *list;
}

}  // namespace game::menus
