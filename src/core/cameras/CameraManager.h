#pragma once

#include "core/cameras/ECameraType.h"
#include "core/cameras/ICameraItem.h"
#include "core/singletons/AutoCreateSingleton.h"
#include "engine/object/Ref.h"

#include <map>

namespace Quillmont::Tools {

/// The scene's cameras by role. Survives scene loads; cameras of an unloaded scene read absent
/// and are forgotten when asked for. Main thread only.
class CameraManager : public AutoCreateSingleton<CameraManager> {
public:
    /// Stores `item` under its role, replacing an earlier one of the same role.
    void SetCamera(ICameraItem* item);
    /// The item of `type`, or null when none was registered or its camera is gone (that entry
    /// is then dropped).
    [[nodiscard]] ICameraItem* GetCamera(ECameraType type);

    void Awake() override;

private:
    std::map<ECameraType, Engine::Ref<ICameraItem>> _cameras;
};

} // namespace Quillmont::Tools
