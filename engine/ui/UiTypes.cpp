#include "engine/ui/UiTypes.h"

#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {

// Adds each UI component to the registry under its own type; a new component needs a line here
// before data can create it.
void RegisterUiTypes(Registry& registry) {
    registry.Add<Canvas>();
    registry.Add<RectTransform>();
    registry.Add<Image>();
    registry.Add<Text>();
    registry.Add<Button>();
    registry.Add<InputField>();
    registry.Add<ScrollRect>();
}

}  // namespace engine
