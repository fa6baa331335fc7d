/*
 * Edits a line of UTF-8 text and copies it to a Text component. Typed bytes are cut into whole
 * characters before they reach text, so the limit, backspace and the password mask work on
 * characters rather than bytes.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/Texts.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

std::size_t CountCharacters(std::string_view s) {
    std::size_t n = 0;
    for (const char c : s) n += !IsContinuation(static_cast<unsigned char>(c));
    return n;
}

void FieldCodec<InputContentType>::Read(const nlohmann::json& j, InputContentType& v, LoadContext& ctx) {
    if (!j.is_string()) detail::WrongType(ctx, "a content type name", j);
    std::string s = j.get<std::string>();
    if (s == "Standard") v = InputContentType::Standard;
    else if (s == "Password") v = InputContentType::Password;
    else ctx.Fail("unknown content type '" + s + "'");
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled()) return;
    UiSystem::Get().Focus(this);
    focused_ = true;
}

void InputField::DeactivateInputField() {
    focused_ = false;
    UiSystem& ui = UiSystem::Get();
    // Another field may hold the focus by now, and it must keep it.
    if (ui.focused() == this) ui.Focus(nullptr);
}

void InputField::Type(std::string_view typed) {
    std::size_t i = 0;
    while (i < typed.size()) {
        unsigned char c = static_cast<unsigned char>(typed[i]);
        if (c == '\b') {
            while (!text.empty() && IsContinuation(static_cast<unsigned char>(text.back()))) text.pop_back();
            if (!text.empty()) text.pop_back();
            ++i;
            continue;
        }
        if (c == '\n' || c == '\r') {
            DeactivateInputField();
            return;
        }
        // The lead byte's high bits give the length: 0xE2 >> 4 is 14, so 3 bytes. A stray
        // continuation byte gives 0 and is skipped alone.
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        bool whole = len > 0 && i + len <= typed.size();
        for (std::size_t k = 1; whole && k < len; ++k) whole = IsContinuation(static_cast<unsigned char>(typed[i + k]));
        if (!whole || c < 0x20 || c == 0x7F) {  // broken or control bytes are not text
            ++i;
            continue;
        }
        // At the limit the character is passed over but reading goes on, so a later backspace
        // still works.
        if (characterLimit <= 0 || CountCharacters(text) < std::size_t(characterLimit))
            text.append(typed.substr(i, len));
        i += len;
    }
}

void InputField::ShowText() {
    Text* t = textComponent.get();
    if (!t) return;
    std::string shown;
    if (contentType == InputContentType::Password) {
        for (std::size_t n = CountCharacters(text); n > 0; --n) shown += texts::ui::kPasswordMask;
    } else {
        shown = text;
    }
    if (focused_) shown += texts::ui::kCaret;
    // Typed markup has to show as written.
    t->supportRichText = false;
    t->text = std::move(shown);
}

}  // namespace engine
