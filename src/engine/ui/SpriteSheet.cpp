/*
 * Maps names to regions of one atlas picture. Get builds on Find and falls back to a placeholder
 * from the default sheet, so the caller gets a sprite either way.
 */
#include "engine/ui/SpriteSheet.h"

#include "engine/ui/DefaultSpriteSheet.h"

#include <spdlog/spdlog.h>

namespace Quillmont::Engine {

SpriteSheet::SpriteSheet(std::string name, std::shared_ptr<UiImage> atlas)
    : _name(std::move(name))
    , _atlas(std::move(atlas))
{
}

void SpriteSheet::Add(std::string name, const Rect& pixelRect)
{
    _regions[std::move(name)] = pixelRect;
}

std::optional<Sprite> SpriteSheet::Find(std::string_view name) const
{
    const auto found = _regions.find(name);
    if (found == _regions.end()) {
        return std::nullopt;
    }
    return Sprite{_atlas, found->first, found->second};
}

Sprite SpriteSheet::Get(std::string_view name) const
{
    if (std::optional<Sprite> sprite = Find(name)) {
        return *sprite;
    }
    // emplace reports true only for a name not yet in the set, which limits the warning to once
    // per name for this sheet.
    if (_reportedMissing.emplace(name).second) {
        spdlog::warn("Sprite sheet {}: no sprite named '{}'; drawing a placeholder", _name, name);
    }
    return Placeholder();
}

std::vector<std::string> SpriteSheet::Names() const
{
    std::vector<std::string> names;
    names.reserve(_regions.size());
    for (const auto& [name, rect] : _regions) {
        names.push_back(name);
    }
    return names;
}

Sprite SpriteSheet::Placeholder()
{
    // Uses Find because Get would come back here for a missing name. The default sheet must
    // contain MissingName, as the result is dereferenced unchecked.
    return *DefaultSpriteSheet::Get()->Find(DefaultSpriteSheet::MissingName);
}

} // namespace Quillmont::Engine
