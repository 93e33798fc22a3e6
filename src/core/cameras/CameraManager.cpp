/*
 * Maps each camera role to its latest item through references that can go null, and clears dead
 * entries during lookup rather than at scene unload.
 */
#include "core/cameras/CameraManager.h"

namespace Quillmont::Tools {

void CameraManager::Awake()
{
    AutoCreateSingleton::Awake();
    if (IsRegistered()) {
        SetAsDontDestroy();
    }
}

void CameraManager::SetCamera(ICameraItem* item)
{
    if (item == nullptr) {
        return;
    }
    _cameras.insert_or_assign(item->CameraType(), Engine::Ref<ICameraItem>(item));
}

ICameraItem* CameraManager::GetCamera(ECameraType type)
{
    const auto found = _cameras.find(type);
    if (found == _cameras.end()) {
        return nullptr;
    }
    ICameraItem* item = found->second.Get();
    // The item can outlive its camera, so both are checked before the item is handed out.
    if (item == nullptr || item->Camera() == nullptr) {
        _cameras.erase(found);
        return nullptr;
    }
    return item;
}

} // namespace Quillmont::Tools
