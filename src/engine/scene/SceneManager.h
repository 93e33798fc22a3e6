#pragma once

#include "engine/object/Event.h"
#include "engine/routine/IAsyncOperation.h"
#include "engine/scene/ISceneComposer.h"
#include "engine/scene/ISceneSource.h"
#include "engine/time/IPlayerLoopSystem.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillmont::Engine {

class World;
class Scene;

enum class ELoadSceneMode { SINGLE, ADDITIVE };

/// One asynchronous scene load. While activation is held, progress rises to 0.9 and stays;
/// allowing activation never completes inside the call: the switch happens at the end of a
/// later frame, then progress is 1 and the load is done.
class SceneLoadOperation final : public IAsyncOperation {
public:
    [[nodiscard]] bool IsDone() const override { return _done; }
    [[nodiscard]] float Progress() const override;
    [[nodiscard]] bool AllowActivation() const { return _allowActivation; }
    void SetAllowActivation(bool value) { _allowActivation = value; }
    [[nodiscard]] int BuildIndex() const { return _buildIndex; }
    /// Set when the scene could not be built; the load never completes.
    [[nodiscard]] const std::string& Error() const { return _error; }

private:
    friend class SceneManager;
    int _buildIndex = -1;
    ELoadSceneMode _mode = ELoadSceneMode::SINGLE;
    std::shared_ptr<IPreparedScene> _prepared;
    bool _allowActivation = true;
    bool _done = false;
    std::string _error;
};

/// Scenes by build index: asynchronous loads with held activation, replace and additive
/// modes, and the loaded/unloaded notifications. Main thread only.
class SceneManager final : public IPlayerLoopSystem {
public:
    SceneManager(World& world, ISceneSource& source, ISceneComposer& composer);
    ~SceneManager() override;
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    static SceneManager& Current();
    static bool HasCurrent() { return _current != nullptr; }
    /// The current one, or nullptr when there is none.
    static SceneManager* TryCurrent() { return _current; }

    /// Build index of the active (non-persistent) scene; -1 before the first load.
    [[nodiscard]] int ActiveSceneBuildIndex() const;
    [[nodiscard]] int SceneCount() const { return _source.SceneCount(); }

    /// Starts loading; nullptr (and an error line) when the index has no scene.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex, ELoadSceneMode mode = ELoadSceneMode::SINGLE);
    /// Loads and switches now, blocking; used for the first scene. Returns false on failure.
    bool LoadScene(int buildIndex);

    /// After the new scene's `Awake`s, before its `Start`s.
    Event<Scene&, ELoadSceneMode> onSceneLoaded;
    Event<Scene&> onSceneUnloaded;
    /// A scene that cannot be built (bad content); the message names file and field.
    Event<const std::string&> onLoadFailed;

    void EndOfFrame() override;

private:
    std::shared_ptr<SceneLoadOperation> StartLoad(int buildIndex, ELoadSceneMode mode, bool immediate);
    bool Activate(SceneLoadOperation& operation);

    static SceneManager* _current;

    World& _world;
    ISceneSource& _source;
    ISceneComposer& _composer;
    std::vector<std::shared_ptr<SceneLoadOperation>> _pending;
};

} // namespace Quillmont::Engine
