#pragma once

#include "core/resources/IResourcesAssetPathContainer.h"
#include "game/levels/config/ILevelData.h"

namespace Quillmont::PulpBlitz::Game {

/// A level configuration as the levels controller uses it: the data plus the run-time setters
/// written when the level is selected.
class ILevelConfig : public ILevelData, public Tools::IResourcesAssetPathContainer {
public:
    virtual void SetCompletedCount(int value) = 0;
    virtual void SetIterationIndex(int value) = 0;
    virtual void SetLevelIndex(int value) = 0;
    virtual void SetLocationLevelIndex(int locationIndex, int locationLevelIndex) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
