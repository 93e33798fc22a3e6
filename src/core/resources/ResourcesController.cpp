/*
 * Cuts extensions off asset paths and passes the release of unreferenced assets to the current
 * store, doing nothing without one.
 */
#include "core/resources/ResourcesController.h"

namespace Quillmont::Tools {

std::string ResourcesController::RemoveExtension(std::string_view path)
{
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    // In "v1.2/Level" the dot at 2 precedes the slash at 4, so nothing is cut.
    const bool inLastSegment = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    if (!inLastSegment || dot + 1 == path.size()) {
        return std::string(path);
    }
    return std::string(path.substr(0, dot));
}

void ResourcesController::UnloadUnusedAssets()
{
    if (Engine::AssetStore* store = Engine::AssetStore::TryCurrent()) {
        store->UnloadUnusedAssets();
    }
}

} // namespace Quillmont::Tools
