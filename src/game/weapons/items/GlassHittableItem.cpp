#include "game/weapons/items/GlassHittableItem.h"

namespace Quillmont::PulpBlitz::Game {

void GlassHittableItem::Explosion(float /*force*/, const Engine::Vec3& /*position*/, float /*radius*/, float /*damage*/)
{
    if (IsActive()) {
        AddDamage(GetCurrentHealth());
    }
}

} // namespace Quillmont::PulpBlitz::Game
