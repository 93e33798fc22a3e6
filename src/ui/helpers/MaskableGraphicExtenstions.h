#pragma once

namespace Quillmont::Engine {
class Graphic;
}

namespace Quillmont::Tools {

/// Sets a graphic's opacity at once.
class MaskableGraphicExtenstions {
public:
    MaskableGraphicExtenstions() = delete;
    /// Keeps the colour, sets its alpha to `fade` (0..1).
    static void SetFade(Engine::Graphic& graphic, float fade);
};

} // namespace Quillmont::Tools
