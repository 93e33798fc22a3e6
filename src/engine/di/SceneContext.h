#pragma once

#include "engine/scene/Component.h"

namespace Quillmont::Engine::Di {

/// Marks the object whose installers compose a context: every `MonoInstaller` on this object
/// and its children, in component and child order. One per scene (and one on the application
/// context template).
class SceneContext final : public Component {};

} // namespace Quillmont::Engine::Di
