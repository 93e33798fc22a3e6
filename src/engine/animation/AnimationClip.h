#pragma once

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimationLoadResult.h"
#include "engine/math/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quillmont::Engine {

namespace Detail {
class AnimationJsonReader;
}

/// Keyframed local poses of named bones over time, plus the events the clip raises. Built
/// once from its JSON recipe and shared, immutable, by every animator that plays it.
///
/// Recipe: `{"type": "AnimationClip", "name", "loop" [false], "length" [last pose time],
/// "poses": [{"time", "bones": {"<bone>": {"position": [x, y, z], "rotation": [x, y, z]}}}],
/// "events": [{"time", "function", "string", "int", "float"}]}` — rotations are Euler degrees
/// (applied z, x, y), positions metres; a bone keeps its own keys for what its poses give.
class AnimationClip {
public:
    /// Keys of one bone, each track sorted by time (seconds).
    struct Channel {
        std::string bone;
        std::vector<float> positionTimes;
        std::vector<Vec3> positions;
        std::vector<float> rotationTimes;
        std::vector<Quat> rotations;
    };

    /// `lengthSeconds` must be > 0; events are sorted by time here.
    AnimationClip(std::string name, float lengthSeconds, bool loop, std::vector<Channel> channels,
        std::vector<AnimationEvent> events);

    /// Builds a clip from its recipe; errors name `sourceName` and the JSON pointer.
    static AnimationLoadResult<AnimationClip> FromJson(const nlohmann::json& json, std::string_view sourceName);
    /// The same, for loaders that embed clip recipes: errors go to `reader`, under `pointer`.
    /// Returns null when the recipe has errors.
    static std::shared_ptr<const AnimationClip> Read(const nlohmann::json& json, Detail::AnimationJsonReader& reader,
        const std::string& pointer, std::string_view fallbackName);

    [[nodiscard]] const std::string& Name() const { return _name; }
    /// Seconds from the first to the last frame of the clip.
    [[nodiscard]] float Length() const { return _length; }
    [[nodiscard]] bool Loop() const { return _loop; }
    [[nodiscard]] const std::vector<Channel>& Channels() const { return _channels; }
    /// Sorted by time.
    [[nodiscard]] const std::vector<AnimationEvent>& Events() const { return _events; }

    /// The clip time played `seconds` after the start: wrapped when `loop`, else held at the end.
    [[nodiscard]] float ClipTime(double seconds, bool loop) const;
    /// Interpolated keys at clip time `t` (held before the first and after the last key).
    /// Return false when the channel has no keys of that kind.
    static bool SamplePosition(const Channel& channel, float t, Vec3& out);
    static bool SampleRotation(const Channel& channel, float t, Quat& out);

private:
    std::string _name;
    float _length;
    bool _loop;
    std::vector<Channel> _channels;
    std::vector<AnimationEvent> _events;
};

} // namespace Quillmont::Engine
