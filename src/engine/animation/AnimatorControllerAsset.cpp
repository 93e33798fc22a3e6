#include "engine/animation/AnimatorControllerAsset.h"

#include "engine/animation/AnimationAssetReading.h"
#include "engine/animation/AnimationClipAsset.h"
#include "engine/asset/Archive.h"
#include "engine/asset/AssetStore.h"

namespace Quillmont::Engine {

void AnimatorControllerAsset::Read(Archive& archive)
{
    const ArchiveContext& context = archive.Context();
    auto findClip = [&](std::string_view path) -> std::shared_ptr<const AnimationClip> {
        if (context.assets == nullptr) {
            return nullptr;
        }
        // Problems inside the clip's own file are reported as they are (they name that file);
        // the controller then reports the clip it could not use.
        std::vector<ContentError> clipErrors;
        auto clip = std::dynamic_pointer_cast<AnimationClipAsset>(context.assets->LoadAsset(path, &clipErrors));
        for (ContentError& error : clipErrors) {
            archive.AddError(std::move(error));
        }
        if (clip == nullptr) {
            return nullptr;
        }
        if (context.dependencies != nullptr) {
            context.dependencies->push_back(clip);
        }
        return clip->Clip();
    };
    auto result = AnimatorController::FromJson(Detail::PlainJson(archive), archive.File(), findClip);
    Detail::ReportToArchive(archive, result.errors);
    _controller = std::move(result.asset);
}

} // namespace Quillmont::Engine
