#pragma once

#include "LogCapture.h"

#include "EngineFixture.h"
#include "ScratchContentFolder.h"

#include "engine/asset/Archive.h"
#include "engine/asset/AssetRef.h"
#include "engine/asset/AssetStore.h"
#include "engine/asset/AssetTypeRegistry.h"
#include "engine/asset/ComponentRegistry.h"
#include "engine/asset/Template.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quillmont::Engine::Testing {

enum class ETestKind { NONE, SIMPLE, BOSS };

} // namespace Quillmont::Engine::Testing

// Must be declared before the first use that would instantiate the template for ETestKind, so it
// stands ahead of the Visit methods that pass one. It cannot sit inside Testing, because a
// specialisation belongs in a namespace that encloses the primary template.
template <>
struct Quillmont::Engine::EnumTraits<Quillmont::Engine::Testing::ETestKind> {
    using E = Quillmont::Engine::Testing::ETestKind;
    // These spellings are what the JSON holds: "BOSS" reads as E::BOSS, while "GIANT" is reported
    // as unknown and leaves the field at its default.
    static constexpr std::array entries{std::pair{E::NONE, std::string_view("NONE")},
        std::pair{E::SIMPLE, std::string_view("SIMPLE")}, std::pair{E::BOSS, std::string_view("BOSS")}};
};

namespace Quillmont::Engine::Testing {

/// Order of hooks across test components, for asserting lifecycle order.
inline std::vector<std::string>& HookLog()
{
    // A static local of an inline function is one object across the program, so all test sources
    // that include this header share the log.
    static std::vector<std::string> log;
    return log;
}

class TestHealth : public Component {
public:
    int health = 1;
    void Visit(Archive& archive) override { archive.Field("health", health); }
    void Awake() override { HookLog().push_back(Owner().Name() + ".Health.Awake"); }
};

/// Holds references into its template; records in Awake what it saw then.
class TestLink : public Component {
public:
    Ref<SceneObject> target;
    Ref<TestHealth> health;
    std::vector<Ref<SceneObject>> points;
    float speed = 1.0f;
    ETestKind kind = ETestKind::NONE;

    // Recorded during Awake because a later look at `target` could not tell whether the reference
    // was resolved before or after the hook ran.
    bool targetSetAtAwake = false;
    // Stays -1 when no health was reachable at Awake, which differs from both the default health
    // of 1 and the 5 used in test data.
    int healthAtAwake = -1;

    void Visit(Archive& archive) override
    {
        archive.Field("target", target);
        archive.Field("health", health);
        archive.Field("points", points);
        archive.Field("speed", speed);
        archive.Field("kind", kind);
    }
    void Awake() override
    {
        targetSetAtAwake = static_cast<bool>(target);
        healthAtAwake = health ? health->health : -1;
        HookLog().push_back(Owner().Name() + ".Link.Awake");
    }
    void OnEnable() override { HookLog().push_back(Owner().Name() + ".Link.OnEnable"); }
};

/// A configuration asset used across the tests.
class TestConfig : public Asset {
public:
    float delay = 2.0f;
    int count = 0;
    std::string title = "untitled";
    // SIMPLE rather than the first enumerator, so a rejected value that keeps the default can be
    // told from a zeroed field.
    ETestKind kind = ETestKind::SIMPLE;
    Color tint{0.5f, 0.5f, 0.5f, 1.0f};
    void Visit(Archive& archive) override
    {
        archive.Field("delay", delay);
        archive.Field("count", count);
        archive.Field("title", title);
        archive.Field("kind", kind);
        archive.Field("tint", tint);
    }
};

/// A configuration that names other assets.
class TestCatalog : public Asset {
public:
    // Written in JSON as a path string. A loaded catalog keeps the assets it names from being
    // unloaded.
    AssetRef<TestConfig> main;
    std::vector<AssetRef<TestConfig>> others;
    AssetRef<Template> item;
    void Visit(Archive& archive) override
    {
        archive.Field("main", main);
        archive.Field("others", others);
        archive.Field("item", item);
    }
};

/// A component naming an asset.
class TestSkin : public Component {
public:
    AssetRef<TestConfig> config;
    void Visit(Archive& archive) override { archive.Field("config", config); }
};

/// An engine runtime, both registries filled with the test kinds, and a store whose root is a
/// fresh folder named "content" that tests fill with `Write`.
class AssetFixture : public EngineFixture {
protected:
    AssetFixture()
    {
        HookLog().clear();

        components.Register<TestHealth>("Health");
        components.Register<TestLink>("Link");
        components.Register<TestSkin>("Skin");
        assetTypes.Register<TestConfig>("TestConfig");
        assetTypes.Register<TestCatalog>("TestCatalog");
        store = std::make_unique<AssetStore>(_content.Root(), components, assetTypes);
    }
    ~AssetFixture() override
    {
        store.reset();
    }

    /// Writes `<root>/<path>.json`.
    void Write(const std::string& path, const std::string& text) { _content.Write(path, text); }
    /// Copies a fixture file from tests/data/asset into the root under `path`.
    void CopyFixture(const std::string& fixture, const std::string& path)
    {
        const std::filesystem::path file = _content.Root() / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::copy_file(std::filesystem::path(PB_TEST_DATA_DIR) / "asset" / (fixture + ".json"), file,
            std::filesystem::copy_options::overwrite_existing);
    }
    /// The folder that holds the content folder.
    [[nodiscard]] std::filesystem::path Base() const { return _content.Root().parent_path(); }

    ComponentRegistry components;
    AssetTypeRegistry assetTypes;
    // Declared after both registries so that it is destroyed before them.
    std::unique_ptr<AssetStore> store;

private:
    ScratchContentFolder _content{"pb_asset_tests"};
};

/// The reasons of `errors`, one string each, for readable failures.
inline std::vector<std::string> Describe(const std::vector<ContentError>& errors)
{
    std::vector<std::string> lines;
    for (const ContentError& error : errors) {
        lines.push_back(error.ToString());
    }
    return lines;
}

} // namespace Quillmont::Engine::Testing
