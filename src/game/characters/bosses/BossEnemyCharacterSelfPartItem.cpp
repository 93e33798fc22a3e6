/*
 * Gives a loose piece its visibility and its blast push. Both use the object or body named in
 * content and otherwise fall back to the component's owner. The explosion force and radius read
 * here are only stored and offered through getters; `Explosion` works with the values its caller
 * passes.
 */
#include "game/characters/bosses/BossEnemyCharacterSelfPartItem.h"

#include "engine/asset/Archive.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/config/ConfigArchive.h"

namespace Quillmont::PulpBlitz::Game {

void BossEnemyCharacterSelfPartItem::Visit(Engine::Archive& archive)
{
    archive.Field("sceneObject", _sceneObject);
    archive.Field("rigidbody", _rigidbody);
    ReadRangedField(archive, "explosionForce", _explosionForce, EConfigRange::NOT_NEGATIVE);
    ReadRangedField(archive, "explosionRadius", _explosionRadius, EConfigRange::NOT_NEGATIVE);
}

void BossEnemyCharacterSelfPartItem::Initialize()
{
    SetVisible(true);
}

void BossEnemyCharacterSelfPartItem::Restart(bool /*full*/)
{
    SetVisible(true);
}

void BossEnemyCharacterSelfPartItem::SetActive(bool value, bool /*force*/)
{
    // Only the flag changes; the piece stays shown or hidden as `SetVisible` left it.
    _isActive = value;
}

void BossEnemyCharacterSelfPartItem::SetVisible(bool value)
{
    Engine::SceneObject* object = _sceneObject.Get();
    (object != nullptr ? *object : Owner()).SetActive(value);
}

void BossEnemyCharacterSelfPartItem::Explosion(float force, const Engine::Vec3& position, float radius, float /*damage*/)
{
    // Without a body in either place the blast has no effect.
    if (Engine::Rigidbody* body = GetRigidbody()) {
        body->AddExplosionForce(force, position, radius);
    }
}

Engine::Rigidbody* BossEnemyCharacterSelfPartItem::GetRigidbody() const
{
    // The content reference wins; the owner is searched on each call only when that reference is
    // empty.
    if (Engine::Rigidbody* body = _rigidbody.Get()) {
        return body;
    }
    return Owner().GetComponent<Engine::Rigidbody>();
}

} // namespace Quillmont::PulpBlitz::Game
