/*
 * Compares the keys of the JSON object being read with the caller's list and reports each unlisted
 * one at its own key.
 */
#include "game/levels/config/ConfigArchive.h"

#include <algorithm>

namespace Quillmont::PulpBlitz::Game {

void ReportUnknownFields(Engine::Archive& archive, std::initializer_list<std::string_view> known, std::string_view kind)
{
    const Engine::Json* node = archive.Node();
    // Tested before `items()` because the node may be absent or not an object.
    if (!archive.IsReading() || node == nullptr || !node->is_object()) {
        return;
    }
    for (const auto& [key, value] : node->items()) {
        if (std::find(known.begin(), known.end(), std::string_view(key)) == known.end()) {
            archive.ErrorAt(key, std::string("unknown field '").append(key).append("' of ").append(kind));
        }
    }
}

} // namespace Quillmont::PulpBlitz::Game
