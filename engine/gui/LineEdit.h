#pragma once
#include <string>

#include "engine/gui/Control.h"
#include "engine/render/TextDraw.h"

namespace eng {

/// One line of text entry. A click focuses it; typed text (text input events) goes in at the caret
/// up to maxLength characters (0: no limit); Backspace, Delete, Left, Right, Home and End edit and
/// move; Enter emits `text_submitted`. Every edit emits `text_changed`. Positions count characters,
/// not bytes, so Chinese names edit as they look.
class LineEdit : public Control {
    ENG_CLASS(LineEdit, Control)
public:
    LineEdit() { focusOnClick = true; }
    explicit LineEdit(std::string name) : Control(std::move(name)) { focusOnClick = true; }

    int maxLength = 0;
    bool editable = true;
    std::string placeholderText;
    int fontSize = 16;
    Color fontColor{1, 1, 1, 1};
    Color placeholderColor{0.6, 0.6, 0.6, 1};
    Color backgroundColor{0.1, 0.1, 0.12, 0.9};
    Color borderColor{0.7, 0.7, 0.75, 1};

    const std::string& GetText() const { return text_; }
    /// Replaces the text silently (no text_changed), cut to maxLength; the caret goes to the end.
    void SetText(const std::string& t);
    int GetCaret() const { return caret_; }
    void SetCaret(int c);
    int Length() const;
    /// Inserts at the caret as typing does (emits text_changed when anything went in).
    void InsertText(const std::string& t);
    void Clear() { SetText(""); }

    Signal<const std::string&> textChanged;
    Signal<const std::string&> textSubmitted;

    Vec2 GetMinimumSize() const override;
    bool GuiInput(const InputEvent& ev, Vec2 local) override;
    void Draw(Renderer& r) override;

private:
    std::u32string chars_;
    std::string text_;
    int caret_ = 0;
    void Changed();
    CachedText shown_;
    CachedText beforeCaret_;
};

}  // namespace eng
