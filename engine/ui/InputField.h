#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Text.h"

namespace engine {

enum class InputContentType { Standard, Password };

// Written by name in data: "Standard" or "Password".
template <>
struct FieldCodec<InputContentType> {
    static void Read(const nlohmann::json& j, InputContentType& v, LoadContext& ctx);
};

// Characters of UTF-8 text (continuation bytes are not counted).
std::size_t CountCharacters(std::string_view s);

// An editable line: a click on it focuses it, typing appends, backspace deletes, return or a
// click elsewhere ends editing. Shown through textComponent (as plain text; masked for passwords).
class InputField final : public Component {
public:
    std::string text;
    int characterLimit = 0;  // characters, 0: no limit
    InputContentType contentType = InputContentType::Standard;
    ObjectRef<Text> textComponent;

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Typed text: "\b" deletes a character, "\n" or "\r" ends editing, other control characters are dropped.
    void Type(std::string_view typed);
    void ShowText();  // writes what it shows into textComponent

    void OnDisable() override { focused_ = false; }

    static void Reflect(Reflection<InputField>& r) {
        r.field("text", &InputField::text)
            .field("characterLimit", &InputField::characterLimit)
            .field("contentType", &InputField::contentType)
            .field("textComponent", &InputField::textComponent);
    }

private:
    bool focused_ = false;
};

}  // namespace engine
