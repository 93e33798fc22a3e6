#pragma once

#include "engine/object/Event.h"
#include "game/characters/base/ECharacterId.h"
#include "game/characters/base/ECharacterType.h"
#include "game/characters/base/IDamageableItem.h"
#include "game/levels/items/ILevelItemComponent.h"
#include "game/levels/items/ILevelZoneItem.h"

namespace Quillmont::Engine {
class Rigidbody;
class Transform;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

/// Every character of a level: the player, enemies, hostages, bosses. This is the part the
/// stage lists, the level zones, the game controller and the camera use. The kinds of
/// character (`IEnemyCharacterController`, `IHostageCharacterController`, ...) inherit it
/// virtually, so that one controller class can be built on `BaseCharacterController` and
/// still answer to its kind. Main thread only.
class ICharacterController : public ILevelItemComponent, public IDamageableItem, public ILevelZoneItem {
public:
    /// Raised with the character after it has been brought back to life.
    Engine::Event<ICharacterController&> onReborn;

    [[nodiscard]] virtual ECharacterType CharacterType() const = 0;
    [[nodiscard]] virtual ECharacterId CharacterId() const = 0;
    /// The node that carries the character's position and facing. Valid for the current call.
    [[nodiscard]] virtual Engine::Transform& GetMoveTransform() const = 0;
    /// The rigid body the character's movement part drives, or nullptr when it has none.
    /// Valid for the current call.
    [[nodiscard]] virtual Engine::Rigidbody* GetMoveRigidbody() const { return nullptr; }
    /// Current health, 0 once dead.
    [[nodiscard]] virtual float GetHealth() const = 0;
    /// Current maximum health.
    [[nodiscard]] virtual float GetMaxHealth() const = 0;
    /// Brings the character back to life: a full restart, then `onReborn`.
    virtual void Reborn() = 0;
};

} // namespace Quillmont::PulpBlitz::Game
