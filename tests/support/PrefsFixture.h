#pragma once

#include "EngineFixture.h"
#include "TempFolder.h"

#include "engine/prefs/KeyValueStore.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Quillmont::PulpBlitz::Game::Testing {

/// An engine and a current preference store in a fresh data folder; `Reopen()` reads the
/// folder as the next start of the game would.
class PrefsFixture : public Engine::Testing::EngineFixture {
protected:
    PrefsFixture()
    {
        _store = std::make_unique<Engine::KeyValueStore>(_directory);
        Engine::KeyValueStore::SetCurrent(_store.get());
    }
    ~PrefsFixture() override
    {
        Engine::KeyValueStore::SetCurrent(nullptr);
        _store.reset();
    }

    Engine::KeyValueStore& Store() { return *_store; }
    [[nodiscard]] std::unique_ptr<Engine::KeyValueStore> Reopen() const
    {
        return std::make_unique<Engine::KeyValueStore>(_directory);
    }

private:
    Engine::Testing::TempFolder _folder{"pb_settings"};
    /// Made by the store, as a first start of the game makes it.
    std::filesystem::path _directory = _folder / "data";
    std::unique_ptr<Engine::KeyValueStore> _store;
};

} // namespace Quillmont::PulpBlitz::Game::Testing
