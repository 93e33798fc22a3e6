#include "game/levels/config/ConfigArchive.h"

#include <fmt/format.h>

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
    float read = value;
    archive.Field(key, read);
    if (!archive.IsReading()) {
        return;
    }
    bool ok = std::isfinite(read);
    const char* expected = "a number";
    switch (range) {
    case EConfigRange::POSITIVE:
        ok = ok && read > 0.0f;
        expected = "above 0";
        break;
    case EConfigRange::NOT_NEGATIVE:
        ok = ok && read >= 0.0f;
        expected = "0 or more";
        break;
    case EConfigRange::UNIT:
        ok = ok && read >= 0.0f && read <= 1.0f;
        expected = "within 0 … 1";
        break;
    }
    if (ok) {
        value = read;
        return;
    }
    archive.ErrorAt(key, fmt::format("must be {}; keeping {:g}", expected, value));
}

} // namespace Quillmont::PulpBlitz::Game
