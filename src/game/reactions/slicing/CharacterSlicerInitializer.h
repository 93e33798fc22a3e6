#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "game/reactions/slicing/CharacterSlicer.h"

namespace Quillmont::PulpBlitz::Game {

/// Warms the slicing up once per process: the first of these to start cuts its slicer's body
/// (a hidden copy of a slicing body) along world right, so that the first real knife kill
/// finds the workers, caches and code paths ready, and throws the pieces away.
///
/// Content: characterSlicer. Main thread only.
class CharacterSlicerInitializer : public Engine::Component {
public:
    void Start() override { Initialize(); }
    void Initialize();

    /// Whether this process has made its warm-up cut.
    [[nodiscard]] static bool IsInitialized() { return _initialized; }

    void Visit(Engine::Archive& archive) override;

private:
    static inline bool _initialized = false;
    Engine::Ref<CharacterSlicer> _characterSlicer;
};

} // namespace Quillmont::PulpBlitz::Game
