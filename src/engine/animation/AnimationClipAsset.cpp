/*
 * Builds the clip from the archive's recipe and passes errors on; a failed read replaces any
 * earlier clip with null.
 */
#include "engine/animation/AnimationClipAsset.h"

#include "engine/animation/AnimationAssetReading.h"
#include "engine/asset/Archive.h"

namespace Quillmont::Engine {

void AnimationClipAsset::Read(Archive& archive)
{
    auto result = AnimationClip::FromJson(Detail::PlainJson(archive), archive.File());
    Detail::ReportToArchive(archive, result.errors);
    _clip = std::move(result.asset);
}

} // namespace Quillmont::Engine
