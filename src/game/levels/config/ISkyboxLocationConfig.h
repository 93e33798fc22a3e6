#pragma once

#include "core/resources/IResourcesAssetPathContainer.h"

namespace Quillmont::PulpBlitz::Game {

/// The sky of a location: the asset path of its sky material (empty: the sky stays as it is).
class ISkyboxLocationConfig : public Tools::IResourcesAssetPathContainer {};

} // namespace Quillmont::PulpBlitz::Game
