/*
 * Turns a JSON recipe into an immutable clip and samples it. `FromJson` sets up a reader and calls
 * `Read`, which gathers poses into one channel per bone, then settles the length, then checks
 * events against that length. Reading goes on after most errors so that one load reports many of
 * them, and a clip is built only if none were added. At playback, `ClipTime` maps elapsed seconds
 * to clip time, which the sample methods take as `t`.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/AnimationJsonReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <map>

namespace Quillmont::Engine {

AnimationClip::AnimationClip(std::string name, float lengthSeconds, bool loop, std::vector<Channel> channels,
    std::vector<AnimationEvent> events)
    : _name(std::move(name))
    , _length(lengthSeconds)
    , _loop(loop)
    , _channels(std::move(channels))
    , _events(std::move(events))
{
    assert(_length > 0.0f && "A clip needs a length");
    // Stable, so events with equal times keep the order they were given in.
    std::stable_sort(_events.begin(), _events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.timeSeconds < b.timeSeconds; });
}

float AnimationClip::ClipTime(double seconds, bool loop) const
{
    if (seconds <= 0.0) {
        return 0.0f;
    }
    if (!loop) {
        return static_cast<float>(std::min<double>(seconds, _length));
    }
    // The remainder is taken in double, so long play times keep their precision. With a length of
    // 2, 5 seconds gives 1 and exactly 2 gives 0; without looping both give 2.
    return static_cast<float>(std::fmod(seconds, static_cast<double>(_length)));
}

namespace {

// Shared by both tracks. `times` must be sorted and `values` must have the same size; `out` is
// left untouched when there are no keys.
template <class T, class Mix>
bool Sample(const std::vector<float>& times, const std::vector<T>& values, float t, T& out, Mix mix)
{
    if (times.empty()) {
        return false;
    }
    // Finds the first key later than `t`. With times 0, 1, 2 and `t` = 1.5 it is index 2, so keys
    // 1 and 2 blend with `u` = 0.5. At `t` = 1 it is also index 2, but `u` = 0 gives key 1
    // exactly.
    const auto upper = std::upper_bound(times.begin(), times.end(), t);
    if (upper == times.begin()) {
        out = values.front();
    } else if (upper == times.end()) {
        out = values.back();
    } else {
        const auto i = static_cast<std::size_t>(upper - times.begin());
        const float span = times[i] - times[i - 1];
        const float u = span > 0.0f ? (t - times[i - 1]) / span : 1.0f;
        out = mix(values[i - 1], values[i], u);
    }
    return true;
}

} // namespace

bool AnimationClip::SamplePosition(const Channel& channel, float t, Vec3& out)
{
    return Sample(channel.positionTimes, channel.positions, t, out,
        [](const Vec3& a, const Vec3& b, float u) { return glm::mix(a, b, u); });
}

bool AnimationClip::SampleRotation(const Channel& channel, float t, Quat& out)
{
    return Sample(channel.rotationTimes, channel.rotations, t, out,
        [](const Quat& a, const Quat& b, float u) { return glm::normalize(glm::slerp(a, b, u)); });
}

AnimationLoadResult<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json, std::string_view sourceName)
{
    AnimationLoadResult<AnimationClip> result;
    // The reader adds to `result.errors`, so that list alone decides below whether the asset is
    // set.
    Detail::AnimationJsonReader reader(sourceName, result.errors);
    auto clip = Read(json, reader, "", sourceName);
    if (result.errors.empty()) {
        result.asset = std::move(clip);
    }
    return result;
}

std::shared_ptr<const AnimationClip> AnimationClip::Read(const nlohmann::json& json, Detail::AnimationJsonReader& reader,
    const std::string& pointer, std::string_view fallbackName)
{
    using Reader = Detail::AnimationJsonReader;
    // The reader may already hold errors from an embedding loader, so success means that this
    // count has not grown, not that it is zero.
    const std::size_t errorsBefore = reader.ErrorCount();
    if (!reader.ExpectObject(json, pointer, {"type", "name", "loop", "length", "poses", "events"})) {
        return nullptr;
    }
    // The type may be left out; the preset value then stands.
    std::string type = "AnimationClip";
    if (reader.Read(json, "type", pointer, type) && type != "AnimationClip") {
        reader.Error(Reader::Child(pointer, "type"), "expected \"AnimationClip\", found \"" + type + "\"");
    }
    std::string name(fallbackName);
    reader.Read(json, "name", pointer, name);
    bool loop = false;
    reader.Read(json, "loop", pointer, loop);

    // Channels in first-mention order, so the clip reads like its recipe.
    std::vector<AnimationClip::Channel> channels;
    // Maps a bone to its index in `channels`. An index stays valid when the vector reallocates,
    // where a pointer would not.
    std::map<std::string, std::size_t, std::less<>> channelOf;
    // Below any legal time, so a first pose at 0 passes the increasing check.
    float lastTime = -1.0f;
    if (const nlohmann::json* poses = reader.Array(json, "poses", pointer, true)) {
        const std::string posesPointer = Reader::Child(pointer, "poses");
        if (poses->empty()) {
            reader.Error(posesPointer, "a clip needs at least one pose");
        }
        for (std::size_t i = 0; i < poses->size(); ++i) {
            const nlohmann::json& pose = (*poses)[i];
            const std::string posePointer = Reader::Child(posesPointer, i);
            if (!reader.ExpectObject(pose, posePointer, {"time", "bones"})) {
                continue;
            }
            float time = 0.0f;
            if (!reader.Read(pose, "time", posePointer, time, true)) {
                continue;
            }
            // Strictly increasing times keep each track sorted without a later sort, which
            // `Sample` relies on. Times 0, 0.5, 0.5 fail at the third pose.
            if (time < 0.0f || time <= lastTime) {
                reader.Error(Reader::Child(posePointer, "time"), "pose times must be >= 0 and increasing");
                continue;
            }
            // Set before the bones are checked, so a pose with bad bones still counts for the
            // order of later poses and for the default length.
            lastTime = time;
            const auto bonesIt = pose.find("bones");
            if (bonesIt == pose.end()) {
                reader.Error(Reader::Child(posePointer, "bones"), "missing required field");
                continue;
            }
            const std::string bonesPointer = Reader::Child(posePointer, "bones");
            if (!bonesIt->is_object()) {
                reader.Error(bonesPointer, "expected an object of bone names");
                continue;
            }
            for (const auto& [bone, keys] : bonesIt->items()) {
                const std::string bonePointer = Reader::Child(bonesPointer, bone);
                if (!keys.is_object()) {
                    reader.Error(bonePointer, "expected an object with \"position\" and/or \"rotation\"");
                    continue;
                }
                for (const auto& [key, unused] : keys.items()) {
                    if (key != "position" && key != "rotation") {
                        reader.Error(Reader::Child(bonePointer, key), "unknown field '" + key + "'");
                    }
                }
                // For a new bone the stored index is the slot that the `push_back` below fills;
                // for a known bone `try_emplace` keeps the old index.
                auto [it, added] = channelOf.try_emplace(bone, channels.size());
                if (added) {
                    channels.push_back(AnimationClip::Channel{bone, {}, {}, {}, {}});
                }
                AnimationClip::Channel& channel = channels[it->second];
                Vec3 position(0.0f);
                // Position and rotation have separate time lists, so a pose that gives only one of
                // them adds no key to the other track, which then blends across that pose.
                if (reader.Read(keys, "position", bonePointer, position)) {
                    channel.positionTimes.push_back(time);
                    channel.positions.push_back(position);
                }
                Vec3 euler(0.0f);
                if (reader.Read(keys, "rotation", bonePointer, euler)) {
                    Quat rotation = EulerToQuat(euler);
                    // Keep neighbouring keys in one hemisphere so blends take the short way.
                    if (!channel.rotations.empty() && glm::dot(channel.rotations.back(), rotation) < 0.0f) {
                        // A quaternion and its negation are the same rotation, so the pose itself
                        // does not change. The comparison uses the previous key as stored, after
                        // any flip of its own.
                        rotation = -rotation;
                    }
                    channel.rotationTimes.push_back(time);
                    channel.rotations.push_back(rotation);
                }
            }
        }
    }

    // The last pose time is the default. With no accepted pose `lastTime` is still -1, which is
    // raised to 0 and then rejected below.
    float length = std::max(lastTime, 0.0f);
    if (reader.Read(json, "length", pointer, length)) {
        if (length < lastTime) {
            reader.Error(Reader::Child(pointer, "length"), "shorter than the last pose time");
        }
    }
    // A single pose at time 0 ends up here unless "length" is given. `ClipTime` divides by the
    // length when looping, so zero must not get through.
    if (!(length > 0.0f)) {
        reader.Error(Reader::Child(pointer, "length"), "a clip must last longer than 0 s (give \"length\" for a single pose)");
    }

    std::vector<AnimationEvent> events;
    if (const nlohmann::json* list = reader.Array(json, "events", pointer)) {
        const std::string eventsPointer = Reader::Child(pointer, "events");
        for (std::size_t i = 0; i < list->size(); ++i) {
            const nlohmann::json& item = (*list)[i];
            const std::string eventPointer = Reader::Child(eventsPointer, i);
            if (!reader.ExpectObject(item, eventPointer, {"time", "function", "string", "int", "float"})) {
                continue;
            }
            AnimationEvent event;
            reader.Read(item, "time", eventPointer, event.timeSeconds, true);
            // A missing time leaves the event at 0, which is inside the range, so only the missing
            // field is reported.
            if (event.timeSeconds < 0.0f || event.timeSeconds > length) {
                reader.Error(Reader::Child(eventPointer, "time"), "outside the clip (0 to its length)");
            }
            if (reader.Read(item, "function", eventPointer, event.functionName, true) && event.functionName.empty()) {
                reader.Error(Reader::Child(eventPointer, "function"), "empty function name");
            }
            reader.Read(item, "string", eventPointer, event.stringParameter);
            reader.Read(item, "int", eventPointer, event.intParameter);
            reader.Read(item, "float", eventPointer, event.floatParameter);
            events.push_back(std::move(event));
        }
    }

    if (reader.ErrorCount() != errorsBefore) {
        return nullptr;
    }
    return std::make_shared<const AnimationClip>(std::move(name), length, loop, std::move(channels), std::move(events));
}

} // namespace Quillmont::Engine
