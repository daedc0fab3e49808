#pragma once
#include <string>
#include <vector>

#include "engine/gui/Control.h"

namespace eng {

/// A control that places its visible child controls. Layout runs after every frame (and on demand);
/// children get their minimum size along the main axis and fill the cross axis.
class Container : public Control {
    ENG_CLASS(Container, Control)
public:
    // Layout boxes let clicks through to the controls and world beneath their gaps.
    Container() { Init(); }
    explicit Container(std::string name) : Control(std::move(name)) { Init(); }

    /// Places the children now.
    virtual void Layout() {}

private:
    void Init() {
        mouseFilter = MouseFilter::Pass;
        AddToGroup("__containers");
    }
};

/// Children in a row (HBox) or column (VBox), `separation` pixels apart.
class BoxContainer : public Container {
    ENG_CLASS(BoxContainer, Container)
public:
    using Container::Container;
    int separation = 4;
    bool vertical = false;
    Vec2 GetMinimumSize() const override;
    void Layout() override;
};

class HBoxContainer : public BoxContainer {
    ENG_CLASS(HBoxContainer, BoxContainer)
public:
    HBoxContainer() { vertical = false; }
    explicit HBoxContainer(std::string name) : BoxContainer(std::move(name)) { vertical = false; }
};

class VBoxContainer : public BoxContainer {
    ENG_CLASS(VBoxContainer, BoxContainer)
public:
    VBoxContainer() { vertical = true; }
    explicit VBoxContainer(std::string name) : BoxContainer(std::move(name)) { vertical = true; }
};

/// Children in rows of `columns` cells; each column is as wide as its widest child, each row as tall
/// as its tallest.
class GridContainer : public Container {
    ENG_CLASS(GridContainer, Container)
public:
    using Container::Container;
    int columns = 1;
    int hSeparation = 4;
    int vSeparation = 4;
    Vec2 GetMinimumSize() const override;
    void Layout() override;

private:
    void Measure(std::vector<double>& widths, std::vector<double>& heights) const;
};

}  // namespace eng
