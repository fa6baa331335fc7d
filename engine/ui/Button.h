#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace engine {

// One listener of a click: a method callable by name on a component of an object.
struct ButtonCall {
    ObjectRef<GameObject> target;
    std::string type;    // the component's registered type name
    std::string method;  // one of its methods callable by name
};

// In data: {"target": "Path/To/Object", "type": "GameManager", "method": "addhp"}; an
// unknown type or method fails the load.
template <>
struct FieldCodec<ButtonCall> {
    static void Read(const nlohmann::json& j, ButtonCall& v, LoadContext& ctx);
};

// A press and a release on its object's graphic (or a child's) clicks it. While not
// interactable its graphics and their children's are drawn multiplied by disabledTint.
class Button final : public Component {
public:
    bool interactable = true;
    Color disabledTint{0.5f, 0.5f, 0.5f, 0.6f};
    std::vector<ButtonCall> onClick;

    // Calls every listener in order, each in its own guard; nothing while not interactable.
    void Click();

    static void Reflect(Reflection<Button>& r) {
        r.field("interactable", &Button::interactable)
            .field("disabledTint", &Button::disabledTint)
            .field("onClick", &Button::onClick)
            .method("Click", &Button::Click);
    }
};

}  // namespace engine
