/*
 * Reads or writes one muscle's settings through the archive and, after reading, reports bad values
 * and puts usable ones in place of a bad mass or size.
 */
#include "engine/puppet/MuscleSettings.h"

#include "engine/asset/Archive.h"

#include <cmath>

namespace Quillmont::Engine {

void MuscleSettings::Visit(Archive& archive)
{
    archive.Field("bone", bone);
    archive.Field("group", group);
    archive.Field("parent", parent);
    archive.Field("shape", shape);
    archive.Field("center", center);
    archive.Field("size", size);
    archive.Field("direction", direction);
    // Read into a copy, so a bad number never reaches `mass`: reading -2 over the default 1 keeps
    // 1.
    float readMass = mass;
    archive.Field("mass", readMass);
    archive.Field("twistLimits", twistLimits);
    archive.Field("swingLimit", swingLimit);
    if (!archive.IsReading()) {
        return;
    }
    if (std::isfinite(readMass) && readMass > 0.0f) {
        mass = readMass;
    } else {
        archive.ErrorAt("mass", "must be a positive number of kilograms; keeping " + std::to_string(mass));
    }
    if (bone.empty()) {
        archive.ErrorAt("bone", "names no bone");
    }
    if (size) {
        // A box given [0.1, 0.2] has two numbers where three are wanted, so its size is dropped
        // and `MuscleFactory` fits the collider instead.
        const std::size_t wanted = shape == EMuscleShape::BOX ? 3 : shape == EMuscleShape::CAPSULE ? 2 : 1;
        bool positive = size->size() == wanted;
        for (float value : *size) {
            positive = positive && std::isfinite(value) && value > 0.0f;
        }
        if (!positive) {
            archive.ErrorAt("size", "needs " + std::to_string(wanted) + " positive numbers for this shape; fitted instead");
            size.reset();
        }
    }
}

} // namespace Quillmont::Engine
