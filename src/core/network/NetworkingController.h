#pragma once

#include "core/singletons/AutoCreateSingleton.h"

namespace Quillmont::Tools {

/// Answers whether an internet connection is reachable.
class NetworkingController : public AutoCreateSingleton<NetworkingController> {
public:
    /// True unless the platform reports the internet as not reachable.
    [[nodiscard]] bool HasConnection() const;
};

} // namespace Quillmont::Tools
