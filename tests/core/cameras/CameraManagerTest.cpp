/*
 * Checks how cameras hide, show and register by role. MakeCamera builds a camera whose item
 * registers itself with the CameraManager, and the tests then look it up by type. They cover
 * replacement by a later camera of the same role, destruction, and the unloading of a scene, which
 * removes its cameras but leaves the manager in place.
 */
#include "EngineFixture.h"

#include "core/cameras/CameraItem.h"
#include "core/cameras/CameraManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

#include <cstdint>
#include <string>

namespace Quillmont::Tools {
namespace {

using Engine::SceneObject;

class CameraManagerTest : public Engine::Testing::EngineFixture {
protected:
    /// A camera object with its item, as a scene would place it.
    CameraItem& MakeCamera(const std::string& name, ECameraType type, std::uint32_t mask = 0xFFFFFFFFu)
    {
        SceneObject& object = GetWorld().CreateObject(name);
        // Switched off while it is put together, so that the item registers only once its mask and
        // type are set; otherwise it could register under the wrong role.
        object.SetActive(false);
        object.AddComponent<Engine::Camera>().SetCullingMask(mask);
        CameraItem& item = object.AddComponent<CameraItem>();
        item.SetCameraType(type);
        object.SetActive(true); // created: registers itself
        return item;
    }
};

TEST_F(CameraManagerTest, ASecondHideKeepsTheMaskOfTheFirstSoShowRestoresTheOriginal)
{
    CameraItem& item = MakeCamera("Game", ECameraType::GAME, 0b1011u);
    item.Show();
    EXPECT_EQ(item.Camera()->CullingMask(), 0b1011u) << "Show before any Hide changes nothing";
    item.Hide();
    EXPECT_EQ(item.Camera()->CullingMask(), 0u);
    // The mask is already 0 here. Saving it again would overwrite 0b1011, and Show would then
    // leave the camera drawing nothing.
    item.Hide();
    item.Show();
    EXPECT_EQ(item.Camera()->CullingMask(), 0b1011u);
}

TEST_F(CameraManagerTest, CamerasAreFoundByRoleAndTheLastOfARoleWins)
{
    CameraManager& cameras = CameraManager::Instance();
    EXPECT_EQ(cameras.GetCamera(ECameraType::UI), nullptr) << "never registered";
    CameraItem& first = MakeCamera("Game A", ECameraType::GAME);
    CameraItem& ui = MakeCamera("UI", ECameraType::UI);
    EXPECT_EQ(cameras.GetCamera(ECameraType::GAME), &first);
    CameraItem& second = MakeCamera("Game B", ECameraType::GAME);
    EXPECT_EQ(cameras.GetCamera(ECameraType::GAME), &second);
    EXPECT_EQ(cameras.GetCamera(ECameraType::UI), &ui);
    EXPECT_EQ(cameras.GetCamera(ECameraType::SCREENSHOT), nullptr);
}

TEST_F(CameraManagerTest, ADestroyedCameraReadsAbsentAndItsRoleCanBeFilledAgain)
{
    CameraItem& gone = MakeCamera("Game", ECameraType::GAME);
    GetWorld().Destroy(gone.Owner());
    // Destroy only queues the object; the flush removes it, so the lookup below runs after it has
    // really gone.
    GetWorld().FlushDestroys();
    CameraManager& cameras = CameraManager::Instance();
    EXPECT_EQ(cameras.GetCamera(ECameraType::GAME), nullptr);
    CameraItem& next = MakeCamera("Game 2", ECameraType::GAME);
    EXPECT_EQ(cameras.GetCamera(ECameraType::GAME), &next);
}

TEST_F(CameraManagerTest, TheManagerSurvivesSceneLoadsButTheScenesCamerasDoNot)
{
    Engine::World& world = GetWorld();
    Engine::Scene& first = world.CreateScene(1, "First");
    world.SetActiveScene(first);
    MakeCamera("UI", ECameraType::UI);
    // Held as a Ref so that the check after the unload can tell whether the manager is still
    // alive, where a plain pointer would dangle.
    const Engine::Ref<CameraManager> manager(CameraManager::Instance());
    EXPECT_NE(manager->Owner().Name().find("[DontDestroy]"), std::string::npos);

    Engine::Scene& second = world.CreateScene(2, "Second");
    // The second scene becomes active first, so the active scene is not the one being unloaded.
    world.SetActiveScene(second);
    world.UnloadScene(first);
    ASSERT_TRUE(manager);
    // It must be the same object, not a new manager that would also have no UI camera.
    EXPECT_EQ(&CameraManager::Instance(), manager.Get());
    EXPECT_EQ(manager->GetCamera(ECameraType::UI), nullptr);
}

} // namespace
} // namespace Quillmont::Tools
