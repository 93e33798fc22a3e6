#pragma once

// What the asset benches share: a scratch content folder, the plainest component kind their
// generated templates copy, a headless engine that opens cold stores over the folder, and a
// safe way to keep a result alive.

#include "TempFolder.h"

#include "engine/asset/Archive.h"
#include "engine/asset/AssetStore.h"
#include "engine/asset/AssetTypeRegistry.h"
#include "engine/asset/ComponentRegistry.h"
#include "engine/asset/Json.h"
#include "engine/math/Math.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/time/VirtualClock.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

namespace Quillmont::Bench {

/// A content folder of its own (a new temporary folder, `<name>-XXXXXX`), removed with the
/// object. Benches fill it in their constructors with `Write`.
class ScratchContent {
public:
    explicit ScratchContent(const std::string& name)
        : _folder(name)
    {
    }

    [[nodiscard]] const std::filesystem::path& Root() const { return _folder.Path(); }

    /// Writes `json`, indented, to `<path>.json`, making the folders on the way.
    void Write(const std::string& path, const Engine::Json& json) const
    {
        const std::filesystem::path file = _folder / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json.dump(2);
    }

private:
    Engine::Testing::TempFolder _folder;
};

/// A health and a tint: plain fields for the templates to copy.
class BenchHealth : public Engine::Component {
public:
    int health = 1;
    Engine::Color tint;
    void Visit(Engine::Archive& archive) override
    {
        archive.Field("health", health);
        archive.Field("tint", tint);
    }
};

/// A headless runtime on a virtual clock with empty registries (the bench registers its kinds)
/// and the bench's content, made after them; `NewStore` opens a store with a cold cache.
template <class Content>
struct BenchEngine {
    Engine::Runtime runtime{std::make_unique<Engine::VirtualClock>(), 2};
    Engine::ComponentRegistry components;
    Engine::AssetTypeRegistry assetTypes;
    Content content;

    std::unique_ptr<Engine::AssetStore> NewStore()
    {
        return std::make_unique<Engine::AssetStore>(content.Root(), components, assetTypes);
    }
};

/// Keeps the work that made `value` from being optimised away. Read-only on purpose: given a
/// pointer variable, benchmark's read-write `DoNotOptimize(T&)` comes back with a wrong pointer
/// in GCC 12's optimised sanitizer builds, and the bench then destroys garbage.
template <class T>
void KeepResult(const T& value)
{
    benchmark::DoNotOptimize(value);
}

} // namespace Quillmont::Bench
