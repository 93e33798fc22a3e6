#pragma once

#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiDrawList.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Quillmont::Engine {

/// Named rectangles in one atlas picture: the sprites images show and `<sprite name=...>` text
/// tags insert. The sheet shares its atlas with the sprites it hands out. Main thread only.
class SpriteSheet {
public:
    /// `name` is the asset the sheet came from, used in messages.
    SpriteSheet(std::string name, std::shared_ptr<UiImage> atlas);

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] const std::shared_ptr<UiImage>& Atlas() const { return _atlas; }

    /// Registers (or replaces) the sprite `name` at `pixelRect` (atlas pixels, bottom-left).
    void Add(std::string name, const Rect& pixelRect);
    /// The sprite called `name`, or nothing.
    [[nodiscard]] std::optional<Sprite> Find(std::string_view name) const;
    /// The sprite called `name`; when there is none, logs one line naming the sheet and the
    /// sprite (once per name) and returns the visible placeholder of `Placeholder()`.
    [[nodiscard]] Sprite Get(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> Names() const;

    /// A magenta and black checker that stands in for missing sprites.
    [[nodiscard]] static Sprite Placeholder();

private:
    std::string _name;
    std::shared_ptr<UiImage> _atlas;
    std::map<std::string, Rect, std::less<>> _regions;
    mutable std::set<std::string, std::less<>> _reportedMissing;
};

} // namespace Quillmont::Engine
