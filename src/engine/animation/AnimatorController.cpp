/*
 * Builds an immutable controller from JSON, turning the names used in the text into indices and
 * hashes for playback. The reader class walks the document in dependency order (parameters, clips,
 * states, any-state transitions, default state) and fills a name-to-index map for each kind that
 * later sections look up. Problems are appended to a shared error list while reading goes on, so
 * half-valid entries may sit in the controller for a time. FromJson hands the controller out only
 * if that list is still empty at the end. The remaining methods are lookups on the finished
 * controller.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimationJsonReader.h"
#include "engine/animation/AnimatorHash.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>

namespace Quillmont::Engine {

/// Reads a controller recipe into a controller, collecting errors.
class AnimatorControllerReader {
public:
    using Reader = Detail::AnimationJsonReader;

    // Keeps references to its arguments, the lookup included, so it must not outlive them;
    // FromJson uses it as a temporary within one statement.
    AnimatorControllerReader(AnimatorController& out, Reader& reader, const AnimatorController::ClipLookup& lookup)
        : _out(out)
        , _reader(reader)
        , _lookup(lookup)
    {
    }

    void ReadDocument(const nlohmann::json& json)
    {
        if (!_reader.ExpectObject(json, "",
                {"type", "name", "parameters", "clips", "defaultState", "states", "anyStateTransitions"})) {
            return;
        }
        std::string type = "AnimatorController";
        // A missing type is accepted; only a present but different one is an error.
        if (_reader.Read(json, "type", "", type) && type != "AnimatorController") {
            _reader.Error("/type", "expected \"AnimatorController\", found \"" + type + "\"");
        }
        // The source name serves as the fallback and stays in place when the document has no
        // usable name.
        _out._name = _reader.Source();
        _reader.Read(json, "name", "", _out._name);
        // The order matters: states look up clips, and their transitions look up parameters, in
        // maps that these two calls fill.
        ReadParameters(json);
        ReadClips(json);
        ReadStates(json);
        // Any-state transitions name their destinations, so they can be read only after the states
        // are indexed.
        if (const nlohmann::json* list = _reader.Array(json, "anyStateTransitions", "")) {
            ReadTransitions(*list, "/anyStateTransitions", _out._anyStateTransitions);
        }
        std::string defaultState;
        // Without this field the controller keeps the default state it was constructed with.
        if (_reader.Read(json, "defaultState", "", defaultState)) {
            const auto it = _stateIndex.find(defaultState);
            if (it == _stateIndex.end()) {
                _reader.Error("/defaultState", "unknown state '" + defaultState + "'");
            } else {
                _out._defaultState = it->second;
            }
        }
    }

private:
    // Rejected entries are skipped and take no index. If entry 0 is bad, entry 1 becomes parameter
    // 0, which does no harm because the reported error already prevents the controller from being
    // returned.
    void ReadParameters(const nlohmann::json& json)
    {
        const nlohmann::json* list = _reader.Array(json, "parameters", "");
        if (list == nullptr) {
            return;
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            const nlohmann::json& item = (*list)[i];
            const std::string pointer = Reader::Child("/parameters", i);
            if (!_reader.ExpectObject(item, pointer, {"name", "type", "default"})) {
                continue;
            }
            AnimatorParameter parameter;
            if (!ReadName(item, pointer, parameter.name)) {
                continue;
            }
            parameter.hash = AnimatorHash(parameter.name);
            std::string typeName;
            if (!_reader.Read(item, "type", pointer, typeName, true)) {
                continue;
            }
            const auto type = EnumFromName<EAnimatorParameterType>(typeName);
            if (!type) {
                _reader.Error(Reader::Child(pointer, "type"), "unknown parameter type '" + typeName + "' (BOOL, FLOAT, INT, TRIGGER)");
                continue;
            }
            parameter.type = *type;
            // The declared type picks the overload of Read, so a default of the wrong JSON kind is
            // reported. An absent default leaves the member's initial value.
            switch (parameter.type) {
            case EAnimatorParameterType::BOOL: _reader.Read(item, "default", pointer, parameter.defaultBool); break;
            case EAnimatorParameterType::FLOAT: _reader.Read(item, "default", pointer, parameter.defaultFloat); break;
            case EAnimatorParameterType::INT: _reader.Read(item, "default", pointer, parameter.defaultInt); break;
            case EAnimatorParameterType::TRIGGER:
                if (item.contains("default")) {
                    _reader.Error(Reader::Child(pointer, "default"), "a trigger always starts unset");
                }
                break;
            }
            // Equal names also have equal hashes, so this test must come before the hash test to
            // give the more exact message.
            if (_parameterIndex.count(parameter.name) != 0) {
                _reader.Error(Reader::Child(pointer, "name"), "duplicate parameter '" + parameter.name + "'");
                continue;
            }
            // Parameters are found by hash at run time, so two different names with one hash could
            // not be told apart: FindParameter would return the first for both.
            if (_out.FindParameter(parameter.hash) >= 0) {
                _reader.Error(Reader::Child(pointer, "name"), "parameter '" + parameter.name + "' has the id of another; rename it");
                continue;
            }
            // The index is the size before the push, and the name is copied into the map before
            // the parameter is moved away.
            _parameterIndex.emplace(parameter.name, static_cast<int>(_out._parameters.size()));
            _out._parameters.push_back(std::move(parameter));
        }
    }

    void ReadClips(const nlohmann::json& json)
    {
        // Clips are an object keyed by name, not a list, so the array helper does not fit. The
        // section is optional, since a state may have no clip.
        const auto it = json.find("clips");
        if (it == json.end()) {
            return;
        }
        if (!it->is_object()) {
            _reader.Error("/clips", "expected an object of clip names");
            return;
        }
        // The JSON library keeps object keys sorted, so clip indices follow the order of the names
        // and not the order in the text. Keys are unique, which rules out duplicate clips.
        for (const auto& [name, value] : it->items()) {
            const std::string pointer = Reader::Child("/clips", name);
            std::shared_ptr<const AnimationClip> clip;
            if (value.is_string()) {
                const std::string path = value.get<std::string>();
                // An empty lookup function is allowed and makes any clip given by path unknown;
                // inline recipes still work.
                clip = _lookup ? _lookup(path) : nullptr;
                if (clip == nullptr) {
                    _reader.Error(pointer, "unknown clip '" + path + "'");
                }
            } else if (value.is_object()) {
                clip = AnimationClip::Read(value, _reader, pointer, name);
            } else {
                _reader.Error(pointer, "expected a clip recipe or a clip path");
            }
            // A clip that failed gets no index, so a state that uses it reports an unknown clip as
            // well.
            if (clip != nullptr) {
                _clipIndex.emplace(name, static_cast<int>(_out._clips.size()));
                _out._clips.push_back(std::move(clip));
            }
        }
    }

    // Works in two passes over the same list: the first creates and indexes the states by name,
    // the second fills in their fields and transitions.
    void ReadStates(const nlohmann::json& json)
    {
        const nlohmann::json* list = _reader.Array(json, "states", "", true);
        if (list == nullptr) {
            return;
        }
        if (list->empty()) {
            _reader.Error("/states", "a controller needs at least one state");
            return;
        }
        // Names first: transitions may lead to states listed after them.
        for (std::size_t i = 0; i < list->size(); ++i) {
            const nlohmann::json& item = (*list)[i];
            const std::string pointer = Reader::Child("/states", i);
            AnimatorState state;
            if (!item.is_object() || !ReadName(item, pointer, state.name)) {
                if (!item.is_object()) {
                    _reader.Error(pointer, "expected an object");
                }
                // The empty name marks an unusable entry, which FindState then passes over.
                state.name.clear();
            } else if (_stateIndex.count(state.name) != 0) {
                _reader.Error(Reader::Child(pointer, "name"), "duplicate state '" + state.name + "'");
            } else if (_out.FindState(AnimatorHash(state.name)) >= 0) {
                // States are looked up by hash when played, so a collision would make the later
                // state unreachable by its id.
                _reader.Error(Reader::Child(pointer, "name"), "state '" + state.name + "' has the id of another; rename it");
            } else {
                _stateIndex.emplace(state.name, static_cast<int>(i));
            }
            state.nameHash = AnimatorHash(state.name);
            // An entry is pushed even when its name was rejected, so that position i in the list
            // and in _states stay the same. The second pass and _stateIndex both rely on that.
            _out._states.push_back(std::move(state));
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            const nlohmann::json& item = (*list)[i];
            const std::string pointer = Reader::Child("/states", i);
            if (!_reader.ExpectObject(item, pointer, {"name", "clip", "tag", "speed", "loop", "transitions"})) {
                continue;
            }
            AnimatorState& state = _out._states[i];
            std::string clipName;
            if (_reader.Read(item, "clip", pointer, clipName)) {
                const auto clip = _clipIndex.find(clipName);
                if (clip == _clipIndex.end()) {
                    _reader.Error(Reader::Child(pointer, "clip"), "unknown clip '" + clipName + "'");
                } else {
                    state.clip = clip->second;
                    // The clip supplies the looping default, and the state's own loop field, read
                    // further down, overrides it. A looping clip with "loop": false in the state
                    // plays once; reversing the two steps would lose the override.
                    state.loop = _out._clips[static_cast<std::size_t>(state.clip)]->Loop();
                }
            }
            if (_reader.Read(item, "tag", pointer, state.tag)) {
                state.tagHash = AnimatorHash(state.tag);
            }
            // The negative value is already stored at this point, but the error keeps the
            // controller from being returned.
            if (_reader.Read(item, "speed", pointer, state.speed) && state.speed < 0.0f) {
                _reader.Error(Reader::Child(pointer, "speed"), "speed must be >= 0");
            }
            _reader.Read(item, "loop", pointer, state.loop);
            if (const nlohmann::json* transitions = _reader.Array(item, "transitions", pointer)) {
                ReadTransitions(*transitions, Reader::Child(pointer, "transitions"), state.transitions);
            }
        }
    }

    // Serves both a state's own list and the any-state list; the pointer argument makes errors
    // name the right one. Transitions are kept in the order in which they were written.
    void ReadTransitions(const nlohmann::json& list, const std::string& listPointer, std::vector<AnimatorTransition>& out)
    {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const nlohmann::json& item = list[i];
            const std::string pointer = Reader::Child(listPointer, i);
            if (!_reader.ExpectObject(item, pointer,
                    {"to", "name", "conditions", "hasExitTime", "exitTime", "duration", "fixedDuration", "offset",
                        "canTransitionToSelf"})) {
                continue;
            }
            AnimatorTransition transition;
            std::string to;
            if (_reader.Read(item, "to", pointer, to, true)) {
                const auto it = _stateIndex.find(to);
                if (it == _stateIndex.end()) {
                    _reader.Error(Reader::Child(pointer, "to"), "unknown state '" + to + "'");
                } else {
                    transition.destination = it->second;
                }
            }
            // An empty name counts as no name, so the hash keeps its initial value.
            if (_reader.Read(item, "name", pointer, transition.name) && !transition.name.empty()) {
                transition.nameHash = AnimatorHash(transition.name);
            }
            _reader.Read(item, "hasExitTime", pointer, transition.hasExitTime);
            if (_reader.Read(item, "exitTime", pointer, transition.exitTime) && transition.exitTime < 0.0f) {
                _reader.Error(Reader::Child(pointer, "exitTime"), "exit time must be >= 0");
            }
            if (_reader.Read(item, "duration", pointer, transition.duration) && transition.duration < 0.0f) {
                _reader.Error(Reader::Child(pointer, "duration"), "duration must be >= 0");
            }
            _reader.Read(item, "fixedDuration", pointer, transition.fixedDuration);
            // Both ends are allowed: 0 and 1 pass, 1.2 is reported.
            if (_reader.Read(item, "offset", pointer, transition.offset)
                && (transition.offset < 0.0f || transition.offset > 1.0f)) {
                _reader.Error(Reader::Child(pointer, "offset"), "offset is a normalized time, 0 to 1");
            }
            _reader.Read(item, "canTransitionToSelf", pointer, transition.canTransitionToSelf);
            const nlohmann::json* conditions = _reader.Array(item, "conditions", pointer);
            if (conditions != nullptr) {
                const std::string conditionsPointer = Reader::Child(pointer, "conditions");
                for (std::size_t c = 0; c < conditions->size(); ++c) {
                    AnimatorCondition condition;
                    // A bad condition is left out, with its error already reported, and the rest
                    // of the list is still checked.
                    if (ReadCondition((*conditions)[c], Reader::Child(conditionsPointer, c), condition)) {
                        transition.conditions.push_back(condition);
                    }
                }
            }
            // Looks at the JSON list and not at the conditions that were accepted. A list holding
            // one misspelled parameter thus yields only the error about that parameter, not a
            // second one about missing conditions.
            if (!transition.hasExitTime && (conditions == nullptr || conditions->empty())) {
                _reader.Error(pointer, "a transition needs conditions or an exit time");
            }
            out.push_back(std::move(transition));
        }
    }

    // Reads one condition and checks that its mode suits the parameter's type, which is why
    // parameters must be loaded by now. False means it must not be used and the cause has been
    // reported.
    bool ReadCondition(const nlohmann::json& item, const std::string& pointer, AnimatorCondition& out)
    {
        if (!_reader.ExpectObject(item, pointer, {"parameter", "mode", "threshold"})) {
            return false;
        }
        std::string name;
        if (!_reader.Read(item, "parameter", pointer, name, true)) {
            return false;
        }
        const auto it = _parameterIndex.find(name);
        if (it == _parameterIndex.end()) {
            _reader.Error(Reader::Child(pointer, "parameter"), "unknown parameter '" + name + "'");
            return false;
        }
        out.parameter = it->second;
        const EAnimatorParameterType type = _out._parameters[static_cast<std::size_t>(out.parameter)].type;
        const bool isFlag = type == EAnimatorParameterType::BOOL || type == EAnimatorParameterType::TRIGGER;
        std::string modeName;
        // The mode is required for numbers only. A bool or trigger condition may omit it and keeps
        // the mode that AnimatorCondition starts with.
        if (_reader.Read(item, "mode", pointer, modeName, !isFlag)) {
            const auto mode = EnumFromName<EAnimatorConditionMode>(modeName);
            if (!mode) {
                _reader.Error(Reader::Child(pointer, "mode"), "unknown condition mode '" + modeName + "'");
                return false;
            }
            out.mode = *mode;
        } else if (!isFlag) {
            return false;
        }
        using M = EAnimatorConditionMode;
        bool fits = false;
        switch (type) {
        case EAnimatorParameterType::BOOL: fits = out.mode == M::IF || out.mode == M::IF_NOT; break;
        // A trigger can be tested only for being set; testing for its absence is refused, unlike
        // for a bool.
        case EAnimatorParameterType::TRIGGER: fits = out.mode == M::IF; break;
        // Equality modes are refused for floats, while the int case below takes everything except
        // the two flag modes.
        case EAnimatorParameterType::FLOAT: fits = out.mode == M::GREATER || out.mode == M::LESS; break;
        case EAnimatorParameterType::INT: fits = out.mode != M::IF && out.mode != M::IF_NOT; break;
        }
        if (!fits) {
            _reader.Error(Reader::Child(pointer, "mode"),
                "mode " + std::string(EnumName(out.mode)) + " does not apply to " + std::string(EnumName(type)) + " parameter '" + name + "'");
            return false;
        }
        if (isFlag) {
            // The condition still counts as read, but the stray threshold is an error and so fails
            // the load.
            if (item.contains("threshold")) {
                _reader.Error(Reader::Child(pointer, "threshold"), "a bool or trigger condition has no threshold");
            }
            return true;
        }
        if (!_reader.Read(item, "threshold", pointer, out.threshold, true)) {
            return false;
        }
        // The threshold is a float for both number types, so fractions have to be ruled out here:
        // 2.5 differs from its floor 2 and is rejected, while -3 equals its floor and passes.
        if (type == EAnimatorParameterType::INT && out.threshold != std::floor(out.threshold)) {
            _reader.Error(Reader::Child(pointer, "threshold"), "an int condition needs a whole threshold");
            return false;
        }
        return true;
    }

    // Treats a missing, non-string or empty name as a failure. Empty names must not get through
    // because FindState uses them as the mark of an unusable state.
    bool ReadName(const nlohmann::json& item, const std::string& pointer, std::string& out)
    {
        if (!_reader.Read(item, "name", pointer, out, true)) {
            return false;
        }
        if (out.empty()) {
            _reader.Error(Reader::Child(pointer, "name"), "empty name");
            return false;
        }
        return true;
    }

    AnimatorController& _out;
    Reader& _reader;
    const AnimatorController::ClipLookup& _lookup;
    // These maps exist only during loading; each gives the position of a name in the matching
    // vector of the controller.
    std::map<std::string, int, std::less<>> _parameterIndex;
    std::map<std::string, int, std::less<>> _clipIndex;
    std::map<std::string, int, std::less<>> _stateIndex;
};

AnimationLoadResult<AnimatorController> AnimatorController::FromJson(const nlohmann::json& json, std::string_view sourceName,
    const ClipLookup& clips)
{
    AnimationLoadResult<AnimatorController> result;
    // The reader appends straight into the result's error list, so testing that list afterwards
    // covers the whole document.
    Detail::AnimationJsonReader reader(sourceName, result.errors);
    auto controller = std::make_shared<AnimatorController>();
    AnimatorControllerReader(*controller, reader, clips).ReadDocument(json);
    // A single error withholds the asset. Callers therefore never see a controller with unresolved
    // names or values out of range that were reported on the way.
    if (result.errors.empty()) {
        result.asset = std::move(controller);
    }
    return result;
}

// A linear search that returns the first match or -1. It is also used during loading, where it
// sees just the parameters accepted so far.
int AnimatorController::FindParameter(int hash) const
{
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].hash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::FindState(int hash) const
{
    for (std::size_t i = 0; i < _states.size(); ++i) {
        // Unusable states carry the hash of an empty name, so the name is tested as well to keep
        // that hash from matching them.
        if (_states[i].nameHash == hash && !_states[i].name.empty()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The pointer is owned by the controller and must not be kept beyond it. Null stands for both an
// index out of range and a state without a clip.
const AnimationClip* AnimatorController::StateClip(int state) const
{
    if (state < 0 || static_cast<std::size_t>(state) >= _states.size()) {
        return nullptr;
    }
    const int clip = _states[static_cast<std::size_t>(state)].clip;
    return clip >= 0 ? _clips[static_cast<std::size_t>(clip)].get() : nullptr;
}

float AnimatorController::StateLength(int state) const
{
    const AnimationClip* clip = StateClip(state);
    // A state without a clip counts as having length 1, so it still has a usable length for
    // normalized times; an invalid index gives the same value.
    return clip != nullptr ? clip->Length() : 1.0f;
}

} // namespace Quillmont::Engine
