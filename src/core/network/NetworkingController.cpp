/*
 * Keeps no state: each call asks the platform again, so the answer may differ between calls.
 */
#include "core/network/NetworkingController.h"

#include "engine/platform/DeviceInfo.h"

namespace Quillmont::Tools {

bool NetworkingController::HasConnection() const
{
    return Engine::DeviceInfo::InternetReachability() != Engine::EReachability::NOT_REACHABLE;
}

} // namespace Quillmont::Tools
