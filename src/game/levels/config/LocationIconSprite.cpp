/*
 * Turns a text value into an icon sprite and back. Reading splits the text at '#', loads the left
 * part as an atlas, then copies the named sprite out of it and keeps the atlas with it. Writing
 * needs nothing but the stored text.
 */
#include "game/levels/config/LocationIconSprite.h"

#include "engine/render/SpriteAtlas.h"

namespace Quillmont::Engine {

using PulpBlitz::Game::LocationIconSprite;

bool ArchiveValue<LocationIconSprite>::Read(Archive& archive, const Json& node, LocationIconSprite& value)
{
    value = LocationIconSprite{};
    if (node.is_null() || (node.is_string() && node.get_ref<const std::string&>().empty())) {
        return true;
    }
    if (!node.is_string()) {
        archive.TypeError(node, "a sprite as \"Atlas/Path#SpriteName\"");
        return false;
    }
    // Stored before the checks below, so a failed read still leaves the text in the value and
    // Write puts it back unchanged.
    value.path = node.get<std::string>();
    const std::size_t hash = value.path.find('#');
    // A '#' at either end would leave one part empty, so "#Coin" and "Icons#" fail like text
    // without one. The first '#' splits: "A#B#C" looks for "B#C" in "A".
    if (hash == std::string::npos || hash == 0 || hash + 1 == value.path.size()) {
        archive.Error("expected a sprite as \"Atlas/Path#SpriteName\", got '" + value.path + "'");
        return false;
    }
    const std::string atlasPath = value.path.substr(0, hash);
    const std::string spriteName = value.path.substr(hash + 1);
    std::shared_ptr<Asset> asset = archive.ResolveAsset(atlasPath);
    if (asset == nullptr) {
        // Missing (reported), or read without a store: the icon stays empty.
        return archive.Context().assets == nullptr;
    }
    const auto* atlas = dynamic_cast<const SpriteAtlas*>(asset.get());
    if (atlas == nullptr) {
        archive.Error("asset '" + atlasPath + "' is a " + asset->TypeName() + ", not a SpriteAtlas");
        return false;
    }
    const std::optional<Sprite> sprite = atlas->Find(spriteName);
    if (!sprite) {
        archive.Error("no sprite '" + spriteName + "' in the atlas '" + atlasPath + "'");
        return false;
    }
    value.sprite = *sprite;
    value.atlas = std::move(asset);
    return true;
}

void ArchiveValue<LocationIconSprite>::Write(Archive&, Json& node, LocationIconSprite& value)
{
    if (value.path.empty()) {
        node = nullptr;
    } else {
        node = value.path;
    }
}

} // namespace Quillmont::Engine
