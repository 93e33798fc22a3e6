/*
 * Reads and writes one bullet kind's settings through a single `Visit`, so both directions share
 * the same keys. Reading adds checks: negative speeds, life times and radii are refused, and the
 * layer mask may be a list or a number.
 */
#include "game/weapons/bullets/BulletConfig.h"

#include "engine/asset/Archive.h"

#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game {
namespace {

/// Reads `key` into `value` and puts the old value back, with a report, when the new one is
/// negative: a negative speed flies backwards, a negative radius or life time means nothing.
void ReadNonNegative(Engine::Archive& archive, std::string_view key, float& value)
{
    // Holds the fallback: reading -3 over a life time of 10 reports an error and leaves 10.
    const float before = value;
    archive.Field(key, value);
    if (archive.IsReading() && value < 0.0f) {
        archive.ErrorAt(key, "must not be negative");
        value = before;
    }
}

} // namespace

void BulletConfig::Visit(Engine::Archive& archive)
{
    archive.Field("itemId", _itemId);
    ReadNonNegative(archive, "moveSpeed", _moveSpeed);
    ReadNonNegative(archive, "maxLifeTime", _maxLifeTime);
    ReadNonNegative(archive, "collisionRadius", _collisionRadius);
    if (archive.IsReading()) {
        const Engine::Json* node = archive.Node();
        const auto member = node != nullptr ? node->find("collisionLayerMask") : Engine::Json::const_iterator();
        // `node` is tested first because the iterator made for a null node belongs to no container
        // and must not be compared.
        if (node != nullptr && member != node->end() && member->is_array()) {
            std::vector<int> layers;
            archive.Field("collisionLayerMask", layers);
            Engine::LayerMask mask = 0;
            for (const int layer : layers) {
                if (layer < 0 || layer > 31) {
                    archive.ErrorAt("collisionLayerMask", "layer " + std::to_string(layer) + " is not in 0 … 31");
                    // A bad layer is dropped alone: [0, 40] reports 40 and still keeps layer 0.
                    continue;
                }
                mask |= Engine::LayerBit(layer);
            }
            // The list replaces the default mask entirely, so an empty list selects no layers.
            _collisionLayerMask = mask;
        } else {
            archive.Field("collisionLayerMask", _collisionLayerMask);
        }
    } else {
        // Writing uses the mask's numeric form, which the reading branch above also accepts.
        archive.Field("collisionLayerMask", _collisionLayerMask);
    }
    archive.Field("damage", _damage);
    archive.Field("hitEffectId", _hitEffectId);
    archive.Field("shotSoundId", _shotSoundId);
    archive.Field("hitSoundId", _hitSoundId);
    archive.Field("assetPath", _assetPath);
}

} // namespace Quillmont::PulpBlitz::Game
