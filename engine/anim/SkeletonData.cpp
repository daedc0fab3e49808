/*
 * Turns the raw lists and dictionaries of a skeleton record into typed bones, slots, skins and
 * animations. OnLoaded builds them in order of dependence: bones, then the slots that name bones,
 * then skins and animations, so a name can be resolved to an index as soon as it is read. Small
 * readers convert one value each, and a value they cannot accept throws through Fail with the path
 * of the field. The Find methods serve both the loading and the later lookups.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/Skin.h"
#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"

namespace eng {

// These registered fields are the raw record. Lookups use the parsed lists with the trailing
// underscore, so changing a raw field has no effect on them until OnLoaded runs again.
ENG_REGISTER(SkeletonData, "SkeletonData") {
    ENG_PROP(bones);
    ENG_PROP(slots);
    ENG_PROP(skins);
    ENG_PROP(animations);
}

SkeletonData::SkeletonData() = default;
SkeletonData::~SkeletonData() = default;

namespace {

// Angles are degrees in the record and radians once parsed: 90 becomes about 1.5708.
constexpr double kDegrees = kPi / 180.0;

// Being noreturn, it lets a reader end on a Fail call without a return value. A where of
// "bones[2].name" starts the message with "field 'bones[2].name': ".
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw RecordError{"field '" + where + "': " + what};
}

// The caller's holder keeps the dictionary alive while a range-for walks it. A pointer returned by
// value would be a temporary that, before C++23, is gone before the first pass.
const DictPtr& DictOf(const Value& v, const std::string& where, DictPtr& holder) {
    holder = v.AsDict();
    if (!holder) Fail(where, "expected object");
    return holder;
}

// Returned by value, so callers store it in a named ArrayPtr before they loop over it.
ArrayPtr ArrayOf(const Value& v, const std::string& where) {
    ArrayPtr a = v.AsArray();
    if (!a) Fail(where, "expected list");
    return a;
}

// Has no default, so a field read through it is required unless the caller tests for null first.
std::string TextOf(const Value& v, const std::string& where) {
    if (!v.IsString()) Fail(where, "expected text");
    return v.AsString();
}

// Only null gives the default; a value of the wrong type is an error, so a mistyped field does not
// quietly turn into the default.
double NumberOr(const Value& v, double def, const std::string& where) {
    if (v.IsNull()) return def;
    if (!v.IsNumber()) Fail(where, "expected number");
    return v.AsReal();
}

// Takes a ready vector or a list of exactly two numbers. The size is tested before the elements,
// so a short list is never indexed past its end.
Vec2 Vec2Or(const Value& v, Vec2 def, const std::string& where) {
    if (v.IsNull()) return def;
    if (v.IsVec2()) return v.AsVec2();
    ArrayPtr a = v.AsArray();
    if (!a || a->size() != 2 || !(*a)[0].IsNumber() || !(*a)[1].IsNumber()) Fail(where, "expected [x, y]");
    return {(*a)[0].AsReal(), (*a)[1].AsReal()};
}

Color ColorOr(const Value& v, Color def, const std::string& where) {
    if (v.IsNull()) return def;
    if (v.IsColor()) return v.AsColor();
    Color c;
    // Text that FromHex refuses falls through to the list test and ends at the Fail below.
    if (v.IsString() && Color::FromHex(v.AsString().c_str(), c)) return c;
    ArrayPtr a = v.AsArray();
    if (a && (a->size() == 3 || a->size() == 4)) {
        // Alpha starts at 1, so the three-number list [1, 0, 0] reads as an opaque red.
        double p[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < a->size(); ++i) {
            if (!(*a)[i].IsNumber()) Fail(where, "expected colour");
            p[i] = (*a)[i].AsReal();
        }
        return {p[0], p[1], p[2], p[3]};
    }
    Fail(where, "expected colour \"#rrggbb\" or [r, g, b, a]");
}

// Null and "linear" both return an untouched Curve, so the defaults of Curve have to mean linear.
Curve CurveOf(const Value& v, const std::string& where) {
    Curve c;
    if (v.IsNull()) return c;
    if (v.IsString()) {
        if (v.AsString() == "linear") return c;
        if (v.AsString() == "stepped") {
            c.kind = Curve::Kind::Stepped;
            return c;
        }
        Fail(where, "unknown curve '" + v.AsString() + "'");
    }
    ArrayPtr a = v.AsArray();
    if (!a || a->size() != 4) Fail(where, "expected \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2]");
    double p[4];
    for (size_t i = 0; i < 4; ++i) {
        if (!(*a)[i].IsNumber()) Fail(where, "expected number in bezier curve");
        p[i] = (*a)[i].AsReal();
    }
    c.kind = Curve::Kind::Bezier;
    c.cx1 = p[0], c.cy1 = p[1], c.cx2 = p[2], c.cy2 = p[3];
    return c;
}

// Keys must be given in time order, so that sampling can search them.
template <typename K>
void CheckOrder(const std::vector<K>& keys, const std::string& where) {
    // Starting at 1 lets empty and single-key lists pass. Equal times are allowed, which permits a
    // jump at one moment; times 0, 0.5, 0.2 fail at index 2.
    for (size_t i = 1; i < keys.size(); ++i)
        if (keys[i].time < keys[i - 1].time)
            Fail(where + "[" + std::to_string(i) + "].time", "keys must be in time order");
}

// A key without a time sits at 0. Callers read the time first, because the object check here is
// what entitles them to index the key's other fields.
double KeyTime(const Value& key, const std::string& where) {
    if (!key.IsDict()) Fail(where, "expected object");
    double t = NumberOr(key["time"], 0.0, where + ".time");
    if (t < 0) Fail(where + ".time", "must not be negative");
    return t;
}

Attachment ParseAttachment(const std::string& name, const Value& v, const std::string& where) {
    if (!v.IsDict()) Fail(where, "expected object");
    Attachment a;
    a.name = name;
    std::string kind = v["kind"].IsNull() ? "rect" : TextOf(v["kind"], where + ".kind");
    if (kind == "rect")
        a.kind = AttachmentKind::Rect;
    else if (kind == "circle")
        a.kind = AttachmentKind::Circle;
    else if (kind == "picture")
        a.kind = AttachmentKind::Picture;
    else
        Fail(where + ".kind", "unknown kind '" + kind + "' (rect, circle or picture)");
    a.position = Vec2Or(v["position"], {}, where + ".position");
    a.rotation = NumberOr(v["rotation"], 0.0, where + ".rotation") * kDegrees;
    a.scale = Vec2Or(v["scale"], {1, 1}, where + ".scale");
    // A picture without a size keeps the empty default instead of the 10 by 10 of the other kinds.
    a.size = Vec2Or(v["size"], a.kind == AttachmentKind::Picture ? Vec2{} : Vec2{10, 10}, where + ".size");
    // Read for every kind, so a malformed radius fails even on a rect.
    a.radius = NumberOr(v["radius"], 5.0, where + ".radius");
    a.color = ColorOr(v["color"], {}, where + ".color");
    // Only the picture kind reads this field, and there it is required.
    if (a.kind == AttachmentKind::Picture) a.picture = TextOf(v["picture"], where + ".picture");
    return a;
}

}  // namespace

// Returns the first match, or -1. While OnLoaded runs it sees just the bones added so far, which
// its duplicate and parent checks rely on.
int SkeletonData::FindBone(std::string_view name) const {
    for (size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Null when there is no such skin; Skeleton::SetSkinByName then keeps the skin it has.
std::shared_ptr<const Skin> SkeletonData::FindSkin(std::string_view name) const {
    for (const auto& s : skins_)
        if (s->GetName() == name) return s;
    return nullptr;
}

// Null when there is no such animation, which AnimationState::MakeEntry passes on as a null entry.
std::shared_ptr<const Animation> SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& a : animations_)
        if (a->name == name) return a;
    return nullptr;
}

// The parsed lists are emptied first, so loading again rebuilds them instead of reporting every
// bone as defined twice.
void SkeletonData::OnLoaded() {
    bones_.clear();
    slots_.clear();
    skins_.clear();
    animations_.clear();
    DictPtr holder;

    if (bones) {
        for (size_t i = 0; i < bones->size(); ++i) {
            std::string where = "bones[" + std::to_string(i) + "]";
            const Value& v = (*bones)[i];
            if (!v.IsDict()) Fail(where, "expected object");
            BoneData b;
            b.name = TextOf(v["name"], where + ".name");
            // Tested before the push, or the bone would find itself.
            if (FindBone(b.name) >= 0) Fail(where + ".name", "bone '" + b.name + "' is defined twice");
            if (!v["parent"].IsNull()) {
                std::string parent = TextOf(v["parent"], where + ".parent");
                // Only earlier bones can be found, so a parent's index is always below its
                // child's: with "hip" at 0, a "leg" at 1 naming it gets parent 0.
                // Skeleton::UpdateWorldTransform needs this order for its single pass, and it also
                // rules out cycles.
                b.parent = FindBone(parent);
                if (b.parent < 0) Fail(where + ".parent", "no earlier bone '" + parent + "'");
            }
            b.position = Vec2Or(v["position"], {}, where + ".position");
            b.rotation = NumberOr(v["rotation"], 0.0, where + ".rotation") * kDegrees;
            b.scale = Vec2Or(v["scale"], {1, 1}, where + ".scale");
            bones_.push_back(std::move(b));
        }
    }
    if (slots) {
        for (size_t i = 0; i < slots->size(); ++i) {
            std::string where = "slots[" + std::to_string(i) + "]";
            const Value& v = (*slots)[i];
            if (!v.IsDict()) Fail(where, "expected object");
            SlotData s;
            s.name = TextOf(v["name"], where + ".name");
            if (FindSlot(s.name) >= 0) Fail(where + ".name", "slot '" + s.name + "' is defined twice");
            std::string bone = TextOf(v["bone"], where + ".bone");
            // All bones are loaded by now, so a slot may name any of them.
            s.bone = FindBone(bone);
            if (s.bone < 0) Fail(where + ".bone", "no bone '" + bone + "'");
            // The name is not checked against the skins, which are parsed later and may each offer
            // different attachments.
            if (!v["attachment"].IsNull()) s.attachment = TextOf(v["attachment"], where + ".attachment");
            s.color = ColorOr(v["color"], {}, where + ".color");
            slots_.push_back(std::move(s));
        }
    }
    if (skins) {
        for (const auto& [skinName, skinValue] : *skins) {
            std::string where = "skins." + skinName;
            auto skin = std::make_shared<Skin>(skinName);
            for (const auto& [slotName, slotValue] : *DictOf(skinValue, where, holder)) {
                std::string slotWhere = where + "." + slotName;
                // Attachments are filed under the slot's index, the same index
                // Skeleton::GetAttachment asks the skin with.
                int slot = FindSlot(slotName);
                if (slot < 0) Fail(slotWhere, "no slot '" + slotName + "'");
                // A holder of its own, since the enclosing loop is still walking the dictionary
                // kept by the outer one.
                DictPtr entries;
                for (const auto& [attName, attValue] : *DictOf(slotValue, slotWhere, entries))
                    skin->SetAttachment(slot, attName,
                                        std::make_shared<Attachment>(
                                            ParseAttachment(attName, attValue, slotWhere + "." + attName)));
            }
            skins_.push_back(std::move(skin));
        }
    }
    if (animations) {
        for (const auto& [animName, animValue] : *animations) {
            std::string where = "animations." + animName;
            auto anim = std::make_shared<Animation>();
            anim->name = animName;
            DictPtr animDict;
            // Called for its check and for filling animDict; the returned reference is not needed.
            DictOf(animValue, where, animDict);
            // Latest time of any key or event, used as the duration when none is given. Bone keys
            // up to 0.8 and an event at 1.2 give 1.2.
            double lastKey = 0.0;
            auto seen = [&lastKey](double t) { lastKey = std::max(lastKey, t); };
            if (const Value* bonesV = animDict->Find("bones")) {
                DictPtr boneMap;
                for (const auto& [boneName, tlValue] : *DictOf(*bonesV, where + ".bones", boneMap)) {
                    std::string tw = where + ".bones." + boneName;
                    BoneTimeline tl;
                    tl.bone = FindBone(boneName);
                    if (tl.bone < 0) Fail(tw, "no bone '" + boneName + "'");
                    if (!tlValue.IsDict()) Fail(tw, "expected object");
                    // Each list is optional; a bone entry without any still adds a timeline, with
                    // nothing in it.
                    if (!tlValue["rotate"].IsNull()) {
                        ArrayPtr keys = ArrayOf(tlValue["rotate"], tw + ".rotate");
                        for (size_t k = 0; k < keys->size(); ++k) {
                            std::string kw = tw + ".rotate[" + std::to_string(k) + "]";
                            RotateKey key;
                            key.time = KeyTime((*keys)[k], kw);
                            key.angle = NumberOr((*keys)[k]["angle"], 0.0, kw + ".angle") * kDegrees;
                            key.curve = CurveOf((*keys)[k]["curve"], kw + ".curve");
                            seen(key.time);
                            tl.rotate.push_back(key);
                        }
                        CheckOrder(tl.rotate, tw + ".rotate");
                    }
                    // Translate and scale keys have the same shape, so one loop reads both; only
                    // the target list and the default differ. A scale key without a value means 1
                    // by 1, as zero would flatten the bone.
                    for (const char* which : {"translate", "scale"}) {
                        if (tlValue[which].IsNull()) continue;
                        bool isScale = std::string(which) == "scale";
                        auto& list = isScale ? tl.scale : tl.translate;
                        Vec2 def = isScale ? Vec2{1, 1} : Vec2{};
                        ArrayPtr keys = ArrayOf(tlValue[which], tw + "." + which);
                        for (size_t k = 0; k < keys->size(); ++k) {
                            std::string kw = tw + "." + which + "[" + std::to_string(k) + "]";
                            Vec2Key key;
                            key.time = KeyTime((*keys)[k], kw);
                            key.value = Vec2Or((*keys)[k]["value"], def, kw + ".value");
                            key.curve = CurveOf((*keys)[k]["curve"], kw + ".curve");
                            seen(key.time);
                            list.push_back(key);
                        }
                        // Checked, not sorted: a misplaced key is reported with its index.
                        CheckOrder(list, tw + "." + which);
                    }
                    anim->bones.push_back(std::move(tl));
                }
            }
            if (const Value* slotsV = animDict->Find("slots")) {
                DictPtr slotMap;
                for (const auto& [slotName, tlValue] : *DictOf(*slotsV, where + ".slots", slotMap)) {
                    std::string tw = where + ".slots." + slotName;
                    SlotTimeline tl;
                    tl.slot = FindSlot(slotName);
                    if (tl.slot < 0) Fail(tw, "no slot '" + slotName + "'");
                    if (!tlValue.IsDict()) Fail(tw, "expected object");
                    if (!tlValue["attachment"].IsNull()) {
                        ArrayPtr keys = ArrayOf(tlValue["attachment"], tw + ".attachment");
                        for (size_t k = 0; k < keys->size(); ++k) {
                            std::string kw = tw + ".attachment[" + std::to_string(k) + "]";
                            AttachmentKey key;
                            key.time = KeyTime((*keys)[k], kw);
                            const Value& n = (*keys)[k]["name"];
                            // A key without a name is valid and keeps the default name of
                            // AttachmentKey. No curve is read here, as names cannot be blended.
                            if (!n.IsNull()) key.name = TextOf(n, kw + ".name");
                            seen(key.time);
                            tl.attachment.push_back(std::move(key));
                        }
                        CheckOrder(tl.attachment, tw + ".attachment");
                    }
                    if (!tlValue["color"].IsNull()) {
                        ArrayPtr keys = ArrayOf(tlValue["color"], tw + ".color");
                        for (size_t k = 0; k < keys->size(); ++k) {
                            std::string kw = tw + ".color[" + std::to_string(k) + "]";
                            ColorKey key;
                            key.time = KeyTime((*keys)[k], kw);
                            key.color = ColorOr((*keys)[k]["color"], {}, kw + ".color");
                            key.curve = CurveOf((*keys)[k]["curve"], kw + ".curve");
                            seen(key.time);
                            tl.color.push_back(key);
                        }
                        CheckOrder(tl.color, tw + ".color");
                    }
                    anim->slots.push_back(std::move(tl));
                }
            }
            if (const Value* eventsV = animDict->Find("events")) {
                ArrayPtr evs = ArrayOf(*eventsV, where + ".events");
                for (size_t k = 0; k < evs->size(); ++k) {
                    std::string kw = where + ".events[" + std::to_string(k) + "]";
                    EventKey key;
                    key.time = KeyTime((*evs)[k], kw);
                    key.name = TextOf((*evs)[k]["name"], kw + ".name");
                    seen(key.time);
                    anim->events.push_back(std::move(key));
                }
                // Events, unlike timeline keys, may be written in any order. They must be sorted
                // because AnimationState::QueueEvents stops at the first one past its range; the
                // stable sort keeps events of equal time in written order, which is the order they
                // are reported in.
                std::stable_sort(anim->events.begin(), anim->events.end(),
                                 [](const EventKey& a, const EventKey& b) { return a.time < b.time; });
            }
            const Value* dur = animDict->Find("duration");
            // A given duration wins even when it is shorter than the last key: keys up to 1.2 with
            // a duration of 1.0 give 1.0. A null one falls back to lastKey.
            // AnimationState::MakeEntry takes the result as the entry's end.
            anim->duration = dur ? NumberOr(*dur, lastKey, where + ".duration") : lastKey;
            if (anim->duration < 0) Fail(where + ".duration", "must not be negative");
            animations_.push_back(std::move(anim));
        }
    }
}

}  // namespace eng
