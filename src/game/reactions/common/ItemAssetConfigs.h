#pragma once

#include "core/resources/ResourcesController.h"
#include "engine/asset/Archive.h"
#include "engine/asset/Asset.h"
#include "engine/asset/AssetValidation.h"
#include "engine/asset/Template.h"
#include "engine/object/EnumNames.h"
#include "game/levels/config/ConfigArchive.h"

#include <map>
#include <string>
#include <utility>

namespace Quillmont::PulpBlitz::Game {

/// A configuration asset listing one object template per id, the common shape of the effect,
/// debris and reaction-body lists:
///
///     {"type": "...", "configsDictionary": {"HIT_DEFAULT": {"assetPath": "Effects/HitDefault"}}}
///
/// An entry's `itemId` may be left out (it takes its key); one naming another id than its key
/// is reported, since callers look entries up by key. Validation asks every entry for a path
/// that names an object template, since an entry without one could never be made.
template <class TId, class TConfig>
class ItemAssetConfigs : public Engine::Asset {
public:
    /// The entry of `id`, or nullptr.
    [[nodiscard]] const TConfig* GetItemConfig(TId id) const
    {
        const auto found = _configsDictionary.find(id);
        return found != _configsDictionary.end() ? &found->second : nullptr;
    }
    /// Adds or replaces the entry of `id` (configurations built in code, tests).
    void SetItemConfig(TId id, TConfig config)
    {
        config.SetItemId(id);
        _configsDictionary.insert_or_assign(id, std::move(config));
    }
    [[nodiscard]] const std::map<TId, TConfig>& GetConfigs() const { return _configsDictionary; }

    void Visit(Engine::Archive& archive) override
    {
        Asset::Visit(archive);
        archive.Field("configsDictionary", _configsDictionary);
        AdoptKeysAsItemIds(archive, "configsDictionary", _configsDictionary);
    }

    void Validate(Engine::AssetValidation& validation) const override
    {
        for (const auto& [id, config] : _configsDictionary) {
            std::string pointer = "/configsDictionary";
            Engine::AppendPointerToken(pointer, Engine::EnumNameOrNumber(id));
            pointer += "/assetPath";
            if (config.GetAssetPath().empty()) {
                validation.Error(pointer, "names no template");
                continue;
            }
            const auto source =
                validation.RequireObjectTemplate(pointer, Tools::ResourcesController::RemoveExtension(config.GetAssetPath()));
            if (source != nullptr) {
                CheckTemplate(validation, pointer, config.GetAssetPath(), *source);
            }
        }
    }

protected:
    /// What an entry's template must hold besides being an object template; reported at
    /// `pointer`. Default: nothing more.
    virtual void CheckTemplate(Engine::AssetValidation& /*validation*/, const std::string& /*pointer*/,
        const std::string& /*assetPath*/, const Engine::Template& /*source*/) const
    {
    }

private:
    std::map<TId, TConfig> _configsDictionary;
};

} // namespace Quillmont::PulpBlitz::Game
