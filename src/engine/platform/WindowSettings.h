#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace Quillmont::Engine {

/// How the game window opens.
struct WindowSettings {
    std::string title = "Pulp Blitz";
    /// Size in window points; portrait by default.
    int width = 450;
    int height = 975;
    bool resizable = true;
    /// Waits for the display's refresh when showing a frame.
    bool vsync = true;
    /// False opens it hidden (tests, screenshots).
    bool visible = true;

    /// Parses "WxH" ("450x975"; 'x' or 'X'), each side 1 to 16384 pixels; nothing otherwise.
    [[nodiscard]] static std::optional<glm::ivec2> ParseSize(std::string_view text);
};

} // namespace Quillmont::Engine
