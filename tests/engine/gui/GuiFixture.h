#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/gui/Gui.h"
#include "engine/scene/SceneTree.h"

namespace eng::test {

/// A tree with the GUI router and a screen to put controls on; input goes in through PushInput, as
/// the SDL backend's does, and takes effect on the next Step.
struct GuiFixture : ::testing::Test {
    SceneTree tree;
    Gui* gui = Gui::Install(tree);
    Node* screen = tree.GetRoot()->Make<Node>("Screen");

    template <typename T>
    T* Add(Node* parent, Vec2 pos, Vec2 size) {
        auto* c = parent->Make<T>();
        c->position = pos;
        c->size = size;
        return c;
    }
    void Frame() { tree.Step(1.0 / 60); }
    void Move(Vec2 p) {
        auto e = std::make_unique<InputEventMouseMotion>();
        e->position = p;
        tree.PushInput(std::move(e));
        Frame();
    }
    void Button(Vec2 p, bool down, MouseButton b = MouseButton::Left) {
        auto e = std::make_unique<InputEventMouseButton>();
        e->position = p;
        e->pressed = down;
        e->button = b;
        tree.PushInput(std::move(e));
        Frame();
    }
    void Click(Vec2 p) {
        Button(p, true);
        Button(p, false);
    }
    void Key(int key, bool down = true) {
        auto e = std::make_unique<InputEventKey>();
        e->key = key;
        e->pressed = down;
        tree.PushInput(std::move(e));
        Frame();
    }
    void Type(const std::string& text) {
        auto e = std::make_unique<InputEventText>();
        e->text = text;
        tree.PushInput(std::move(e));
        Frame();
    }
};

}  // namespace eng::test
