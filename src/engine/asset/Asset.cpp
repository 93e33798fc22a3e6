/*
 * Supplies the default read, which hands the archive to the virtual `Visit`.
 */
#include "engine/asset/Asset.h"

#include "engine/asset/Archive.h"

namespace Quillmont::Engine {

void Asset::Read(Archive& archive)
{
    Visit(archive);
}

} // namespace Quillmont::Engine
