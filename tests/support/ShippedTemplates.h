#pragma once

#include "GameContentFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {

/// The game's own content folder, for tests that copy its templates as the game would. Every
/// content error fails the test; a missing template or copy throws.
class ShippedTemplates {
public:
    ShippedTemplates(Engine::ComponentRegistry& components, Engine::AssetTypeRegistry& assetTypes)
        : store(PB_CONTENT_DIR, components, assetTypes)
    {
    }

    Engine::SceneObject& Instantiate(const std::string& path) { return GameContentFixture::Instantiate(store, path, _kept); }

    Engine::AssetStore store;

private:
    std::vector<std::shared_ptr<Engine::Template>> _kept;
};

} // namespace Quillmont::PulpBlitz::Game::Testing
