/*
 * Animates properties of nodes by name. Play chooses an animation, Bind resolves its tracks to
 * nodes and converts their keys, and Process then moves the clock and has Apply write the values.
 * Bound tracks point into the current animation, whose shared ownership keeps them valid, and they
 * are rebuilt on every Play.
 */
#include "engine/anim/AnimationPlayer.h"

#include <cmath>

#include "engine/core/ClassDB.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneTree.h"

namespace eng {

ENG_REGISTER(AnimationPlayer, "AnimationPlayer") {
    ENG_PROP(animations);
    ENG_PROP(autoplay);
    ENG_PROP(rootNode);
    ENG_PROP(speedScale);
    ENG_METHOD(HasAnimation);
    ENG_METHOD(Play);
    ENG_METHOD(Stop);
    ENG_METHOD(IsPlaying);
    ENG_METHOD(GetCurrentAnimation);
    ENG_METHOD(GetCurrentPosition);
    ENG_SIGNAL(animationFinished);
}

namespace {

/// A key's value in the type the property holds: data writes vectors and colours as lists.
Value ToPropertyType(const Value& key, const Value& current) {
    // A list that doesn't fit, such as three numbers for a vector, falls through and is returned
    // unchanged.
    if (current.IsVec2() && key.IsArray()) {
        const ArrayPtr& a = key.AsArray();
        if (a && a->size() == 2 && (*a)[0].IsNumber() && (*a)[1].IsNumber())
            return Value(Vec2((*a)[0].AsReal(), (*a)[1].AsReal()));
    }
    if (current.IsColor()) {
        Color c;
        if (key.IsString() && Color::FromHex(key.AsString().c_str(), c)) return Value(c);
        const ArrayPtr& a = key.IsArray() ? key.AsArray() : nullptr;
        if (a && (a->size() == 3 || a->size() == 4)) {
            // Alpha defaults to 1, so the list [1, 0.5, 0] becomes an opaque colour.
            double v[4] = {1, 1, 1, 1};
            for (size_t i = 0; i < a->size(); ++i) {
                if (!(*a)[i].IsNumber()) return key;
                v[i] = (*a)[i].AsReal();
            }
            return Value(Color(v[0], v[1], v[2], v[3]));
        }
    }
    if (current.IsReal() && key.IsInt()) return Value(key.AsReal());
    return key;
}

}  // namespace

void AnimationPlayer::OnReady() {
    // Must come before autoplay, because Play turns processing on again.
    SetProcess(false);
    if (!autoplay.empty()) Play(autoplay);
}

const PropertyAnimation* AnimationPlayer::Find(const std::string& name) const {
    for (const auto& animation : animations)
        if (animation && animation->name == name) return animation.get();
    return nullptr;
}

bool AnimationPlayer::HasAnimation(const std::string& name) const {
    return Find(name) != nullptr;
}

void AnimationPlayer::Play(const std::string& name) {
    std::shared_ptr<PropertyAnimation> found;
    for (const auto& animation : animations)
        if (animation && animation->name == name) found = animation;
    // An unknown name is only logged; whatever was playing carries on.
    if (!found) {
        LogLine("AnimationPlayer '" + GetName() + "': no animation '" + name + "'");
        return;
    }
    current_ = std::move(found);
    currentName_ = name;
    position_ = 0.0;
    playing_ = true;
    SetProcess(true);
    // Bind reads the current animation, so that is set first. Applying time 0 at once shows the
    // opening values without waiting for the next frame.
    Bind();
    Apply(0.0);
}

// Leaves the animated properties at the values last written; nothing is restored.
void AnimationPlayer::Stop() {
    playing_ = false;
    currentName_.clear();
    SetProcess(false);
}

void AnimationPlayer::Bind() {
    bound_.clear();
    Node* root = GetNodeOrNull(rootNode);
    if (!root || !current_) return;
    for (const auto& track : current_->tracks) {
        // An empty path or "." means the root itself. A track whose node or property is missing is
        // skipped, and the others still play.
        Node* node = track->path.empty() || track->path == "." ? root : root->GetNodeOrNull(track->path);
        if (!node) {
            LogLine("AnimationPlayer '" + GetName() + "': animation '" + current_->name + "' has no node '" +
                    track->path + "'");
            continue;
        }
        if (!node->HasProperty(track->property)) {
            node->Get(track->property);  // one line naming the property
            continue;
        }
        BoundTrack bound;
        bound.track = track.get();
        bound.target = node;
        Value currentValue = node->Get(track->property);
        bound.values.reserve(track->keys.size());
        // Converted once here, so Apply needn't do it every frame. The values keep the order of
        // the keys and share their index.
        for (const auto& key : track->keys) bound.values.push_back(ToPropertyType(key->value, currentValue));
        bound_.push_back(std::move(bound));
    }
}

void AnimationPlayer::Apply(double time) {
    for (const BoundTrack& bound : bound_) {
        Object* target = bound.target.Get();
        const auto& keys = bound.track->keys;
        // The target may have been freed since binding; its track is then passed over.
        if (!target || keys.empty()) continue;
        // The last key at or before `time` (the first key before it starts).
        size_t i = 0;
        while (i + 1 < keys.size() && keys[i + 1]->time <= time + kTimeEpsilon) ++i;
        const PropertyKey& key = *keys[i];
        Value value = bound.values[i];
        // The time check holds the first value until its key is reached. With keys at 0 and 2,
        // time 0.5 gives an eased fraction of 0.25; two keys at the same time give 1 instead of
        // dividing by zero.
        if (bound.track->mode == PropertyTrack::Mode::Linear && i + 1 < keys.size() && time > key.time) {
            double span = keys[i + 1]->time - key.time;
            double w = span > 0.0 ? ApplyEasing(key.trans, key.ease, (time - key.time) / span) : 1.0;
            value = InterpolateValue(bound.values[i], bound.values[i + 1], w);
        }
        target->Set(bound.track->property, value);
    }
}

void AnimationPlayer::Process(double delta) {
    if (!playing_ || !current_) return;
    position_ += delta * speedScale;
    double length = current_->length;
    if (position_ < length - kTimeEpsilon) {
        Apply(position_);
        return;
    }
    if (current_->loop && length > 0.0) {
        // Carries the overshoot into the next round: at length 1.0, position 1.25 becomes 0.25. A
        // looping animation doesn't emit the finished signal here.
        position_ = std::fmod(position_, length);
        Apply(position_);
        return;
    }
    // Pins the clock to the end, so a long frame still lands on the closing values.
    position_ = length;
    Apply(length);
    // Copied first because Stop clears the name that the signal has to carry.
    std::string finished = currentName_;
    Stop();
    // A slot may play the next animation; this one is over first.
    animationFinished.Emit(finished);
}

}  // namespace eng
