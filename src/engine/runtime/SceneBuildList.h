#pragma once

#include "engine/asset/Archive.h"
#include "engine/asset/Asset.h"

#include <string>
#include <vector>

namespace Quillmont::Engine {

/// The scenes of the game in build-index order, by asset path ("type": "SceneBuildList").
class SceneBuildList final : public Asset {
public:
    std::vector<std::string> scenes;
    void Visit(Archive& archive) override { archive.Field("scenes", scenes); }
};

} // namespace Quillmont::Engine
