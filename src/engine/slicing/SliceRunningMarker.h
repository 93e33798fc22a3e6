#pragma once

#include "engine/scene/Component.h"

namespace Quillmont::Engine {

/// Marks an object whose cut is running: added by the first cut of the object and enabled
/// exactly while one of its cuts runs; a cut of the object is refused meanwhile.
class SliceRunningMarker final : public Component {};

} // namespace Quillmont::Engine
