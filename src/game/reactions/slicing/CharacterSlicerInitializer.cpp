/*
 * Makes one throwaway cut per process through the engine's slicer and destroys the pieces in the
 * completion. A static flag shared by all instances lets the first one with a live slicer do the
 * work; later calls return at once.
 */
#include "game/reactions/slicing/CharacterSlicerInitializer.h"

#include "core/log/LogManager.h"
#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace Quillmont::PulpBlitz::Game {

void CharacterSlicerInitializer::Initialize()
{
    CharacterSlicer* slicer = _characterSlicer.Get();
    if (_initialized || slicer == nullptr) {
        return;
    }
    Tools::LogManager::Loggger().Information("CharacterSlicerInitializer -> Initialize");
    // Set only after the slicer was found, so an instance without one leaves the warm-up to
    // another. It is also set before the cut starts, so a cut that fails is not tried again.
    _initialized = true;
    const Engine::Plane plane(Engine::Vec3(1.0f, 0.0f, 0.0f), slicer->GetTransform().Position());
    // Straight to the library: no cutter index, no generation check of the game's slicer.
    slicer->SliceableObject::Slice(plane, [](Engine::SliceResult* result) {
        if (result == nullptr || !result->isCut) {
            Tools::LogManager::Loggger().Error("CharacterSlicerInitializer -> Initialize -> {0}", "Not sliced");
        }
        if (result != nullptr) {
            for (const auto& piece : {result->negativeObject, result->positiveObject}) {
                if (Engine::SceneObject* object = piece.Get()) {
                    object->GetWorld().Destroy(*object);
                }
            }
        }
        Tools::LogManager::Loggger().Debug("CharacterSlicerInitializer -> Initialize -> OnComplete");
    });
}

void CharacterSlicerInitializer::Visit(Engine::Archive& archive)
{
    archive.Field("characterSlicer", _characterSlicer);
}

} // namespace Quillmont::PulpBlitz::Game
