/*
 * Drives a bullet from launch to strike or expiry. `Fire` resets it and places it on the shot ray,
 * `SetActive` sets it flying, `Update` moves it and counts down its life, and `FixedUpdate` sweeps
 * the stretch between `_currentPosition` and the node's present position. The closest contact goes
 * to `HandleCollisionHit`, which stops the flight, records the strike on the shared shot record
 * and passes it on. Both updates depend on `_isActive`: while it is false the bullet neither moves
 * nor sweeps.
 */
#include "game/weapons/bullets/BaseBulletItem.h"

#include "engine/asset/Archive.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/weapons/bullets/BulletCollisions.h"
#include "game/weapons/bullets/BulletConfig.h"
#include "game/weapons/bullets/RaycastHitsPool.h"
#include "game/weapons/guns/IShotInfo.h"
#include "services/settings/VibrationController.h"

#include <glm/geometric.hpp>

namespace Quillmont::PulpBlitz::Game {
namespace {

/// What a bullet without a configuration reports: the configuration defaults.
const BulletConfig& DefaultConfig()
{
    static const BulletConfig defaults;
    return defaults;
}

/// Life time left below this counts as spent: frame times summed in floats leave crumbs of a
/// few ulps, which must not buy a bullet one more frame of flight.
constexpr float SpentLifeTime = 1.0e-5f;

// Unit length matters: `Update` multiplies this by metres, so a longer vector would speed the
// bullet up. A zero forward cannot be normalized and falls back to +Z.
Engine::Vec3 FlightDirection(const Engine::Transform& node)
{
    const Engine::Vec3 forward = node.Forward();
    const float length = glm::length(forward);
    return length > 0.0f ? forward / length : Engine::Vec3(0.0f, 0.0f, 1.0f);
}

} // namespace

void BaseBulletItem::Initialize()
{
    onCollisionHit.Clear();
    onLifeTimeIsOver.Clear();
    onActive.Clear();
    Restart(false);
}

void BaseBulletItem::Initialize(const IBulletConfig& bulletConfig)
{
    _bulletConfig = &bulletConfig;
    Initialize();
}

// The reset drops all subscribers, so listeners for this flight must be added after this call. It
// does not touch `_isActive`; starting the flight is left to `SetActive`.
void BaseBulletItem::Fire(std::shared_ptr<IShotInfo> shotInfo)
{
    Initialize();
    _shotInfo = std::move(shotInfo);
    _remainLifeTime = Config().GetLifeTime();
    if (_shotInfo != nullptr) {
        SetStartPosition(*_shotInfo);
    }
}

void BaseBulletItem::SetStartPosition(IShotInfo& shotInfo)
{
    const Engine::Ray& ray = shotInfo.GetShotRay();
    GetTransform().SetPositionAndRotation(ray.origin, Engine::LookRotation(ray.direction));
    // The sweep start has to move with the node. Left at the end of the previous flight, it would
    // make the first physics step sweep a length equal to the gap between the two places.
    _currentPosition = ray.origin;
}

void BaseBulletItem::Restart(bool /*full*/)
{
    _isHitted = false;
    GetTransform().SetLocalScale(Engine::Vec3(1.0f));
}

void BaseBulletItem::SetActive(bool value, bool /*force*/)
{
    _isActive = value;
    onActive.Invoke(*this, value);
}

void BaseBulletItem::SetVisible(bool value)
{
    BaseSimplePoolItem::SetVisible(value);
}

const IBulletConfig& BaseBulletItem::Config() const
{
    // Lets every getter and both updates run before a configuration is given, with the defaults:
    // speed 1, life 10 s, radius 0.25.
    return _bulletConfig != nullptr ? *_bulletConfig : DefaultConfig();
}

int BaseBulletItem::GetIndex() const
{
    return _shotInfo != nullptr ? _shotInfo->GetShotId() : -1;
}

float BaseBulletItem::GetDamage() const
{
    return Config().GetDamage();
}

ESoundId BaseBulletItem::GetShotSoundId() const
{
    return Config().GetShotSoundId();
}

EEffectId BaseBulletItem::HitEffectId() const
{
    return Config().HitEffectId();
}

ESoundId BaseBulletItem::HitSoundId() const
{
    return Config().HitSoundId();
}

void BaseBulletItem::Update()
{
    if (!_isActive) {
        return;
    }
    const IBulletConfig& config = Config();
    const float deltaTime = Engine::Time::Current().DeltaTime();
    Engine::Transform& node = GetTransform();
    // Speed is per second: at 25 m/s a 0.02 s frame moves the bullet 0.5 m.
    node.SetPosition(node.Position() + FlightDirection(node) * (deltaTime * config.GetMoveSpeed()));
    _remainLifeTime -= deltaTime;
    if (_remainLifeTime <= SpentLifeTime) {
        // Cleared before the event, so a handler that calls `SetActive(true)` is not undone
        // afterwards. `onActive` is not raised on this path.
        _isActive = false;
        onLifeTimeIsOver.Invoke(*this);
    }
}

// Rendered frames and physics steps need not match, so the sweep covers all movement since the
// last step: two frames of 0.5 m give one sweep of 1 m.
void BaseBulletItem::FixedUpdate()
{
    if (!_isActive) {
        return;
    }
    Engine::Transform& node = GetTransform();
    const Engine::Vec3 position = node.Position();
    const Engine::Ray ray{_currentPosition, FlightDirection(node)};
    RaycastHitsPool::Lease hits;
    const int count = CheckCollisions(ray, glm::distance(_currentPosition, position), hits.Hits());
    if (count > 0) {
        // A positive count guarantees an index of 0 or more, which makes the unsigned cast below
        // valid.
        const int closest = BulletCollisions::GetClosestHit(ray, hits.Hits(), count);
        HandleCollisionHit(hits[static_cast<std::size_t>(closest)], ray);
    }
    _currentPosition = position;
}

int BaseBulletItem::CheckCollisions(const Engine::Vec3& start, const Engine::Vec3& direction, float radius, float distance,
    std::span<Engine::RaycastHit> hits, Engine::LayerMask mask) const
{
    return BulletCollisions::CheckCollisions(Engine::Ray{start, direction}, radius, distance, hits, mask);
}

int BaseBulletItem::CheckCollisions(const Engine::Ray& ray, float distance, std::span<Engine::RaycastHit> hits) const
{
    const IBulletConfig& config = Config();
    return CheckCollisions(ray.origin, ray.direction, config.GetCollisionRadius(), distance, hits,
        config.GetCollisionLayerMask());
}

void BaseBulletItem::HandleCollisionHit(const Engine::RaycastHit& hit, const Engine::Ray& hitRay)
{
    _isActive = false;
    _isHitted = true;
    // The struck item or the weapon may re-launch or pool this bullet from their handlers;
    // the record of this strike must stay alive to the end of it.
    const std::shared_ptr<IShotInfo> shot = _shotInfo;
    IHittableItem* item = GetHittableItem(hit.HitTransform());
    if (shot != nullptr) {
        // Recorded before delivery, so the item's `SetHit` receives a record that has already been
        // given this strike. A null `item` is passed on too, for hits on plain scenery.
        shot->SetHittableItem(item, hit, hitRay);
    }
    if (item != nullptr && shot != nullptr) {
        OnHit(*item, *shot);
    } else {
        // No item will decide the bullet's fate here, so it is switched off through `SetActive`,
        // which also raises `onActive`.
        SetActive(false, false);
    }
    if (shot != nullptr) {
        onCollisionHit.Invoke(*this, *shot);
    }
}

IHittableItem* BaseBulletItem::GetHittableItem(Engine::Transform* node) const
{
    return node != nullptr ? node->Owner().GetComponentInParent<IHittableItem>() : nullptr;
}

void BaseBulletItem::OnHit(IHittableItem& item, IShotInfo& shotInfo)
{
    VibrationController::TryPlay(EVibrationType::MediumImpact);
    item.SetHit(*this, shotInfo);
}

void BaseBulletItem::Visit(Engine::Archive& archive)
{
    BaseSimplePoolItem::Visit(archive);
    // Of this class's own fields only the kind is content; configuration and flight state are
    // supplied at run time.
    archive.Field("bulletId", _bulletId);
}

} // namespace Quillmont::PulpBlitz::Game
