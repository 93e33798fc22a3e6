/*
 * Counts a number inside a text by tweening a shared value and writing every step through
 * `Format`. Overloads without a start value parse it from the text, then call those with one,
 * which hand over to `Count` for int or float.
 */
#include "ui/helpers/UITextTweenExtensions.h"

#include "engine/log/CompositeFormat.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

#include <charconv>
#include <cmath>
#include <memory>

namespace Quillmont::Tools {

namespace {

template <class T>
T ParseWhole(const std::string& text)
{
    T value{};
    const char* begin = text.data();
    const char* end = begin + text.size();
    // `from_chars` skips no leading space and takes no plus sign, so "12" gives 12 but " 12" and
    // "+12" give 0.
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Only a text that is the number and nothing else counts ("33%" does not).
    return error == std::errc() && stop == end ? value : T{};
}

template <class T>
Engine::Tween Count(Engine::Text& text, T currentValue, T finishValue, float duration, std::string pattern)
{
    text.SetText(UITextTweenExtensions::Format(currentValue, pattern));
    // The getter and setter share ownership, so the value lives on after this call for as long as
    // the tween keeps them.
    auto value = std::make_shared<T>(currentValue);
    Engine::Ref<Engine::Text> target(text);
    auto setter = [value, target, pattern](T next) {
        *value = next;
        if (Engine::Text* t = target.Get()) {
            t->SetText(UITextTweenExtensions::Format(next, pattern));
        }
    };
    Engine::Tween tween = Engine::Tweens::To<T>([value] { return *value; }, setter, finishValue, duration);
    tween.SetTarget(text);
    return tween;
}

} // namespace

std::string UITextTweenExtensions::Format(double value, std::string_view pattern)
{
    if (pattern == "P0") {
        // In the default rounding mode 0.125 becomes 12.5 and prints "12%", while 0.375 becomes
        // 37.5 and prints "38%".
        return std::to_string(static_cast<long long>(std::nearbyint(value * 100.0))) + "%";
    }
    // The bound keeps the cast within `long long` and turns away infinity, which equals its own
    // floor. NaN already fails the first test.
    if (value == std::floor(value) && std::abs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    // Narrowing to float drops the extra digits that widening exposes, as when 0.1f becomes
    // 0.10000000149 as a double.
    return Engine::FormatComposite("{0}", static_cast<float>(value));
}

Engine::Tween UITextTweenExtensions::DONumber(Engine::Text& text, int finishValue, float duration, std::string_view pattern)
{
    return DONumber(text, ParseWhole<int>(text.GetText()), finishValue, duration, pattern);
}

Engine::Tween UITextTweenExtensions::DONumber(Engine::Text& text, int currentValue, int finishValue, float duration, std::string_view pattern)
{
    return Count<int>(text, currentValue, finishValue, duration, std::string(pattern));
}

Engine::Tween UITextTweenExtensions::DONumber(Engine::Text& text, float finishValue, float duration, std::string_view pattern)
{
    return DONumber(text, ParseWhole<float>(text.GetText()), finishValue, duration, pattern);
}

Engine::Tween UITextTweenExtensions::DONumber(Engine::Text& text, float currentValue, float finishValue, float duration, std::string_view pattern)
{
    return Count<float>(text, currentValue, finishValue, duration, std::string(pattern));
}

} // namespace Quillmont::Tools
