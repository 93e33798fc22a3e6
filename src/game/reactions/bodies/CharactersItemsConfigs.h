#pragma once

#include "engine/asset/Archive.h"
#include "engine/asset/Asset.h"
#include "engine/asset/AssetValidation.h"
#include "game/characters/base/ECharacterId.h"
#include "game/reactions/bodies/BodyTemplateCheck.h"

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace Quillmont::PulpBlitz::Game {

/// The reaction bodies of the character kinds, by kind (a configuration asset):
///
///     {"type": "SlicingCharactersItemsConfigs",
///      "configsDictionary": {"ENEMY_BANANA": {"assetPath": "Characters/Enemies/Banana/BananaSlicingBody"}}}
///
/// `TConfig` is the entry type (a `CharacterItemConfig`). Each kind of body says, through
/// `BodyComponentTypes`, which component the root of its templates must carry; the content
/// check reports an entry whose template is missing, lacks it or has no mesh to show.
template <class TConfig>
class CharactersItemsConfigs : public Engine::Asset {
public:
    /// The entry of `id`, or nullptr.
    [[nodiscard]] const TConfig* GetItemConfig(ECharacterId id) const
    {
        const auto found = _configsDictionary.find(id);
        return found != _configsDictionary.end() ? &found->second : nullptr;
    }
    /// Adds or replaces the entry of `id` (configurations built in code, tests).
    void SetItemConfig(ECharacterId id, TConfig config)
    {
        config.SetItemId(id);
        _configsDictionary.insert_or_assign(id, std::move(config));
    }

    void Visit(Engine::Archive& archive) override
    {
        Asset::Visit(archive);
        archive.Field("configsDictionary", _configsDictionary);
        if (!archive.IsReading()) {
            return;
        }
        for (auto& [id, config] : _configsDictionary) {
            if (config.GetItemId() == ECharacterId::NONE) {
                config.SetItemId(id);
            }
            BodyTemplateCheck::CheckKey(archive, id, config.GetItemId());
        }
    }

    void Validate(Engine::AssetValidation& validation) const override
    {
        for (const auto& [id, config] : _configsDictionary) {
            std::string pointer = "/configsDictionary";
            Engine::AppendPointerToken(pointer, Engine::EnumNameOrNumber(id));
            BodyTemplateCheck::CheckBody(validation, pointer + "/assetPath", config.GetAssetPath(), BodyComponentTypes());
        }
    }

protected:
    /// Component types of which the root of every body template must carry one.
    [[nodiscard]] virtual std::span<const std::string_view> BodyComponentTypes() const = 0;

private:
    std::map<ECharacterId, TConfig> _configsDictionary;
};

} // namespace Quillmont::PulpBlitz::Game
