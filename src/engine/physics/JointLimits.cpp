/*
 * Reads and writes the numbers as they are; ordering and clamping are left to the joints' setters.
 */
#include "engine/physics/JointLimits.h"

#include "engine/asset/Archive.h"

namespace Quillmont::Engine {

void JointLimits::Visit(Archive& archive)
{
    archive.Field("min", min);
    archive.Field("max", max);
}

void JointDrive::Visit(Archive& archive)
{
    archive.Field("spring", spring);
    archive.Field("damper", damper);
}

} // namespace Quillmont::Engine
