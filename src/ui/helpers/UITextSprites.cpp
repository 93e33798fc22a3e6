/*
 * Runs the authored pairs over a string one after another and hands the result to the text. A
 * later pair also searches the tags inserted by earlier ones, so the order of the pairs matters.
 */
#include "ui/helpers/UITextSprites.h"

#include "engine/asset/Archive.h"
#include "engine/log/CompositeFormat.h"
#include "engine/ui/Text.h"

namespace Quillmont::Tools {

void UITextSprites::Visit(Engine::Archive& archive)
{
    archive.Field("text", _text);
    archive.Field("spritesDictionary", _spritesDictionary);
    archive.Field("tag", _tag);
}

void UITextSprites::SetText(const std::string& value)
{
    if (Engine::Text* text = _text.Get()) {
        text->SetText(GetText(value));
    }
}

std::string UITextSprites::GetText(const std::string& value) const
{
    std::string result = value;
    for (const auto& [piece, spriteName] : _spritesDictionary) {
        // An empty piece would match without moving `from` forward, and the loop below would never
        // end.
        if (piece.empty() || result.find(piece) == std::string::npos) {
            continue;
        }
        const std::string tag = Engine::FormatComposite(_tag, spriteName);
        std::string replaced;
        std::size_t from = 0;
        // The search resumes behind the replaced piece, so inserted tags are not searched in this
        // pass. For piece "1" in "a1b1" it appends "a", tag, "b", tag and an empty tail.
        for (std::size_t at = result.find(piece); at != std::string::npos; at = result.find(piece, from)) {
            replaced.append(result, from, at - from);
            replaced += tag;
            from = at + piece.size();
        }
        replaced.append(result, from, std::string::npos);
        result = std::move(replaced);
    }
    return result;
}

} // namespace Quillmont::Tools
