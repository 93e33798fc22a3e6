#pragma once

#include <string>

namespace Quillmont::Tools {

/// A configuration that names one asset to load by path (a file extension is allowed and is
/// stripped by the loader).
class IResourcesAssetPathContainer {
public:
    virtual ~IResourcesAssetPathContainer() = default;
    [[nodiscard]] virtual const std::string& GetAssetPath() const = 0;
};

} // namespace Quillmont::Tools
