// The game camera's framing of every shipped stage: at the moment a stage starts, and on the
// walk into it, no character a player may want to tap (an enemy, a hostage) hides behind the
// player or behind another character. Each character is the upright box around its body's
// capsule, projected through the game camera as the scene builds it (the player's camera
// point, the rig's nodes and the camera's lens as the game scene sets them).
#include "EngineFixture.h"
#include "GameContentFixture.h"

#include "app/shell/GameTypes.h"
#include "engine/asset/AssetStore.h"
#include "engine/asset/AssetTypeRegistry.h"
#include "engine/asset/ComponentRegistry.h"
#include "engine/asset/Instantiate.h"
#include "engine/asset/Template.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/BaseRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/characters/base/ICharacterController.h"
#include "game/characters/enemies/IEnemyCharacterController.h"
#include "game/characters/enemies/LevelStageEnemiesController.h"
#include "game/characters/hostages/IHostageCharacterController.h"
#include "game/characters/hostages/LevelStageHostagesController.h"
#include "game/levels/config/LocationsConfigs.h"
#include "game/levels/items/ILevelItem.h"
#include "game/levels/stages/ILevelStageItem.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game {
namespace {

/// How much of a target's box another, nearer box may cover: the edges of two bodies side by
/// side still leave the target plainly tappable.
constexpr float CoverMargin = 0.15f;
/// Points of the walk into a stage looked at, the start point included.
constexpr int WalkSamples = 6;

/// A rectangle in window viewport units.
struct ScreenBox {
    Engine::Vec2 min{std::numeric_limits<float>::max()};
    Engine::Vec2 max{std::numeric_limits<float>::lowest()};

    [[nodiscard]] float Area() const { return std::max(0.0f, max.x - min.x) * std::max(0.0f, max.y - min.y); }
    [[nodiscard]] ScreenBox Intersection(const ScreenBox& other) const
    {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    [[nodiscard]] bool OnScreen() const { return max.x > 0.0f && min.x < 1.0f && max.y > 0.0f && min.y < 1.0f; }
};

/// A character's body as seen by the camera.
struct Seen {
    std::string name;
    ScreenBox box;
    float depth = 0.0f;
    bool target = false;
};

/// The upright capsule a character stands in: its tallest solid capsule collider.
struct Capsule {
    Engine::Vec3 feet{0.0f};
    float radius = 0.0f;
    float height = 0.0f;
};

std::optional<Capsule> CapsuleOf(Engine::SceneObject& root)
{
    std::vector<Engine::CapsuleCollider*> capsules;
    root.GetComponentsInChildren(capsules);
    const Engine::CapsuleCollider* tallest = nullptr;
    for (const Engine::CapsuleCollider* capsule : capsules) {
        if (!capsule->IsTrigger() && (tallest == nullptr || capsule->Height() > tallest->Height())) {
            tallest = capsule;
        }
    }
    if (tallest == nullptr) {
        return std::nullopt;
    }
    const Engine::Vec3 centre = tallest->GetTransform().TransformPoint(tallest->Center());
    return Capsule{centre - Engine::Vec3(0.0f, tallest->Height() * 0.5f, 0.0f), tallest->Radius(), tallest->Height()};
}

void AddCorners(const Engine::Camera& camera, const Engine::Vec3& min, const Engine::Vec3& max, ScreenBox& box)
{
    for (const float x : {min.x, max.x}) {
        for (const float y : {min.y, max.y}) {
            for (const float z : {min.z, max.z}) {
                const Engine::Vec3 point = camera.WorldToViewportPoint({x, y, z});
                box.min = glm::min(box.min, Engine::Vec2(point));
                box.max = glm::max(box.max, Engine::Vec2(point));
            }
        }
    }
}

/// What the camera shows of a character: the screen box around its meshes (each mesh's own
/// box projected), or around its body capsule when it draws nothing. The depth is that of its
/// capsule's middle, or of its feet.
Seen See(const Engine::Camera& camera, const std::string& name, Engine::SceneObject& root, const Engine::Vec3& feet, bool target)
{
    const std::optional<Capsule> capsule = CapsuleOf(root);
    const Engine::Vec3 middle = capsule ? capsule->feet + Engine::Vec3(0.0f, capsule->height * 0.5f, 0.0f) : feet;
    Seen seen{name, {}, camera.WorldToViewportPoint(middle).z, target};
    std::vector<Engine::BaseRenderer*> renderers;
    root.GetComponentsInChildren(renderers);
    for (const Engine::BaseRenderer* renderer : renderers) {
        if ((dynamic_cast<const Engine::MeshRenderer*>(renderer) == nullptr
                && dynamic_cast<const Engine::SkinnedMeshRenderer*>(renderer) == nullptr)
            || !renderer->Owner().ActiveInHierarchy()) {
            continue;
        }
        const Engine::Bounds bounds = renderer->WorldBounds();
        AddCorners(camera, bounds.Min(), bounds.Max(), seen.box);
    }
    if (seen.box.Area() <= 0.0f && capsule) {
        const Engine::Vec3 side(capsule->radius, 0.0f, capsule->radius);
        AddCorners(camera, capsule->feet - side, capsule->feet + side + Engine::Vec3(0.0f, capsule->height, 0.0f), seen.box);
    }
    return seen;
}

/// The first object named `name` in a scene file's object list, looked for depth first.
const nlohmann::json* FindObject(const nlohmann::json& objects, const std::string& name)
{
    if (!objects.is_array()) {
        return nullptr;
    }
    for (const nlohmann::json& object : objects) {
        if (!object.is_object()) {
            continue;
        }
        if (object.contains("name") && object["name"] == name) {
            return &object;
        }
        if (object.contains("children")) {
            if (const nlohmann::json* found = FindObject(object["children"], name)) {
                return found;
            }
        }
    }
    return nullptr;
}

class CameraFramingTest : public Engine::Testing::EngineFixture {
protected:
    CameraFramingTest()
    {
        Project::Game::RegisterComponents(components);
        Project::Game::RegisterAssetTypes(assetTypes);
        store = std::make_unique<Engine::AssetStore>(PB_CONTENT_DIR, components, assetTypes);
        BuildCameraRig();
        player = &InstantiateOrFail("Characters/Player/Player");
        playerBody = player->Find("Body");
        cameraPoint = player->Find("Body/CameraPoint");
    }

    Engine::SceneObject& InstantiateOrFail(const std::string& path)
    {
        return Testing::GameContentFixture::Instantiate(*store, path, templates);
    }

    /// The game scene's camera rig, its nodes placed and its lens set as the scene file says.
    void BuildCameraRig()
    {
        std::ifstream file(std::string(PB_CONTENT_DIR) + "/Scenes/Game.json");
        const nlohmann::json scene = nlohmann::json::parse(file);
        const nlohmann::json* rig = scene.contains("objects") ? FindObject(scene["objects"], "GameCamera") : nullptr;
        ASSERT_NE(rig, nullptr) << "the game scene has a GameCamera";
        rigRoot = &GetWorld().CreateObject("GameCamera");
        Engine::SceneObject* parent = rigRoot;
        const nlohmann::json* node = rig;
        for (const char* name : {"DiedPoint", "Camera"}) {
            node = node->contains("children") ? FindObject((*node)["children"], name) : nullptr;
            ASSERT_NE(node, nullptr) << name;
            Engine::SceneObject& object = GetWorld().CreateObject(name, parent);
            const auto position = node->value("position", std::vector<float>{0, 0, 0});
            const auto rotation = node->value("rotation", std::vector<float>{0, 0, 0});
            object.GetTransform().SetLocalPosition({position[0], position[1], position[2]});
            object.GetTransform().SetLocalEulerAngles({rotation[0], rotation[1], rotation[2]});
            parent = &object;
        }
        camera = &parent->AddComponent<Engine::Camera>();
        for (const nlohmann::json& component : node->value("components", nlohmann::json::array())) {
            if (component.value("type", "") == "Camera") {
                camera->SetFieldOfView(component.value("fieldOfView", 60.0f));
                camera->SetNearClipPlane(component.value("nearClipPlane", 0.3f));
                camera->SetFarClipPlane(component.value("farClipPlane", 1000.0f));
            }
        }
        // The window's default portrait size.
        camera->SetTargetSize({450, 975});
    }

    /// Stands the player at `position` facing `lookAt`, and the camera rig where it follows.
    void PlacePlayer(const Engine::Vec3& position, const Engine::Vec3& lookAt)
    {
        player->GetTransform().SetPosition(position);
        Engine::Vec3 forward = lookAt - position;
        if (glm::length(forward) > 1.0e-4f) {
            playerBody->GetTransform().SetForward(forward);
        }
        rigRoot->GetTransform().SetPositionAndRotation(cameraPoint->GetTransform().Position(),
            cameraPoint->GetTransform().Rotation());
    }

    /// Every character of `stage` and the player, as the camera sees them now.
    std::vector<Seen> SeeStage(const ILevelStageItem& stage) const
    {
        std::vector<Seen> seen{See(*camera, "the player", *player, player->GetTransform().Position(), false)};
        const auto add = [&](const ICharacterController* character, const char* kind) {
            const auto* component = dynamic_cast<const Engine::Component*>(character);
            if (component == nullptr) {
                return;
            }
            seen.push_back(See(*camera, std::string(kind) + " " + component->Owner().Name(), component->Owner(),
                character->GetMoveTransform().Position(), true));
        };
        if (const LevelStageEnemiesController* enemies = stage.GetEnemiesController()) {
            for (int i = 0; i < enemies->GetCharactersCount(false); ++i) {
                add(enemies->GetCharacterItem(i), "enemy");
            }
        }
        if (const LevelStageHostagesController* hostages = stage.GetHostagesController()) {
            for (int i = 0; i < hostages->GetCharactersCount(false); ++i) {
                add(hostages->GetCharacterItem(i), "hostage");
            }
        }
        return seen;
    }

    /// Every target covered by a nearer character beyond the margin, one line each; with
    /// `onScreen`, also every target that much outside the window.
    static std::vector<std::string> Covered(const std::vector<Seen>& seen, bool onScreen)
    {
        std::vector<std::string> problems;
        for (const Seen& target : seen) {
            if (!target.target || target.depth <= 0.0f || target.box.Area() <= 0.0f) {
                continue;
            }
            const ScreenBox window{Engine::Vec2(0.0f), Engine::Vec2(1.0f)};
            const float outside = 1.0f - target.box.Intersection(window).Area() / target.box.Area();
            if (onScreen && outside > CoverMargin) {
                std::ostringstream line;
                line << target.name << " is " << static_cast<int>(outside * 100.0f + 0.5f) << "% off the screen";
                problems.push_back(line.str());
            }
            for (const Seen& other : seen) {
                if (&other == &target || other.depth <= 0.0f || other.depth >= target.depth) {
                    continue;
                }
                const float covered = target.box.Intersection(other.box).Area() / target.box.Area();
                if (covered > CoverMargin) {
                    std::ostringstream line;
                    line << target.name << " is " << static_cast<int>(covered * 100.0f + 0.5f) << "% behind " << other.name;
                    problems.push_back(line.str());
                }
            }
        }
        return problems;
    }

    static Engine::Vec3 CentreOfEnemies(const ILevelStageItem& stage, const Engine::Vec3& fallback)
    {
        const LevelStageEnemiesController* enemies = stage.GetEnemiesController();
        return enemies != nullptr && enemies->HasAliveCharacters() ? enemies->GetCenterOfMassCharacters() : fallback;
    }

    static Engine::Vec3 NearestEnemy(const ILevelStageItem& stage, const Engine::Vec3& from, const Engine::Vec3& fallback)
    {
        const LevelStageEnemiesController* enemies = stage.GetEnemiesController();
        std::optional<Engine::Vec3> nearest;
        for (int i = 0; enemies != nullptr && i < enemies->GetCharactersCount(false); ++i) {
            const IEnemyCharacterController* enemy = enemies->GetCharacterItem(i);
            if (enemy == nullptr) {
                continue;
            }
            const Engine::Vec3 position = enemy->GetMoveTransform().Position();
            if (!nearest || glm::distance(position, from) < glm::distance(*nearest, from)) {
                nearest = position;
            }
        }
        return nearest.value_or(fallback);
    }

    /// Every framing problem of the level at `levelPath`, one line each naming the stage, the
    /// moment and the target.
    std::vector<std::string> FramingProblems(const std::string& levelPath)
    {
        std::vector<std::string> problems;
        Engine::SceneObject& levelObject = InstantiateOrFail(levelPath);
        const ILevelItem* level = levelObject.GetComponent<ILevelItem>();
        if (level == nullptr) {
            return {levelPath + " has no level item"};
        }
        const Engine::Transform* previousExit = nullptr;
        for (int s = 0; s < level->GetStagesCount(); ++s) {
            const ILevelStageItem* stage = level->GetLevelStageItem(s);
            const Engine::Transform* start = stage != nullptr ? stage->GetPlayerStartPoint() : nullptr;
            if (start == nullptr) {
                problems.push_back(levelPath + " stage " + std::to_string(s) + " has no start point");
                continue;
            }
            const Engine::Vec3 startPosition = start->Position();
            const Engine::Vec3 ahead = stage->GetPlayerExitPoint() != nullptr ? stage->GetPlayerExitPoint()->Position()
                                                                                : startPosition + Engine::Vec3(0, 0, 1);
            const Engine::Vec3 centre = CentreOfEnemies(*stage, ahead);

            struct Pose {
                Engine::Vec3 position;
                Engine::Vec3 lookAt;
                std::string when;
                bool settled;
            };
            // The player faces the middle of a stage's enemies; a level's first stage also
            // waits for its first tap with the player facing the nearest enemy, before it
            // turns. Every target must be on the screen then. On the walk in it turns towards
            // that middle.
            std::vector<Pose> poses = {{startPosition, centre, "at the start, turned to the middle", true}};
            if (s == 0) {
                poses.push_back({startPosition, NearestEnemy(*stage, startPosition, centre), "waiting for the first tap", true});
            }
            if (previousExit != nullptr) {
                for (int i = 0; i < WalkSamples - 1; ++i) {
                    const float t = static_cast<float>(i) / static_cast<float>(WalkSamples - 1);
                    poses.push_back({glm::mix(previousExit->Position(), startPosition, t), centre,
                        "walking in, " + std::to_string(static_cast<int>(t * 100.0f)) + "% of the way", false});
                }
            }
            for (const Pose& pose : poses) {
                PlacePlayer(pose.position, pose.lookAt);
                for (const std::string& problem : Covered(SeeStage(*stage), pose.settled)) {
                    problems.push_back(levelPath + " stage " + std::to_string(s) + ", " + pose.when + ": " + problem);
                }
            }
            previousExit = stage->GetPlayerExitPoint();
        }
        GetWorld().Destroy(levelObject);
        RunFrames(1);
        return problems;
    }

    Engine::ComponentRegistry components;
    Engine::AssetTypeRegistry assetTypes;
    std::unique_ptr<Engine::AssetStore> store;
    std::vector<std::shared_ptr<Engine::Template>> templates;
    Engine::SceneObject* rigRoot = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::SceneObject* player = nullptr;
    Engine::SceneObject* playerBody = nullptr;
    Engine::SceneObject* cameraPoint = nullptr;
};

TEST_F(CameraFramingTest, NoTargetOfAShippedStageHidesBehindAnotherCharacterAtItsStartOrOnTheWayIn)
{
    ASSERT_NE(playerBody, nullptr);
    ASSERT_NE(cameraPoint, nullptr);
    const auto locations = store->Load<LocationsConfigs>("Configs/LocationsConfigs");
    ASSERT_NE(locations, nullptr);
    int levelsSeen = 0;
    for (const auto& location : locations->GetLocationConfigs()) {
        for (int levelIndex = 0; location->HasLevelConfig(levelIndex); ++levelIndex) {
            const ILevelConfig* config = location->GetLevelConfig(levelIndex);
            ASSERT_NE(config, nullptr);
            for (const std::string& problem : FramingProblems(config->GetAssetPath())) {
                ADD_FAILURE() << problem;
            }
            ++levelsSeen;
        }
    }
    EXPECT_GT(levelsSeen, 0);
}

TEST_F(CameraFramingTest, ACameraBehindThePlayersHeadOrTurnedAwayIsCaught)
{
    ASSERT_NE(cameraPoint, nullptr);
    const struct {
        const char* name;
        Engine::Vec3 position;
        Engine::Vec3 rotation;
        const char* expected;
    } cases[] = {
        {"straight behind the head", {0.0f, 1.5f, -3.0f}, {0.0f, 0.0f, 0.0f}, "% behind the player"},
        {"turned away to the side", {1.2f, 6.0f, -5.0f}, {24.0f, 40.0f, 0.0f}, "% off the screen"},
    };
    for (const auto& c : cases) {
        cameraPoint->GetTransform().SetLocalPosition(c.position);
        cameraPoint->GetTransform().SetLocalEulerAngles(c.rotation);
        const std::vector<std::string> problems = FramingProblems("Levels/Garden/Level_01");
        EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
            [&](const std::string& line) { return line.find(c.expected) != std::string::npos; }))
            << c.name << ": " << ::testing::PrintToString(problems);
    }
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game
