#pragma once

#include "engine/asset/Archive.h"
#include "engine/object/EnumNames.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quillmont::PulpBlitz::Game {

/// Reports every member of the object being read whose key is not in `known`, so a
/// misspelt field is an error instead of a silently kept default. Does nothing when writing.
void ReportUnknownFields(Engine::Archive& archive, std::initializer_list<std::string_view> known, std::string_view kind);

/// After reading a by-id dictionary of configurations: an entry whose `itemId` was left out
/// takes its key, and one naming another id than its key is reported at `key`, since callers
/// look entries up by key. Nothing when writing.
template <class Map>
void AdoptKeysAsItemIds(Engine::Archive& archive, std::string_view key, Map& dictionary)
{
    if (!archive.IsReading()) {
        return;
    }
    for (auto& [id, config] : dictionary) {
        if (config.GetItemId() == typename Map::key_type{}) {
            config.SetItemId(id);
        } else if (config.GetItemId() != id) {
            std::string reason = "itemId ";
            reason += Engine::EnumNameOrNumber(config.GetItemId());
            reason += " does not match its key ";
            reason += Engine::EnumNameOrNumber(id);
            archive.ErrorAt(key, std::move(reason));
        }
    }
}

/// The values a tuning number may take.
enum class EConfigRange { POSITIVE, NOT_NEGATIVE, UNIT };

/// Reads `key` into `value`. A value that is not finite or not in `range` is reported at the
/// field ("must be 0 or more; keeping 1") and the previous value is kept, so one bad number
/// cannot turn a speed, a damage or a factor against its meaning. Writing, it writes `value`.
void ReadRangedField(Engine::Archive& archive, std::string_view key, float& value, EConfigRange range);

/// One configuration written inline, as a JSON object, inside the configuration that lists it
/// (a level inside its location). Always holds a configuration: an entry that does not read
/// holds one with the defaults, so the entries after it keep their positions.
template <class T>
struct InlineConfig {
    std::unique_ptr<T> config = std::make_unique<T>();
};

/// The kind name an inline entry may give as its "type", and how the list names its entries
/// in errors ("level configurations"). Specialised next to each inline kind.
template <class T>
struct InlineConfigTraits;

/// Moves the configurations out of their slots.
template <class T>
std::vector<std::unique_ptr<T>> TakeInlineConfigs(std::vector<InlineConfig<T>>& slots)
{
    std::vector<std::unique_ptr<T>> configs;
    configs.reserve(slots.size());
    for (InlineConfig<T>& slot : slots) {
        configs.push_back(std::move(slot.config));
    }
    return configs;
}

/// Wraps configurations into slots for writing.
template <class T>
std::vector<InlineConfig<T>> LendInlineConfigs(std::vector<std::unique_ptr<T>>& configs)
{
    std::vector<InlineConfig<T>> slots(configs.size());
    for (std::size_t i = 0; i < configs.size(); ++i) {
        slots[i].config = std::move(configs[i]);
    }
    return slots;
}

} // namespace Quillmont::PulpBlitz::Game

template <class T>
struct Quillmont::Engine::ArchiveValue<Quillmont::PulpBlitz::Game::InlineConfig<T>> {
    using Traits = Quillmont::PulpBlitz::Game::InlineConfigTraits<T>;

    static bool Read(Archive& archive, const Json& node, Quillmont::PulpBlitz::Game::InlineConfig<T>& value)
    {
        value.config = std::make_unique<T>();
        if (node.is_string()) {
            // One way to write them keeps the shared run-time indexes of a configuration in
            // exactly one list.
            archive.Error(std::string(Traits::ListName)
                              .append(" are written inline, as objects, not as asset paths ('")
                              .append(node.template get_ref<const std::string&>())
                              .append("')"));
            return false;
        }
        if (!node.is_object()) {
            archive.TypeError(node, "an object");
            return false;
        }
        if (const auto type = node.find("type"); type != node.end()) {
            if (!type->is_string() || type->template get<std::string>() != Traits::TypeName) {
                archive.ErrorAt("type", std::string("an entry here is a ").append(Traits::TypeName).append(", not ").append(type->dump()));
            }
        }
        return archive.ReadObject(node, *value.config);
    }
    static void Write(Archive& archive, Json& node, Quillmont::PulpBlitz::Game::InlineConfig<T>& value)
    {
        if (value.config != nullptr) {
            archive.WriteObject(node, *value.config);
        } else {
            node = Json::object();
        }
    }
};
