/*
 * Passes each call on to the parts gathered by `Parts`, skipping a part that is not set, so an arm
 * with one part or none still works.
 */
#include "game/characters/ragdoll/RagdollBodyArmItem.h"

#include "engine/asset/Archive.h"
#include "game/characters/ragdoll/RagdollBodyPartItem.h"

namespace Quillmont::PulpBlitz::Game {

void RagdollBodyArmItem::Visit(Engine::Archive& archive)
{
    archive.Field("arm", _arm);
    archive.Field("elbow", _elbow);
}

void RagdollBodyArmItem::Initialize()
{
    for (RagdollBodyPartItem* part : Parts()) {
        if (part != nullptr) {
            part->Initialize();
        }
    }
}

void RagdollBodyArmItem::Restart(bool full)
{
    if (!full) {
        return;
    }
    for (RagdollBodyPartItem* part : Parts()) {
        if (part != nullptr) {
            part->Restart(true);
        }
    }
}

void RagdollBodyArmItem::SetActive(bool value, bool force)
{
    // Holds the last request and is not read back from the parts; it changes even when no part is
    // set.
    _isActive = value;
    for (RagdollBodyPartItem* part : Parts()) {
        if (part != nullptr) {
            part->SetActive(value, force);
        }
    }
}

void RagdollBodyArmItem::AddForce(const Engine::Vec3& force, Engine::EForceMode mode)
{
    // The force is not shared out: with both parts set, a push of 10 acts as 10 on each, 20 in
    // all.
    for (RagdollBodyPartItem* part : Parts()) {
        if (part != nullptr) {
            part->AddForce(force, mode);
        }
    }
}

std::array<RagdollBodyPartItem*, 2> RagdollBodyArmItem::Parts() const
{
    // Fetched anew at each call, and either entry may be nullptr, so every loop tests it.
    return {_arm.Get(), _elbow.Get()};
}

} // namespace Quillmont::PulpBlitz::Game
