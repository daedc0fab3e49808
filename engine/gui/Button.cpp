/*
 * Measures and draws the concrete buttons; clicks and toggling are handled in BaseButton, whose
 * state is only read here. GetMinimumSize reports the room the content needs, and Draw paints into
 * the current size in local coordinates. The captions are set again before each use, so a changed
 * text or font size is picked up without any notification.
 */
#include "engine/gui/Button.h"

#include <algorithm>

#include "engine/core/ClassDB.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite2D.h"
#include "engine/render/TextDraw.h"

namespace eng {

ENG_REGISTER(Button, "Button") {
    c.Prop("text", &Button::GetText, &Button::SetText);
    ENG_PROP(fontSize);
    ENG_PROP(fontColor);
    ENG_PROP(normalColor);
    ENG_PROP(hoverColor);
    ENG_PROP(pressedColor);
    ENG_PROP(disabledColor);
    ENG_PROP(borderColor);
    ENG_PROP(borderWidth);
    ENG_PROP(cornerRadius);
}

ENG_REGISTER(TextureButton, "TextureButton") {
    c.Prop("textureNormal", &TextureButton::GetTextureNormal, &TextureButton::SetTextureNormal);
    c.Prop("texturePressed", &TextureButton::GetTexturePressed, &TextureButton::SetTexturePressed);
    c.Prop("textureHover", &TextureButton::GetTextureHover, &TextureButton::SetTextureHover);
    c.Prop("textureDisabled", &TextureButton::GetTextureDisabled, &TextureButton::SetTextureDisabled);
    ENG_PROP(flipH);
    ENG_PROP(flipV);
}

ENG_REGISTER(CheckBox, "CheckBox") {
    ENG_PROP(text);
    ENG_PROP(fontSize);
    ENG_PROP(fontColor);
    ENG_PROP(boxColor);
    ENG_PROP(checkColor);
}

Vec2 Button::GetMinimumSize() const {
    caption_.Set(text, fontSize);
    // The padding covers both sides together: a caption 50 wide with a line height of 20 needs 66
    // by 28.
    return {caption_.Size().x + 16, Fonts::LineHeight(fontSize) + 8};
}

void Button::Draw(Renderer& r) {
    // The first match wins, so disabled hides a toggled state, and a held button keeps
    // pressedColor even when the pointer leaves it.
    Color bg = disabled                        ? disabledColor
               : (IsHeldDown() || IsPressed()) ? pressedColor
               : IsHovered()                   ? hoverColor
                                               : normalColor;
    Rect2 box(Vec2{}, size);
    r.FillRoundedRect(box, cornerRadius, bg);
    if (borderWidth > 0) r.StrokeRoundedRect(box, cornerRadius, borderColor, borderWidth);
    if (!text.empty()) {
        Color fc = disabled ? Color(fontColor.r, fontColor.g, fontColor.b, fontColor.a * 0.5) : fontColor;
        caption_.Set(text, fontSize);
        caption_.Draw(r, box, fc, HAlign::Center, VAlign::Center);
    }
}

Vec2 TextureButton::GetMinimumSize() const {
    if (const TexturePtr& t = slots_[0].texture)
        return {static_cast<double>(t->Width()), static_cast<double>(t->Height())};
    return {};
}

void TextureButton::Draw(Renderer& r) {
    const TexturePtr* pick = &slots_[0].texture;
    // A state without a picture falls to the next test: a held and hovered button lacking a
    // pressed picture shows the hover picture before the normal one.
    if (disabled && slots_[3].texture)
        pick = &slots_[3].texture;
    else if ((IsHeldDown() || IsPressed()) && slots_[1].texture)
        pick = &slots_[1].texture;
    else if (IsHovered() && slots_[2].texture)
        pick = &slots_[2].texture;
    Rect2 box(Vec2{}, size);
    // The placeholder appears only when a normal path is set but no picture could be picked; with
    // no path, nothing is drawn.
    if (*pick) {
        r.DrawTexture(**pick, box, {}, Color{}, flipH, flipV);
    } else if (!slots_[0].path.empty()) {
        r.FillRect(box, Sprite2D::kPlaceholderColor);
        r.StrokeRect(box, Color(1, 1, 1, 1), 2);
    }
}

Vec2 CheckBox::GetMinimumSize() const {
    double box = Fonts::LineHeight(fontSize);
    caption_.Set(text, fontSize);
    return {box + (text.empty() ? 0 : 6 + caption_.Size().x), box};
}

void CheckBox::Draw(Renderer& r) {
    double h = std::min(size.y, Fonts::LineHeight(fontSize));
    double top = (size.y - h) / 2;
    // With a line height of 20 in a control 30 high, h is 20 and top is 5, so the box is 16 square
    // at (2, 7) and the check mark 8 square at (6, 11).
    Rect2 box(2, top + 2, h - 4, h - 4);
    Color frame = disabled ? Color(boxColor.r, boxColor.g, boxColor.b, 0.5) : boxColor;
    r.FillRect(box, Color(0.1, 0.1, 0.1, 0.8));
    r.StrokeRect(box, frame, 2);
    if (IsPressed()) r.FillRect(Rect2(box.position + Vec2{4, 4}, box.size - Vec2{8, 8}), checkColor);
    if (!text.empty()) {
        caption_.Set(text, fontSize);
        caption_.Draw(r, Rect2(h + 4, 0, std::max(0.0, size.x - h - 4), size.y), fontColor, HAlign::Left,
                      VAlign::Center);
    }
}

}  // namespace eng
