#include "engine/animation/AnimationAssetReading.h"

#include "engine/asset/Archive.h"

namespace Quillmont::Engine::Detail {

nlohmann::json PlainJson(const Archive& archive)
{
    const Json* node = archive.Node();
    // Recipes are small; a text round trip is the simplest exact conversion between the
    // ordered and the plain document types.
    return node != nullptr ? nlohmann::json::parse(node->dump()) : nlohmann::json();
}

void ReportToArchive(Archive& archive, const std::vector<AnimationLoadError>& errors)
{
    for (const AnimationLoadError& error : errors) {
        archive.AddError(ContentError{archive.File(), archive.Pointer() + error.pointer, error.message});
    }
}

} // namespace Quillmont::Engine::Detail
