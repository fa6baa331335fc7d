/*
 * Checks button listeners as they load and calls them on a click. Loading looks the type and
 * method names up in the registry but keeps only the strings, so a click searches the target's
 * components and finds the method by name again.
 */
#include "engine/ui/Button.h"

#include <stdexcept>

#include "engine/core/World.h"
#include "engine/ui/Texts.h"

namespace engine {

void FieldCodec<ButtonCall>::Read(const nlohmann::json& j, ButtonCall& v, LoadContext& ctx) {
    if (!j.is_object()) detail::WrongType(ctx, "an object with target, type and method", j);
    for (auto it = j.begin(); it != j.end(); ++it) {
        LoadContext::Scope s(ctx, it.key());
        if (it.key() == "target") FieldCodec<ObjectRef<GameObject>>::Read(it.value(), v.target, ctx);
        else if (it.key() == "type") FieldCodec<std::string>::Read(it.value(), v.type, ctx);
        else if (it.key() == "method") FieldCodec<std::string>::Read(it.value(), v.method, ctx);
        else ctx.Fail("unknown field");
    }
    // Looked up after the loop, as "method" may be read before "type". Fail must not return here:
    // type is dereferenced just below.
    const TypeInfo* type = World::Current().registry().Find(v.type);
    if (!type) ctx.Fail(std::string(texts::ui::kUnknownType) + " '" + v.type + "'");
    if (!type->FindMethod(v.method)) ctx.Fail(v.type + " " + texts::ui::kNoMethod + " '" + v.method + "'");
}

void Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return;
    std::vector<ButtonCall> calls = onClick;  // a listener may change the list
    World& world = World::Current();
    for (const ButtonCall& call : calls) {
        world.Guard(this, "onClick", [&] {
            GameObject& go = *call.target;
            for (const auto& c : go.components()) {
                // The first live component with an equal type name takes the call; later ones of
                // that type get none.
                if (!c->IsAlive() || !c->type() || c->type()->name != call.type) continue;
                const MethodInfo* m = c->type()->FindMethod(call.method);
                if (!m) throw std::runtime_error(call.type + " " + texts::ui::kNoMethod + " '" + call.method + "'");
                m->call(*c);
                // Leaves only the lambda; the loop goes on to the next listener.
                return;
            }
            throw std::runtime_error(go.name + " " + texts::ui::kNoComponent + " " + call.type);
        });
    }
}

}  // namespace engine
