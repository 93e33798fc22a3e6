#pragma once

#include "EngineFixture.h"

#include "engine/prefs/KeyValueStore.h"

#include <unistd.h>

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
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _directory = std::filesystem::temp_directory_path() / ("pb_settings_" + std::to_string(::getpid()))
            / (std::string(info->test_suite_name()) + "_" + info->name());
        std::filesystem::remove_all(_directory);
        _store = std::make_unique<Engine::KeyValueStore>(_directory);
        Engine::KeyValueStore::SetCurrent(_store.get());
    }
    ~PrefsFixture() override
    {
        Engine::KeyValueStore::SetCurrent(nullptr);
        _store.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_directory.parent_path(), ignored);
    }

    Engine::KeyValueStore& Store() { return *_store; }
    [[nodiscard]] std::unique_ptr<Engine::KeyValueStore> Reopen() const
    {
        return std::make_unique<Engine::KeyValueStore>(_directory);
    }

private:
    std::filesystem::path _directory;
    std::unique_ptr<Engine::KeyValueStore> _store;
};

} // namespace Quillmont::PulpBlitz::Game::Testing
