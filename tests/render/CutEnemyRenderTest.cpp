// A knife kill in the played game, in a window (SDL's offscreen driver on a real GL context):
// the garden's first carrot is cut in two, and the frames drawn after the cut show two pieces
// moving apart with their flesh-coloured caps, and never the whole carrot again. With
// PB_SCREENSHOTS_DIR set, the frames are also kept there as PNG files.
#include "../game/gameloop/CombatHelpers.h"
#include "GameFrameChecks.h"

#include "core/cameras/CameraManager.h"
#include "core/cameras/ECameraType.h"
#include "core/cameras/ICameraItem.h"
#include "core/resources/ResourcesController.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/reactions/slicing/CharacterSlicer.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

/// The carrot's cap material is drawn in this for the test: magenta, which nothing near the
/// carrot has, so its pixels are the caps' alone however the sun and the fog shade them.
const Engine::Color CapTint{1.0f, 0.0f, 1.0f, 1.0f};

bool IsCapPixel(const Engine::Color& c)
{
    return std::min(c.r, c.b) - c.g > 0.1f && c.b > 0.7f * c.r && c.r > 0.7f * c.b;
}

/// The carrot's skin, orange under any light.
bool IsSkinPixel(const Engine::Color& c)
{
    return c.r > 0.4f && c.r - c.b > 0.35f && c.g > 0.3f * c.r && c.g < 0.8f * c.r;
}

/// Pixels within `radius` of the screen point `centre` that `is` picks.
template <class Is>
int CountAround(const Engine::CapturedFrame& frame, const Engine::Vec3& centre, float radius, Is is)
{
    int count = 0;
    for (int y = static_cast<int>(centre.y - radius); y <= static_cast<int>(centre.y + radius); ++y) {
        for (int x = static_cast<int>(centre.x - radius); x <= static_cast<int>(centre.x + radius); ++x) {
            const bool inside = x >= 0 && y >= 0 && x < frame.width && y < frame.height
                && std::hypot(static_cast<float>(x) - centre.x, static_cast<float>(y) - centre.y) <= radius;
            count += inside && is(frame.Pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

Engine::SceneObject* StageObject(const GameProbe& game)
{
    auto* stage = dynamic_cast<Engine::Component*>(game.Stage());
    return stage != nullptr ? &stage->Owner() : nullptr;
}

Engine::Camera& GameCamera()
{
    return *Tools::CameraManager::Instance().GetCamera(Tools::ECameraType::GAME)->Camera();
}

/// The pieces of the cut carrot shown on the stage.
std::vector<Engine::SceneObject*> ShownPieces(const GameProbe& game)
{
    std::vector<Engine::SceneObject*> pieces;
    std::vector<CharacterSlicer*> slicers;
    if (Engine::SceneObject* stage = StageObject(game)) {
        stage->GetComponentsInChildren(slicers, true);
    }
    for (CharacterSlicer* slicer : slicers) {
        Engine::SceneObject& piece = slicer->Owner();
        if (slicer->IsDead() && piece.ActiveInHierarchy() && !piece.IsDestroyPending()) {
            pieces.push_back(&piece);
        }
    }
    return pieces;
}

/// Renderers in the world drawing one of `meshes` now, leaving out those of characters other
/// than `owner` (enemies of the later stages share the carrot's meshes).
std::vector<const Engine::MeshRenderer*> ShowingAny(const GameProbe& game, const std::set<const Engine::Mesh*>& meshes,
    const ICharacterController* owner)
{
    std::vector<const Engine::MeshRenderer*> found;
    const Engine::Scene& scene = game.GetWorld().ActiveScene();
    for (std::size_t r = 0; r < scene.RootCount(); ++r) {
        std::vector<Engine::MeshRenderer*> renderers;
        scene.GetRoot(r).GetComponentsInChildren(renderers, true);
        for (const Engine::MeshRenderer* renderer : renderers) {
            if (!renderer->Enabled() || !renderer->Owner().ActiveInHierarchy() || renderer->Owner().IsDestroyPending()
                || !meshes.contains(renderer->SharedMesh())) {
                continue;
            }
            const auto* character = renderer->Owner().GetComponentInParent<ICharacterController>();
            if (character == nullptr || character == owner) {
                found.push_back(renderer);
            }
        }
    }
    return found;
}

/// The checks on the frame drawn `after` seconds after the cut, kept as `name`; returns how many
/// cap-coloured pixels it shows. The pieces' pixels are looked for in the first: the pieces then tumble apart with their cut faces in view. Later
/// the halves come to rest, now and then on their flat cut faces, which then hide the caps as
/// the ground does; what must hold throughout is that each cap draws in the flesh material.
int ExpectTwoPartedPiecesWithCaps(const GameProbe& game, const Engine::Material& flesh, double after, float apartAtCut,
    const std::string& name)
{
    const Engine::CapturedFrame frame = CaptureGameFrame();
    KeepFrame(frame, name);
    const std::vector<Engine::SceneObject*> pieces = ShownPieces(game);
    EXPECT_EQ(pieces.size(), 2u) << name;
    if (pieces.size() != 2u) {
        return 0;
    }
    int caps = 0;
    std::array<Engine::Vec3, 2> at;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string& piece = pieces[i]->Name();
        at[i] = GameCamera().WorldToScreenPoint(pieces[i]->GetTransform().Position());
        EXPECT_TRUE(at[i].x >= 0 && at[i].y >= 0 && at[i].x < frame.width && at[i].y < frame.height && at[i].z > 0)
            << name << ": " << piece << " on screen";
        // A piece at that distance is some 30 pixels long. Later frames draw at whatever moment
        // the window's clock reached: a half lying thin side up, or passed by a walking enemy,
        // may show only a few pixels, so only the first frame counts them.
        if (after < 0.2) {
            EXPECT_GT(CountAround(frame, at[i], 20.0f, [](const Engine::Color& c) { return IsSkinPixel(c) || IsCapPixel(c); }), 8)
                << name << ": " << piece << " drawn where it is";
        }
        caps += CountAround(frame, at[i], 40.0f, IsCapPixel);
        std::vector<Engine::MeshRenderer*> renderers;
        pieces[i]->GetComponentsInChildren(renderers);
        EXPECT_FALSE(renderers.empty()) << name << ": " << piece;
        for (const Engine::MeshRenderer* renderer : renderers) {
            const auto materials = renderer->SharedMaterials();
            EXPECT_TRUE(!materials.empty() && materials.back().Get() == &flesh)
                << name << ": the cap of " << piece << "/" << renderer->Owner().Name() << " in the flesh material";
        }
    }
    EXPECT_GT(std::hypot(at[0].x - at[1].x, at[0].y - at[1].y), 8.0f) << name << ": the pieces apart on screen";
    EXPECT_GT(glm::distance(pieces[0]->GetTransform().Position(), pieces[1]->GetTransform().Position()), apartAtCut + 0.05f)
        << name << ": the pieces moving apart";
    return caps;
}

TEST(CutEnemyRender, AKnifeCutsTheGardensCarrotIntoTwoPiecesThatPartShowingTheirFleshAndNeverTheWholeCarrotAgain)
{
    const Engine::Testing::TempFolder folder("pb-cut-render");
    bool drewAnything = false;
    IEnemyCharacterController* carrot = nullptr;
    std::shared_ptr<Engine::Material> flesh;
    // The carrot's own meshes (its limbs are every enemy's).
    std::set<const Engine::Mesh*> wholeMeshes;
    double cutAt = -1.0;
    float apartAtCut = 0.0f;
    int capPixels = 0;
    GameScript script;
    // From the cut on, in every frame: neither the carrot nor anything else draws it whole.
    script.Always([&](GameProbe& game) {
        if (cutAt < 0.0) {
            return;
        }
        const double after = game.Seconds() - cutAt;
        EXPECT_FALSE(dynamic_cast<const Engine::Component*>(carrot)->Owner().ActiveInHierarchy())
            << "the killed carrot shown again " << after << " s after the cut";
        for (const Engine::MeshRenderer* renderer : ShowingAny(game, wholeMeshes, carrot)) {
            ADD_FAILURE() << "'" << renderer->Owner().Name() << "' draws the uncut " << renderer->SharedMesh()->Name() << " "
                          << after << " s after the cut";
        }
    });
    script.Then("level ready", [](GameProbe& game) {
        return game.LevelReady() && game.IsClosed<UILevelInfoScreen>() && game.InputIdle();
    }, [](GameProbe& game) { game.Tap(); });
    script.Then("the carrot in play", [&](GameProbe& game) {
        for (IEnemyCharacterController* enemy : game.StageActive() ? StageEnemies(game, true) : std::vector<IEnemyCharacterController*>{}) {
            if (enemy->CharacterId() == ECharacterId::ENEMY_CARROT) {
                carrot = enemy;
            }
        }
        return carrot != nullptr;
    }, [&](GameProbe&) {
        flesh = Tools::ResourcesController::Instance().LoadAsset<Engine::Material>("Characters/Enemies/Carrot/Materials/CarrotFlesh");
        ASSERT_NE(flesh, nullptr);
        flesh->SetMainColor(CapTint);
        std::vector<Engine::MeshRenderer*> renderers;
        dynamic_cast<Engine::Component*>(carrot)->Owner().GetComponentsInChildren(renderers, true);
        for (const Engine::MeshRenderer* renderer : renderers) {
            if (renderer->SharedMesh() != nullptr && renderer->SharedMesh()->Name().find("Carrot") != std::string::npos) {
                wholeMeshes.insert(renderer->SharedMesh());
            }
        }
        EXPECT_GE(wholeMeshes.size(), 3u) << "hips, spine and head";
        const Engine::CapturedFrame frame = CaptureGameFrame();
        ASSERT_FALSE(frame.Empty());
        drewAnything = true;
        KeepFrame(frame, "carrot-before-the-cut");
        const Engine::Vec3 at = GameCamera().WorldToScreenPoint(carrot->GetMoveTransform().Position());
        EXPECT_LT(CountAround(frame, at, 80.0f, IsCapPixel), 5) << "nothing near the carrot passes for a cap";
    });
    // One knife at a time, the next once the last has struck: a second knife in flight would
    // cut a piece again.
    float healthAtThrow = -1.0f;
    double thrownAt = -10.0;
    script.Then("a knife cuts the carrot", [&](GameProbe& game) {
        if (const std::vector<Engine::SceneObject*> pieces = ShownPieces(game); pieces.size() >= 2) {
            cutAt = game.Seconds();
            apartAtCut = glm::distance(pieces[0]->GetTransform().Position(), pieces[1]->GetTransform().Position());
            return true;
        }
        const bool struck = carrot->GetHealth() < healthAtThrow;
        if (carrot->IsAlive() && (struck || game.Seconds() - thrownAt > 1.5) && ThrowAt(game, *carrot)) {
            healthAtThrow = carrot->GetHealth();
            thrownAt = game.Seconds();
        }
        return false;
    });
    for (const double after : {0.1, 0.5, 1.0}) {
        const std::string name = "carrot-cut-" + std::to_string(static_cast<int>(after * 1000)) + "ms";
        script.Then(name, [&, after](GameProbe& game) { return game.Seconds() - cutAt >= after; },
            // The window's clock runs in real time, so on a loaded machine the frame may come
            // later than asked: the checks go by when it really was drawn.
            [&, name](GameProbe& game) {
                capPixels += ExpectTwoPartedPiecesWithCaps(game, *flesh, game.Seconds() - cutAt, apartAtCut, name);
            });
    }
    // Watched a while longer: the whole carrot must not come back once the pieces settle.
    script.Then("a while after", [&](GameProbe& game) { return game.Seconds() - cutAt >= 2.0; },
        [&](GameProbe&) {
            // Nothing else is that colour. The caps show while the halves tumble apart, and now
            // and then one lands cut face down, so they are counted over the three frames.
            EXPECT_GT(capPixels, 4) << "the caps drawn in the flesh material";
            flesh.reset();
        });
    // Wider than the phone's portrait, so that the pieces of the carrot, which stands near the
    // path's left edge, stay in view as they fly apart.
    Project::Game::LaunchOptions options = WindowOptions(folder, 60 * 40);
    options.windowWidth = 720;
    options.windowHeight = 780;
    if (!PlayInWindow(options, script, drewAnything)) {
        GTEST_SKIP() << "no window with OpenGL on this machine";
    }
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
