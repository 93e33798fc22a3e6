#pragma once

#include "core/log/LogManager.h"
#include "core/resources/IResourcesAssetPathContainer.h"
#include "core/singletons/AutoCreateSingleton.h"
#include "engine/asset/AssetStore.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Quillmont::Tools {

/// Loads assets (object templates, materials, configurations) from the game's asset store by
/// path, at once or over frames. A path may carry a file extension ("Levels/Level 1.asset");
/// it is stripped first. Each scene gets its own controller on first use: an asynchronous load
/// belongs to the scene it was asked in, and when that scene is replaced before the load ends,
/// its callback never runs. Main thread only.
class ResourcesController : public AutoCreateSingleton<ResourcesController> {
public:
    /// The path without its file extension (the text from the last '.' of the last path
    /// segment, when something follows that dot); otherwise the path unchanged.
    [[nodiscard]] static std::string RemoveExtension(std::string_view path);

    /// The asset at `path` now; null when it is missing or not a `T` (the store logs why).
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view path)
    {
        Engine::AssetStore* store = Engine::AssetStore::TryCurrent();
        return store != nullptr ? store->Load<T>(RemoveExtension(path)) : nullptr;
    }

    /// The asset `container` names, now; null for no container, an empty path, or an asset
    /// that is missing or not a `T` (the store logs why).
    template <class T>
    std::shared_ptr<T> LoadAsset(const IResourcesAssetPathContainer* container)
    {
        if (container == nullptr || container->GetAssetPath().empty()) {
            return nullptr;
        }
        return LoadAsset<T>(container->GetAssetPath());
    }

    /// Loads the asset at `path` over frames and calls `callback` on the main thread in a later
    /// frame with it, or with null when it is missing or not a `T`. An empty callback is fine.
    template <class T>
    void LoadAssetAsync(std::string_view path, std::function<void(std::shared_ptr<T>)> callback)
    {
        Engine::StartRoutine(*this, LoadAssetRoutine<T>(RemoveExtension(path), std::move(callback)));
    }

    /// The routine behind `LoadAssetAsync`: begins the load, waits frame by frame until it is
    /// done, then calls back. `path` must already be without extension.
    template <class T>
    Engine::Routine LoadAssetRoutine(std::string path, std::function<void(std::shared_ptr<T>)> callback)
    {
        std::shared_ptr<T> asset;
        if (Engine::AssetStore* store = Engine::AssetStore::TryCurrent()) {
            auto operation = store->LoadAsync<T>(path);
            co_await Engine::WaitFor(operation);
            asset = operation->GetAsset();
        } else {
            // Without a store the answer is still "none", and still in a later frame.
            co_await Engine::NextFrame();
        }
        if (asset == nullptr) {
            LogManager::Loggger().Debug("ResourcesController -> LoadAssetRoutine -> not found -> path = {0}", path);
        }
        if (callback) {
            callback(std::move(asset));
        }
    }

    /// Releases every loaded asset that nothing references any more.
    void UnloadUnusedAssets();
};

} // namespace Quillmont::Tools
