/*
 * Edits one line of text held twice: chars_ has one element per code point for editing, and text_
 * is its UTF-8 form for callers and drawing. caret_ is an index into chars_, from 0 to its length.
 * Typed text and editing keys enter through GuiInput, change chars_, move the caret and finish in
 * Changed, which rebuilds text_ and emits.
 */
#include "engine/gui/LineEdit.h"

#include <SDL_keycode.h>

#include <algorithm>

#include "engine/core/ClassDB.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

namespace eng {

ENG_REGISTER(LineEdit, "LineEdit") {
    c.Prop("text", &LineEdit::GetText, &LineEdit::SetText);
    ENG_PROP(maxLength);
    ENG_PROP(editable);
    ENG_PROP(placeholderText);
    ENG_PROP(fontSize);
    ENG_PROP(fontColor);
    ENG_PROP(backgroundColor);
    ENG_METHOD(SetText);
    ENG_METHOD(GetText);
    ENG_METHOD(Clear);
    c.Sig("text_changed", &LineEdit::textChanged);
    c.Sig("text_submitted", &LineEdit::textSubmitted);
}

void LineEdit::SetText(const std::string& t) {
    chars_ = DecodeUtf8(t);
    if (maxLength > 0 && static_cast<int>(chars_.size()) > maxLength) chars_.resize(maxLength);
    // Encoded from the cut characters rather than copied from t, so both forms agree and no
    // character is split.
    text_ = EncodeUtf8(chars_);
    caret_ = static_cast<int>(chars_.size());
}

int LineEdit::Length() const {
    return static_cast<int>(chars_.size());
}

void LineEdit::SetCaret(int c) {
    caret_ = std::clamp(c, 0, Length());
}

// Call this last, once chars_ and caret_ agree: handlers run inside it and may read the field or
// set its text.
void LineEdit::Changed() {
    text_ = EncodeUtf8(chars_);
    // Handlers get a reference, so they are given a copy; one that calls SetText would otherwise
    // change the string under the handlers after it.
    std::string copy = text_;
    textChanged.Emit(copy);
}

void LineEdit::InsertText(const std::string& t) {
    std::u32string in = DecodeUtf8(t);
    // Control characters never enter a one-line field.
    std::erase_if(in, [](char32_t c) { return c < 0x20 || c == 0x7F; });
    if (maxLength > 0) {
        // With maxLength 10 and 8 characters present, a 5-character insert keeps its first 2. The
        // lower bound of 0 matters when maxLength was reduced below the current length.
        int room = std::max(0, maxLength - Length());
        if (static_cast<int>(in.size()) > room) in.resize(room);
    }
    // Input that was filtered or cut to nothing emits no signal.
    if (in.empty()) return;
    chars_.insert(static_cast<size_t>(caret_), in);
    caret_ += static_cast<int>(in.size());
    Changed();
}

bool LineEdit::GuiInput(const InputEvent& ev, Vec2 local) {
    (void)local;
    // Tested before the disabled check, so even a field that cannot be edited takes left clicks,
    // while its keys are passed on.
    if (auto* mb = dynamic_cast<const InputEventMouseButton*>(&ev)) return mb->button == MouseButton::Left;
    if (disabled || !editable) return false;
    if (auto* te = dynamic_cast<const InputEventText*>(&ev)) {
        InsertText(te->text);
        return true;
    }
    auto* key = dynamic_cast<const InputEventKey*>(&ev);
    if (!key) return false;
    switch (key->key) {
        case SDLK_BACKSPACE:
            // Repeats from a held key also delete. The release changes nothing but is still taken,
            // as for the other editing keys below.
            if (key->pressed && caret_ > 0) {
                chars_.erase(static_cast<size_t>(caret_ - 1), 1);
                --caret_;
                Changed();
            }
            return true;
        case SDLK_DELETE:
            if (key->pressed && caret_ < Length()) {
                chars_.erase(static_cast<size_t>(caret_), 1);
                Changed();
            }
            return true;
        case SDLK_LEFT:
            if (key->pressed) SetCaret(caret_ - 1);
            return true;
        case SDLK_RIGHT:
            if (key->pressed) SetCaret(caret_ + 1);
            return true;
        case SDLK_HOME:
            if (key->pressed) caret_ = 0;
            return true;
        case SDLK_END:
            if (key->pressed) caret_ = Length();
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            // Echoes are skipped, so holding Enter submits once.
            if (key->pressed && !key->echo) {
                std::string copy = text_;
                textSubmitted.Emit(copy);
            }
            return true;
        default:
            // Printable keys arrive again as text events; keep them from reaching the world.
            return key->key >= 0x20 && key->key < 0x7F;
    }
}

Vec2 LineEdit::GetMinimumSize() const {
    // Draw centres the line vertically, so the extra 8 leaves 4 above and below it.
    return {40, Fonts::LineHeight(fontSize) + 8};
}

void LineEdit::Draw(Renderer& r) {
    Rect2 box(Vec2{}, size);
    r.FillRect(box, backgroundColor);
    r.StrokeRect(box, HasFocus() ? Color(1, 1, 1, 1) : borderColor, 1);
    Rect2 inner(6, 0, std::max(0.0, size.x - 12), size.y);
    bool placeholder = text_.empty() && !placeholderText.empty();
    shown_.Set(placeholder ? placeholderText : text_, fontSize);
    shown_.Draw(r, inner, placeholder ? placeholderColor : fontColor, HAlign::Left, VAlign::Center);
    if (HasFocus()) {
        // Measured through a cached layout of the text before the caret: no work while nothing changes.
        beforeCaret_.Set(
            caret_ == Length() ? text_ : EncodeUtf8(std::u32string_view(chars_).substr(0, caret_)), fontSize);
        // The 6 must match the left inset of the inner rectangle, or the caret drifts away from
        // the text.
        double x = 6 + beforeCaret_.Size().x;
        double h = Fonts::LineHeight(fontSize);
        r.FillRect(Rect2(x, (size.y - h) / 2, 2, h), fontColor);
    }
}

}  // namespace eng
