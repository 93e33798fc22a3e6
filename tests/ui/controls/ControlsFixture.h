/*
 * Turns what the click and swipe controls raise into short text lines that a test can compare.
 * Pointer input reaches the controls either through the input object and the frames that follow,
 * or as event data handed directly to a handler. Listeners added during construction write each
 * event to one shared list, which a test takes and empties between steps. A level can be loaded
 * from the test data on demand for tests of the link between controls and stages.
 */
#pragma once

#include "EngineFixture.h"

#include "app/shell/GameTypes.h"
#include "core/cameras/CameraItem.h"
#include "core/cameras/CameraManager.h"
#include "engine/asset/AssetStore.h"
#include "engine/asset/AssetTypeRegistry.h"
#include "engine/asset/ComponentRegistry.h"
#include "engine/asset/Instantiate.h"
#include "engine/asset/Template.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/levels/items/LevelItem.h"
#include "ui/controls/UIGameClickControls.h"
#include "ui/controls/UIGameSwipeControls.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {

/// A headless engine with input and the UI on a 450 x 975 pixel window, a UI camera
/// registered with the camera manager, and the game's input surface: a screen-filling,
/// invisible image carrying both controls (the swipe controls switched off), whose events are
/// recorded.
class ControlsFixture : public Engine::Testing::EngineFixture {
protected:
    // The window and the camera target share this size, so with a full camera rect a pixel divided
    // by it is the viewport coordinate: x = 45 gives 45 / 450 = 0.1.
    static constexpr float Width = 450.0f;
    static constexpr float Height = 975.0f;

    ControlsFixture()
    {
        _input = std::make_unique<Engine::Input>();
        _input->SetScreenSize(static_cast<int>(Width), static_cast<int>(Height));
        _ui = std::make_unique<Engine::UiSystem>();

        Engine::SceneObject& cameraObject = GetWorld().CreateObject("UICamera");
        camera = &cameraObject.AddComponent<Engine::Camera>();
        camera->SetTargetSize({static_cast<int>(Width), static_cast<int>(Height)});
        Tools::CameraItem& item = cameraObject.AddComponent<Tools::CameraItem>();
        item.SetCameraType(Tools::ECameraType::UI);
        // The click controls fetch their UI camera from this shared manager when they start, so
        // the camera is registered here, before a test runs its first frame.
        Tools::CameraManager::Instance().SetCamera(&item);

        Engine::SceneObject& canvasObject = GetWorld().CreateObject("Canvas");
        canvasObject.AddComponent<Engine::RectTransform>();
        canvasObject.AddComponent<Engine::Canvas>();
        Engine::SceneObject& surface = canvasObject.CreateChild("InputSurface");
        Engine::RectTransform& rect = surface.AddComponent<Engine::RectTransform>();
        // Anchors on opposite corners of the parent with no extra size stretch the surface over
        // the whole canvas, so a press anywhere in the window lands on it.
        rect.SetAnchors(Engine::Vec2(0.0f), Engine::Vec2(1.0f));
        rect.SetSizeDelta(Engine::Vec2(0.0f));
        surface.AddComponent<Engine::Image>().SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
        clicks = &surface.AddComponent<UIGameClickControls>();
        swipes = &surface.AddComponent<UIGameSwipeControls>();
        // As in the game scene between stages: the click controls on, the swipe controls off.
        swipes->SetActive(false, false);
        // Listening begins after the switch above, so nothing raised during the setup can end up
        // in the list.
        Record();
    }

    Engine::Input& GetInput() { return *_input; }

    /// Every event of both controls as "<event> (x, y)", viewport coordinates to 3 places.
    void Record()
    {
        clicks->onPointerDown.Add([this](Engine::Vec2 v) { Log("down", v); });
        clicks->onPointerUp.Add([this](Engine::Vec2 v) { Log("up", v); });
        swipes->onBeginDrag.Add([this](Engine::Vec2 v) { Log("begin", v); });
        // The value here is the movement since the last event, not a position: a drag to (90, 195)
        // that moved by (45, 97.5) is logged as "drag (0.100, 0.100)".
        swipes->onDrag.Add([this](Engine::Vec2 v) { Log("drag", v); });
        swipes->onEndDrag.Add([this](Engine::Vec2 v) { Log("end", v); });
    }
    // Leaves the list empty, so the next call returns just what was raised in between. Calling it
    // and ignoring the result discards earlier events.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    // Event data in window pixels for calling a handler directly, without running frames. The
    // movement is given separately and is not worked out from earlier positions.
    static Engine::PointerEventData At(float x, float y, float dx = 0.0f, float dy = 0.0f)
    {
        Engine::PointerEventData data;
        data.position = Engine::Vec2(x, y);
        data.delta = Engine::Vec2(dx, dy);
        return data;
    }

    /// A copy of the four-stage level of tests/data/player, initialised.
    LevelItem& MakeLevel()
    {
        // The registries are filled and the store is built on the first call; later calls in the
        // same test reuse them.
        if (!_store) {
            Project::Game::RegisterComponents(_components);
            Project::Game::RegisterAssetTypes(_assetTypes);
            _store = std::make_unique<Engine::AssetStore>(std::filesystem::path(PB_TEST_DATA_DIR), _components, _assetTypes);
        }
        std::vector<Engine::ContentError> errors;
        // The cast gives null both when nothing was loaded and when the asset is of another type.
        _level = std::dynamic_pointer_cast<Engine::Template>(_store->LoadAsset("player/PlayerLevel", &errors));
        for (const Engine::ContentError& error : errors) {
            // Reports every load error and goes on, so the log shows the cause before the
            // exception below stops the test.
            ADD_FAILURE() << error.ToString();
        }
        if (_level == nullptr) {
            // The ASSERT macros return without a value and cannot be used in a function that
            // returns a reference, so an exception ends the test instead.
            throw std::runtime_error("no level template");
        }
        Engine::SceneObject* root = Engine::Instantiate(*_level, nullptr, &errors);
        LevelItem* level = root != nullptr ? root->GetComponent<LevelItem>() : nullptr;
        if (level == nullptr) {
            throw std::runtime_error("no level");
        }
        level->Initialize();
        return *level;
    }

    // Plain pointers to components on objects of the test's world; the fixture does not delete
    // them.
    Engine::Camera* camera = nullptr;
    UIGameClickControls* clicks = nullptr;
    UIGameSwipeControls* swipes = nullptr;
    std::vector<std::string> events;

private:
    void Log(const char* what, Engine::Vec2 v)
    {
        char text[64];
        // Three decimals hide float rounding, so tests can compare exact strings.
        std::snprintf(text, sizeof(text), "%s (%.3f, %.3f)", what, static_cast<double>(v.x), static_cast<double>(v.y));
        events.emplace_back(text);
    }

    std::unique_ptr<Engine::Input> _input;
    std::unique_ptr<Engine::UiSystem> _ui;
    // Both registries are declared before the store built from them, so they are destroyed after
    // it.
    Engine::ComponentRegistry _components;
    Engine::AssetTypeRegistry _assetTypes;
    std::unique_ptr<Engine::AssetStore> _store;
    std::shared_ptr<Engine::Template> _level;
};

} // namespace Quillmont::PulpBlitz::Game::Testing
