/*
 * Converts float ranges and colour gradients between their JSON forms and their in-memory values.
 * Both readers assign the target only once the whole input has passed, so a failed read leaves the
 * old value in place.
 */
#include "engine/render/RenderArchive.h"

namespace Quillmont::Engine {

namespace {

// One gradient key with named fields, so that the generic vector reader and writer can handle the
// list.
struct GradientKey {
    float time = 0.0f;
    Color color{1, 1, 1, 1};
    void Visit(Archive& archive)
    {
        archive.Field("time", time);
        archive.Field("color", color);
    }
};

} // namespace

bool ArchiveValue<FloatRange>::Read(Archive& archive, const Json& node, FloatRange& value)
{
    if (node.is_number()) {
        value.min = value.max = node.get<float>();
        return true;
    }
    float v[2] = {};
    if (!Detail::ReadFloats(archive, node, v, 2, 2, "a number or [min, max]")) {
        return false;
    }
    // Equal ends are accepted; [2, 2] reads the same as the plain number 2.
    if (v[1] < v[0]) {
        archive.Error("the range's max is below its min");
        return false;
    }
    value = {v[0], v[1]};
    return true;
}

void ArchiveValue<FloatRange>::Write(Archive&, Json& node, FloatRange& value)
{
    // A range with equal ends collapses to one number, which `Read` expands again.
    if (value.min == value.max) {
        node = value.min;
    } else {
        node = Json::array({value.min, value.max});
    }
}

bool ArchiveValue<ColorGradient>::Read(Archive& archive, const Json& node, ColorGradient& value)
{
    std::vector<GradientKey> keys;
    if (!ArchiveValue<std::vector<GradientKey>>::Read(archive, node, keys)) {
        return false;
    }
    ColorGradient gradient;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Only a falling time is refused: 0, 0.5, 0.5, 1 passes, while 0, 0.6, 0.5 fails with the
        // error placed at index 2.
        if (i > 0 && keys[i].time < keys[i - 1].time) {
            archive.ErrorAt(std::to_string(i), "keys must be in rising time order");
            return false;
        }
        gradient.keys.emplace_back(keys[i].time, keys[i].color);
    }
    value = std::move(gradient);
    return true;
}

void ArchiveValue<ColorGradient>::Write(Archive& archive, Json& node, ColorGradient& value)
{
    std::vector<GradientKey> keys;
    for (const auto& [time, color] : value.keys) {
        keys.push_back({time, color});
    }
    ArchiveValue<std::vector<GradientKey>>::Write(archive, node, keys);
}

} // namespace Quillmont::Engine
