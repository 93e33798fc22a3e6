#pragma once

#include "engine/scene/Component.h"

namespace Quillmont::PulpBlitz::Game {

/// Marks the canvas the ad network draws its full-screen ads and banner on. It is made once
/// for the application and outlives scene loads; it has no behaviour of its own.
class UIAdsScreen : public Engine::Component {};

} // namespace Quillmont::PulpBlitz::Game
