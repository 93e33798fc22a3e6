#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

#include <string>
#include <utility>
#include <vector>

namespace Quillmont::Engine {
class Text;
}

namespace Quillmont::Tools {

/// Writes a text with pieces of it replaced by inline sprites (a level number drawn with
/// digit sprites).
class UITextSprites : public Engine::Component {
public:
    void Visit(Engine::Archive& archive) override;

    /// Writes `GetText(value)` into the text.
    void SetText(const std::string& value);
    /// Each authored (piece, sprite name) pair in order replaces every occurrence of its
    /// piece in the running result with the tag for that sprite.
    [[nodiscard]] std::string GetText(const std::string& value) const;

    void SetSprites(std::vector<std::pair<std::string, std::string>> sprites) { _spritesDictionary = std::move(sprites); }
    void SetTextTarget(Engine::Text* text) { _text = text; }

private:
    Engine::Ref<Engine::Text> _text;
    std::vector<std::pair<std::string, std::string>> _spritesDictionary;
    std::string _tag = "<sprite name=\"{0}\">";
};

} // namespace Quillmont::Tools
