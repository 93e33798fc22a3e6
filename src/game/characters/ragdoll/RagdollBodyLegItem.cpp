/*
 * Fans each call on a leg out to its hip, knee and foot parts, walking the array that Parts builds
 * and skipping the unset ones.
 */
#include "game/characters/ragdoll/RagdollBodyLegItem.h"

#include "engine/asset/Archive.h"
#include "game/characters/ragdoll/RagdollBodyPartItem.h"

namespace Quillmont::PulpBlitz::Game {

void RagdollBodyLegItem::Visit(Engine::Archive& archive)
{
    archive.Field("hip", _hip);
    archive.Field("knee", _knee);
    archive.Field("foot", _foot);
}

void RagdollBodyLegItem::Initialize()
{
    for (RagdollBodyPartItem* part : Parts()) {
        if (part != nullptr) {
            part->Initialize();
        }
    }
}

void RagdollBodyLegItem::Restart(bool full)
{
    // Unlike a single part, which stops its body on either kind of restart, the leg passes on only
    // a full one.
    if (!full) {
        return;
    }
    for (RagdollBodyPartItem* part : Parts()) {
        if (part != nullptr) {
            part->Restart(true);
        }
    }
}

void RagdollBodyLegItem::SetActive(bool value, bool force)
{
    _isActive = value;
    for (RagdollBodyPartItem* part : Parts()) {
        if (part != nullptr) {
            part->SetActive(value, force);
        }
    }
}

void RagdollBodyLegItem::AddForce(const Engine::Vec3& force, Engine::EForceMode mode)
{
    for (RagdollBodyPartItem* part : Parts()) {
        if (part != nullptr) {
            part->AddForce(force, mode);
        }
    }
}

// Entries may be null, as with a leg that has no foot, so each caller tests them before use.
std::array<RagdollBodyPartItem*, 3> RagdollBodyLegItem::Parts() const
{
    return {_hip.Get(), _knee.Get(), _foot.Get()};
}

} // namespace Quillmont::PulpBlitz::Game
