#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/animation/animation_clip.h"

namespace bfn::pavilion {

// What a state's clip time does at the ends of its clip.
enum class PlaybackMode : std::int32_t {
    Hold = 0,      // stays at the end it reached
    Loop = 1,      // starts over from the other end
    PingPong = 2,  // turns round
};

// One authored look of a group: a clip, how it plays, and the weight the
// group gives it in the blend.
class State {
public:
    std::string id;  // unique within a visual object; transitions name it
    std::shared_ptr<engine::AnimationClip> animationClip;
    PlaybackMode playbackMode = PlaybackMode::Hold;
    bool reversePlayback = false;  // the clip time runs backwards; ping-pong flips it

    // The blend weight, 0 to 1 in use. Only the group writes it.
    float Weight() const { return _weight; }
    void SetWeight(float value) { _weight = value; }

    float Speed() const { return _speed; }
    void SetSpeed(float value) { _speed = value; }

    // Seconds one play of the clip takes at Speed. Setting a length of 0 or
    // less stops the state (Speed 0). The group's per-frame advance of the
    // clip time does not read Speed.
    float Length() const;
    void SetLength(float value);

private:
    float ClipLength() const { return animationClip ? animationClip->length : 0.0f; }

    float _weight = 0.0f;
    float _speed = 1.0f;
};

}  // namespace bfn::pavilion
