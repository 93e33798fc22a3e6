#pragma once

namespace Quillmont::PulpBlitz::Game {

/// A part of a level that a level zone can show or hide (characters, hittable items, body
/// parts, plain zone items).
class ILevelZoneItem {
public:
    virtual ~ILevelZoneItem() = default;

    /// Shows (true) or hides (false) the part's scene object.
    virtual void SetVisible(bool value) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
