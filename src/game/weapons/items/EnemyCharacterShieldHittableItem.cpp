/*
 * Remembers where the shield is held and puts it back there on each restart, under its holder,
 * with its body frozen.
 */
#include "game/weapons/items/EnemyCharacterShieldHittableItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Quillmont::PulpBlitz::Game {

void EnemyCharacterShieldHittableItem::Initialize()
{
    // The pose is recorded before the base call, because that call runs `Restart`, which already
    // uses it. The shield must be in its held place at this point, or the wrong pose is kept.
    Engine::SceneObject& shield = GetShieldObject();
    _holder = Engine::Ref<Engine::SceneObject>(shield.Parent());
    _heldPosition = shield.GetTransform().LocalPosition();
    _heldRotation = shield.GetTransform().LocalRotation();
    _held = true;
    BaseHittableDamageableItem::Initialize();
}

void EnemyCharacterShieldHittableItem::Restart(bool full)
{
    // A shield dropped by its dead enemy lies in the stage; a restarted enemy holds it again.
    if (_held) {
        Engine::SceneObject& shield = GetShieldObject();
        if (Engine::SceneObject* holder = _holder.Get(); holder != nullptr && shield.Parent() != holder) {
            shield.SetParent(holder, false);
        }
        // Set after the parent, since both values are relative to the holder.
        shield.GetTransform().SetLocalPosition(_heldPosition);
        shield.GetTransform().SetLocalRotation(_heldRotation);
        SetInteractive(false);
    }
    BaseHittableDamageableItem::Restart(full);
}

void EnemyCharacterShieldHittableItem::SetInteractive(bool value)
{
    BaseHittableDamageableItem::SetInteractive(value);
}

} // namespace Quillmont::PulpBlitz::Game
