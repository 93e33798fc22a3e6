#pragma once

#include "engine/asset/AssetStore.h"
#include "engine/asset/Instantiate.h"
#include "engine/asset/Template.h"
#include "engine/log/PlatformLog.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Quillmont::PulpBlitz::Game {

/// The component `T` on a new copy of the template at `path`, kept across scene loads; null
/// (logged) when there is no such template.
template <class T>
T* CreateSdkObject(std::string_view path)
{
    Engine::AssetStore* store = Engine::AssetStore::TryCurrent();
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    if (store == nullptr || runtime == nullptr) {
        return nullptr;
    }
    std::vector<Engine::ContentError> errors;
    auto source = std::dynamic_pointer_cast<Engine::Template>(store->LoadAsset(path, &errors));
    Engine::SceneObject* object = source != nullptr ? Engine::Instantiate(*source) : nullptr;
    if (object == nullptr) {
        Engine::PlatformLog::LogFormat(Engine::ELogType::ERROR, "Analytics -> CreateSdkObject -> no template {0}", path);
        return nullptr;
    }
    runtime->GetWorld().KeepAcrossLoads(*object);
    return object->GetComponent<T>();
}

} // namespace Quillmont::PulpBlitz::Game
