#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Value.h"
#include "engine/resource/Resource.h"

namespace eng {

class Skin;
class Animation;

struct BoneData {
    std::string name;
    int parent = -1;
    // Setup pose relative to the parent bone (or to the sprite for a root bone). Radians.
    Vec2 position;
    double rotation = 0.0;
    Vec2 scale{1.0, 1.0};
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // shown in the setup pose; empty shows nothing
    Color color;
};

enum class AttachmentKind { Rect, Circle, Picture };

/// What a slot shows: a drawn shape in a colour, or a picture, placed relative to the slot's bone.
struct Attachment {
    std::string name;
    AttachmentKind kind = AttachmentKind::Rect;
    Vec2 position;
    double rotation = 0.0;
    Vec2 scale{1.0, 1.0};
    Vec2 size{10.0, 10.0};  // a rectangle's or picture's size, centred on the position
    double radius = 5.0;    // a circle's
    std::string picture;    // a picture's data path
    Color color;
};

/// A skeleton's designer data, loaded as a record ("type": "SkeletonData") through the cache:
///
///   "bones":  [ {"name", "parent"?, "position"?: [x, y], "rotation"?: degrees, "scale"?: [x, y]} ]
///             (parents come before their children)
///   "slots":  [ {"name", "bone", "attachment"?, "color"?} ]   list order is the draw order, back first
///   "skins":  { skinName: { slotName: { attachmentName: ATTACHMENT } } }
///             ATTACHMENT = {"kind": "rect" | "circle" | "picture", "position"?, "rotation"?, "scale"?,
///                           "size"?, "radius"?, "picture"?, "color"?}
///   "animations": { name: { "duration"?: s (default: the last key), "bones": { boneName: {
///                     "rotate": [ {"time", "angle", "curve"?} ], "translate": [ {"time", "value"} ],
///                     "scale": [ {"time", "value"} ] } },
///                   "slots": { slotName: { "attachment": [ {"time", "name": text or null} ],
///                                          "color": [ {"time", "color"} ] } },
///                   "events": [ {"time", "name"} ] } }
///
/// Timeline values are relative to the setup pose: rotations and translations are added, scales
/// multiplied. A key's "curve" ("linear" by default, "stepped", or a bezier [cx1, cy1, cx2, cy2])
/// shapes the way to the next key. Colours are "#rrggbb[aa]" or [r, g, b, a?]. The skin named
/// "default", when there is one, is the skin a new skeleton starts with.
class SkeletonData : public Resource {
    ENG_CLASS(SkeletonData, Resource)
public:
    SkeletonData();
    ~SkeletonData() override;

    const std::vector<BoneData>& Bones() const { return bones_; }
    const std::vector<SlotData>& Slots() const { return slots_; }
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    std::shared_ptr<const Skin> FindSkin(std::string_view name) const;
    std::shared_ptr<const Skin> GetDefaultSkin() const { return FindSkin("default"); }
    std::shared_ptr<const Animation> FindAnimation(std::string_view name) const;
    const std::vector<std::shared_ptr<const Skin>>& Skins() const { return skins_; }
    const std::vector<std::shared_ptr<const Animation>>& Animations() const { return animations_; }

    /// Builds the typed data from the raw fields; throws RecordError naming the field.
    void OnLoaded() override;

    // Raw fields as the loader sets them.
    ArrayPtr bones;
    ArrayPtr slots;
    DictPtr skins;
    DictPtr animations;

private:
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<std::shared_ptr<const Skin>> skins_;
    std::vector<std::shared_ptr<const Animation>> animations_;
};

}  // namespace eng
