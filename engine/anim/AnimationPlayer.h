#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/PropertyAnimation.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

namespace eng {

/// Plays named property animations on the nodes under its root (its parent by default). It
/// advances in its own processing, so it pauses with its processing mode and follows the time
/// scale. One animation plays at a time; a track whose node or property is missing is skipped.
class AnimationPlayer : public Node {
    ENG_CLASS(AnimationPlayer, Node)
public:
    AnimationPlayer() : Node("AnimationPlayer") {}

    std::vector<std::shared_ptr<PropertyAnimation>> animations;
    /// Played when the player becomes ready; empty for none.
    std::string autoplay;
    /// Path from the player to the node the tracks' paths start from.
    std::string rootNode = "..";
    double speedScale = 1.0;

    /// Emitted when an animation that does not loop reaches its end (not on Stop).
    Signal<std::string> animationFinished;

    bool HasAnimation(const std::string& name) const;
    /// Plays `name` from its start (again, when it is the one playing); its first keys apply at
    /// once. An unknown name prints one line and changes nothing.
    void Play(const std::string& name);
    /// Stops where it is; the animated properties keep their values.
    void Stop();
    bool IsPlaying() const { return playing_; }
    /// The animation playing, empty when none.
    const std::string& GetCurrentAnimation() const { return currentName_; }
    double GetCurrentPosition() const { return position_; }

    void Process(double delta) override;

protected:
    void OnReady() override;

private:
    struct BoundTrack {
        const PropertyTrack* track = nullptr;
        Weak<Object> target;
        /// The keys' values in the property's own type.
        std::vector<Value> values;
    };
    const PropertyAnimation* Find(const std::string& name) const;
    void Bind();
    void Apply(double time);

    std::shared_ptr<PropertyAnimation> current_;
    std::string currentName_;
    double position_ = 0.0;
    bool playing_ = false;
    std::vector<BoundTrack> bound_;
};

}  // namespace eng
