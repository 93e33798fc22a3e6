#pragma once

#include "../reactions/ReactionsFixture.h"
#include "TestKnife.h"

#include "engine/scene/Component.h"
#include "game/reactions/hits/HittableSliceableCharacterItem.h"
#include "game/reactions/slicing/SliceableBodyCharacterItem.h"
#include "game/reactions/slicing/SlicingCharactersController.h"
#include "game/reactions/slicing/SlicingRegistration.h"
#include "game/weapons/bullets/ISliceableBulletItem.h"
#include "game/weapons/bullets/ISolidBulletItem.h"

#include <glm/geometric.hpp>

#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {

/// Characters whose knife kill cuts a slicing body: a cube "body" template per kind, the
/// slicing controller over a dictionary built in code.
class SlicingFixture : public ReactionsFixture {
protected:
    SlicingFixture()
    {
        if (!components.Contains("SliceableBodyCharacterItem")) {
            RegisterSlicingComponents(components);
        }
        Write("Meshes/Cube", R"({"type": "MeshRecipe", "parts": [{"name": "Cube", "shape": "box", "size": [0.6, 1.0, 0.6]}]})");
        controller.Initialize(configs);
        controller.Initialize();
    }
    ~SlicingFixture() override { controller.LateDispose(); }

    /// A slicing body template at `path`: a root with the body item, its slicer (`slicerFields`
    /// added to its entry) and one rigid body, and a child cube drawn 0.5 m up.
    void WriteBody(const std::string& path, const std::string& slicerFields = "", const std::string& rootComponents = "")
    {
        Write(path, R"({"type": "Template", "name": "Body", "components": [
            {"type": "SliceableBodyCharacterItem", "characterSlicer": "#CharacterSlicer"},
            {"type": "CharacterSlicer")" + (slicerFields.empty() ? "" : ", " + slicerFields) + R"(},
            {"type": "Rigidbody", "mass": 2, "useGravity": false})" + rootComponents + R"(],
            "children": [{"name": "Look", "position": [0, 0.5, 0], "components": [{"type": "MeshRenderer", "mesh": "Meshes/Cube"}]}]})");
    }

    /// A character of kind `ENEMY_TOMATO` under the stage at `position`, whose knife kill cuts
    /// the body of its kind.
    ReactionsTestCharacter& MakeSliceable(const Engine::Vec3& position, float health = 1.0f)
    {
        Write("Characters/Tomato", R"({"type": "Template", "name": "Tomato", "components": [
            {"type": "ReactionsTestCharacter", "healthController": "#CharacterHealthController", "characterItem": "ENEMY_TOMATO"},
            {"type": "CharacterHealthController", "health": )" + std::to_string(health) + R"(},
            {"type": "HittableSliceableCharacterItem", "characterController": "#ReactionsTestCharacter", "slicer": "#SliceableCharacterItem"},
            {"type": "SliceableCharacterItem", "characterController": "#ReactionsTestCharacter"}]})");
        Engine::SceneObject& object = Instantiate("Characters/Tomato");
        object.SetParent(&stage, false);
        object.GetTransform().SetLocalPosition(position);
        auto& character = *object.GetComponent<ReactionsTestCharacter>();
        character.Initialize();
        character.SetActive(true, true);
        return character;
    }

    void GiveBody(ECharacterId id, const std::string& path)
    {
        SlicingCharacterItemConfig config;
        config.SetAssetPath(path);
        configs.SetItemConfig(id, config);
    }

    TestKnife& MakeKnife(const Engine::Plane& plane, int index = 1)
    {
        TestKnife& knife = GetWorld().CreateObject("Knife").AddComponent<TestKnife>();
        knife.plane = plane;
        knife.index = index;
        return knife;
    }

    /// `knife` strikes `item` as a bullet does.
    void Strike(IHittableItem& item, TestKnife& knife) { item.SetHit(static_cast<IBulletItem&>(knife), shot); }

    /// Runs frames until `done` holds, at most `frames`; true when it did.
    template <class Done>
    bool RunUntil(Done done, int frames = 30)
    {
        for (int i = 0; i < frames && !done(); ++i) {
            RunFrames(1);
        }
        return done();
    }

    /// The cut pieces (objects with a slicer) standing under the stage.
    std::vector<Engine::SceneObject*> Pieces()
    {
        std::vector<Engine::SceneObject*> found;
        for (std::size_t i = 0; i < stage.ChildCount(); ++i) {
            Engine::SceneObject& object = stage.GetChild(i);
            if (!object.IsDestroyPending() && object.GetComponent<CharacterSlicer>() != nullptr) {
                found.push_back(&object);
            }
        }
        return found;
    }

    Engine::SceneObject& stage = GetWorld().CreateObject("Stage");
    SlicingCharactersItemsConfigs configs;
    SlicingCharactersController controller;
    FakeShotInfo shot;
};

} // namespace Quillmont::PulpBlitz::Game::Testing
