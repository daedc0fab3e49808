#include "game/Prefab/GUI/DialogBox/DialogPlacement.h"

#include "engine/gui/Control.h"
#include "engine/render/Canvas.h"
#include "engine/scene/PackedScene.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/Node.h"

namespace game {

std::unique_ptr<eng::Node> MakeSceneNode(const std::string& scenePath) {
    auto scene = eng::ResourceLoader::LoadScene(scenePath);
    return scene ? scene->Instantiate() : nullptr;
}

eng::Control* PlaceDialog(eng::Node* parent, std::unique_ptr<eng::Control> dialog) {
    if (!parent || !dialog) return nullptr;
    eng::Vec2 at = kDialogViewPosition;
    // A dialog opened by another dialog sits in that one's space, which is already moved to the middle.
    if (auto* item = dynamic_cast<eng::CanvasItem*>(parent)) {
        eng::Transform2D toView = eng::Canvas::CanvasToViewTransform(item) * item->GetGlobalTransform();
        at = toView.AffineInverse().Xform(kDialogViewPosition);
    }
    dialog->SetPosition(at);
    return parent->AddChild(std::move(dialog));
}

}  // namespace game
