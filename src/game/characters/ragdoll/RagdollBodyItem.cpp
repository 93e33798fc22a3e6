/*
 * Drives the seven pieces of a ragdoll skeleton as one. Visit links them from content, and each
 * lifecycle or force call hands a small lambda to ForEachPiece, which skips unset pieces and
 * passes the call down.
 */
#include "game/characters/ragdoll/RagdollBodyItem.h"

#include "engine/asset/Archive.h"

namespace Quillmont::PulpBlitz::Game {

void RagdollBodyItem::Visit(Engine::Archive& archive)
{
    archive.Field("headItem", _headItem);
    archive.Field("spineMidItem", _spineMidItem);
    archive.Field("pelvisItem", _pelvisItem);
    archive.Field("leftArm", _leftArm);
    archive.Field("rightArm", _rightArm);
    archive.Field("leftLeg", _leftLeg);
    archive.Field("rightLeg", _rightLeg);
}

// The lambdas take `auto&` because the three loops feed them different piece types; an action must
// therefore compile for a part, an arm and a leg alike.
template <class Action>
void RagdollBodyItem::ForEachPiece(Action&& action) const
{
    for (RagdollBodyPartItem* part : {_headItem.Get(), _pelvisItem.Get(), _spineMidItem.Get()}) {
        if (part != nullptr) {
            action(*part);
        }
    }
    for (RagdollBodyArmItem* arm : {_leftArm.Get(), _rightArm.Get()}) {
        if (arm != nullptr) {
            action(*arm);
        }
    }
    for (RagdollBodyLegItem* leg : {_leftLeg.Get(), _rightLeg.Get()}) {
        if (leg != nullptr) {
            action(*leg);
        }
    }
}

void RagdollBodyItem::Initialize()
{
    ForEachPiece([](auto& piece) { piece.Initialize(); });
}

void RagdollBodyItem::Restart(bool full)
{
    // A partial restart reaches no piece, so the bones keep whatever motion they have.
    if (full) {
        ForEachPiece([](auto& piece) { piece.Restart(true); });
    }
}

void RagdollBodyItem::SetActive(bool value, bool force)
{
    _isActive = value;
    ForEachPiece([value, force](auto& piece) { piece.SetActive(value, force); });
}

void RagdollBodyItem::AddForce(const Engine::Vec3& force, Engine::EForceMode mode)
{
    ForEachPiece([&force, mode](auto& piece) { piece.AddForce(force, mode); });
}

} // namespace Quillmont::PulpBlitz::Game
