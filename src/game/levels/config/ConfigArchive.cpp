/*
 * Two checks used while reading configurations: one reports keys outside a known list, the other
 * accepts a float only within a named range. Both report through the archive and let reading go
 * on.
 */
#include "game/levels/config/ConfigArchive.h"

#include <algorithm>
#include <cmath>

namespace Quillmont::PulpBlitz::Game {

void ReportUnknownFields(Engine::Archive& archive, std::initializer_list<std::string_view> known, std::string_view kind)
{
    const Engine::Json* node = archive.Node();
    if (!archive.IsReading() || node == nullptr || !node->is_object()) {
        return;
    }
    for (const auto& [key, value] : node->items()) {
        if (std::find(known.begin(), known.end(), std::string_view(key)) == known.end()) {
            archive.ErrorAt(key, std::string("unknown field '").append(key).append("' of ").append(kind));
        }
    }
}

void ReadRangedField(Engine::Archive& archive, std::string_view key, float& value, EConfigRange range)
{
    switch (range) {
    case EConfigRange::POSITIVE:
        // The finite test is needed because infinity also passes the comparison; 0 itself is
        // refused here but accepted by NOT_NEGATIVE.
        archive.FieldIf(key, value, [](float read) { return std::isfinite(read) && read > 0.0f; }, "above 0");
        break;
    case EConfigRange::NOT_NEGATIVE:
        archive.FieldIf(key, value, [](float read) { return std::isfinite(read) && read >= 0.0f; }, "0 or more");
        break;
    case EConfigRange::UNIT:
        archive.FieldWithin(key, value, 0.0f, 1.0f);
        break;
    }
}

} // namespace Quillmont::PulpBlitz::Game
