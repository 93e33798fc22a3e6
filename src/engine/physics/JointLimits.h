#pragma once

namespace Quillmont::Engine {

class Archive;

/// An angle range in degrees, min <= max, each within [-180, 180].
struct JointLimits {
    float min = 0.0f;
    float max = 0.0f;

    void Visit(Archive& archive);
};

/// A spring pulling towards a target and a damper resisting motion.
struct JointDrive {
    /// Newton-metres per radian (>= 0).
    float spring = 0.0f;
    /// Newton-metre-seconds per radian (>= 0).
    float damper = 0.0f;

    void Visit(Archive& archive);
};

} // namespace Quillmont::Engine
