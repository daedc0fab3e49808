#pragma once
#include <string>

#include "engine/gui/BaseButton.h"
#include "engine/render/TextDraw.h"
#include "engine/render/Texture.h"

namespace eng {

/// A push button with a caption on a rounded box whose colour shows hover, hold and disabled states.
class Button : public BaseButton {
    ENG_CLASS(Button, BaseButton)
public:
    using BaseButton::BaseButton;

    std::string text;
    int fontSize = 16;
    Color fontColor{1, 1, 1, 1};
    Color normalColor{0.25, 0.25, 0.3, 1};
    Color hoverColor{0.35, 0.35, 0.42, 1};
    Color pressedColor{0.15, 0.15, 0.2, 1};
    Color disabledColor{0.2, 0.2, 0.2, 0.6};
    Color borderColor{0.8, 0.8, 0.85, 1};
    double borderWidth = 1;
    double cornerRadius = 4;

    const std::string& GetText() const { return text; }
    void SetText(const std::string& t) { text = t; }
    Vec2 GetMinimumSize() const override;
    void Draw(Renderer& r) override;

private:
    mutable CachedText caption_;
};

/// A button drawn with pictures: normal, held (or toggled on), hovered and disabled; missing ones
/// fall back to the normal picture, and a missing normal picture to a placeholder box.
class TextureButton : public BaseButton {
    ENG_CLASS(TextureButton, BaseButton)
public:
    using BaseButton::BaseButton;

    const std::string& GetTextureNormal() const { return slots_[0].path; }
    void SetTextureNormal(const std::string& p) { Set(0, p); }
    const std::string& GetTexturePressed() const { return slots_[1].path; }
    void SetTexturePressed(const std::string& p) { Set(1, p); }
    const std::string& GetTextureHover() const { return slots_[2].path; }
    void SetTextureHover(const std::string& p) { Set(2, p); }
    const std::string& GetTextureDisabled() const { return slots_[3].path; }
    void SetTextureDisabled(const std::string& p) { Set(3, p); }
    bool flipH = false;
    bool flipV = false;

    Vec2 GetMinimumSize() const override;
    void Draw(Renderer& r) override;

private:
    void Set(int i, const std::string& p) { slots_[i].Set(p); }
    TextureSlot slots_[4];
};

/// A toggle with a box and a caption; clicking flips it and emits `toggled`.
class CheckBox : public BaseButton {
    ENG_CLASS(CheckBox, BaseButton)
public:
    CheckBox() { toggleMode = true; }
    explicit CheckBox(std::string name) : BaseButton(std::move(name)) { toggleMode = true; }

    std::string text;
    int fontSize = 16;
    Color fontColor{1, 1, 1, 1};
    Color boxColor{0.9, 0.9, 0.9, 1};
    Color checkColor{0.1, 0.6, 0.2, 1};

    Vec2 GetMinimumSize() const override;
    void Draw(Renderer& r) override;

private:
    mutable CachedText caption_;
};

}  // namespace eng
