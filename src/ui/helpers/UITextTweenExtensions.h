#pragma once

#include "engine/tween/TweenHandle.h"

#include <string>
#include <string_view>

namespace Quillmont::Engine {
class Text;
}

namespace Quillmont::Tools {

/// Counts a number up or down inside a text.
class UITextTweenExtensions {
public:
    UITextTweenExtensions() = delete;

    /// From the text's current integer (0 when it does not parse) to `finishValue`.
    static Engine::Tween DONumber(Engine::Text& text, int finishValue, float duration, std::string_view pattern = {});
    /// Writes `currentValue` now, then each new whole number up to `finishValue`.
    static Engine::Tween DONumber(Engine::Text& text, int currentValue, int finishValue, float duration, std::string_view pattern = {});
    /// From the text's current number (0 when it does not parse) to `finishValue`.
    static Engine::Tween DONumber(Engine::Text& text, float finishValue, float duration, std::string_view pattern = {});
    static Engine::Tween DONumber(Engine::Text& text, float currentValue, float finishValue, float duration, std::string_view pattern = {});

    /// `value` with `pattern`: none writes the plain number; "P0" a whole percentage of value
    /// x 100 with the percent sign ("33%"), halves rounding to even.
    static std::string Format(double value, std::string_view pattern);
};

} // namespace Quillmont::Tools
