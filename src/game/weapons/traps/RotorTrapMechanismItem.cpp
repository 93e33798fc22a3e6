/*
 * Turns a rotor with a physics-time tween and slices what it touches during the turn. Starting an
 * action borrows a list from a shared pool; holding that list is what marks the rotor as turning,
 * and its entries stop a second cut of the same item. Completion returns the list, raises the
 * event and then advances the cut index. Restarting kills the tween and returns the list as well.
 */
#include "game/weapons/traps/RotorTrapMechanismItem.h"

#include "core/log/LogManager.h"
#include "engine/asset/Archive.h"
#include "engine/math/Plane.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/ETimeDomain.h"
#include "engine/tween/Tweens.h"
#include "game/weapons/hits/ISliceableItem.h"

#include <algorithm>
#include <vector>

namespace Quillmont::PulpBlitz::Game {
namespace {

/// Cut lists lent to turning rotors; a rotor holds one only while it turns.
std::vector<std::unique_ptr<std::vector<ISliceableItem*>>>& SliceableLists()
{
    static std::vector<std::unique_ptr<std::vector<ISliceableItem*>>> lists;
    return lists;
}

// Takes a returned list when there is one, so its capacity is reused; lists come back emptied by
// `ReleaseSliceableItems`.
std::unique_ptr<std::vector<ISliceableItem*>> LendList()
{
    auto& lists = SliceableLists();
    if (lists.empty()) {
        return std::make_unique<std::vector<ISliceableItem*>>();
    }
    std::unique_ptr<std::vector<ISliceableItem*>> list = std::move(lists.back());
    lists.pop_back();
    return list;
}

} // namespace

void RotorTrapMechanismItem::Visit(Engine::Archive& archive)
{
    BaseTrapMechanismItem::Visit(archive);
    archive.Field("rotorTransform", _rotorTransform);
    archive.Field("sliceNormal", _sliceNormal);
    archive.Field("startRotation", _startRotation);
    archive.Field("endRotation", _endRotation);
    archive.Field("actionDuration", _actionDuration);
}

Engine::Transform& RotorTrapMechanismItem::GetRotorTransform() const
{
    Engine::SceneObject* rotor = _rotorTransform.Get();
    return rotor != nullptr ? rotor->GetTransform() : GetTransform();
}

void RotorTrapMechanismItem::Restart(bool full)
{
    BaseTrapMechanismItem::Restart(full);
    _actionSequence.Kill();
    GetRotorTransform().SetLocalEulerAngles(_startRotation);
    // A cut index of this rotor's own, far from the shot numbers bullets cut with.
    if (!_sliceIdSet) {
        // Gives each instance a block of 10000 negative numbers: instance id 42 starts at -420001
        // and counts up once per completed turn. It is set only once, so a later restart keeps the
        // count and does not reuse the indices of completed turns.
        _sliceId = -static_cast<int>((InstanceId() % 100000u) * 10000u) - 1;
        _sliceIdSet = true;
    }
    ReleaseSliceableItems();
}

void RotorTrapMechanismItem::StartAction()
{
    // Starting during a turn first hands back the old list, so items cut in the interrupted turn
    // can be touched anew.
    ReleaseSliceableItems();
    _sliceableItems = LendList();
    _actionSequence.Kill();
    Engine::Transform& rotor = GetRotorTransform();
    // The tween adds to the current angles, so without this reset turns would accumulate: from 0
    // with 90 added, a second turn would end at 180 instead of 90.
    rotor.SetLocalEulerAngles(_startRotation);
    const Engine::Ref<RotorTrapMechanismItem> self(this);
    _actionSequence = Engine::Tweens::CreateSequence();
    _actionSequence.Append(Engine::Tweens::LocalRotate(rotor, _endRotation, _actionDuration, Engine::ERotateMode::LOCAL_AXIS_ADD))
        .SetUpdate(Engine::ETimeDomain::PHYSICS)
        .SetTarget(*this)
        .OnComplete([self] {
            // The reference is checked because the component may be gone when the tween completes.
            if (RotorTrapMechanismItem* mechanism = self.Get()) {
                mechanism->OnCompleteAction();
                ++mechanism->_sliceId;
            }
        });
}

void RotorTrapMechanismItem::OnCollisionEnter(const Engine::Collision& collision)
{
    const Engine::Collider* other = collision.collider.Get();
    if (other == nullptr || other->IsTrigger()) {
        return;
    }
    // Searching upwards lets an item with several child colliders resolve to one object, which is
    // then cut once.
    if (auto* item = other->Owner().GetComponentInParent<ISliceableItem>()) {
        OnSliceableItemEnter(*item);
    }
}

void RotorTrapMechanismItem::OnSliceableItemEnter(ISliceableItem& item)
{
    if (_sliceableItems == nullptr || std::find(_sliceableItems->begin(), _sliceableItems->end(), &item) != _sliceableItems->end()) {
        return;
    }
    // Recorded before slicing, so a further touch raised during the cut already finds the item
    // listed. The stored pointers are only compared, never followed.
    _sliceableItems->push_back(&item);
    Tools::LogManager::Loggger().Debug("RotorTrapMechanismItem -> OnSliceableItemEnter -> sliceId = {0}", _sliceId);
    item.Slice(Engine::Plane(GetCollisionNormal(item), GetCollisionPoint(item)), _sliceId, nullptr);
}

Engine::Vec3 RotorTrapMechanismItem::GetCollisionPoint(ISliceableItem& item) const
{
    // The cut passes through the item's own position, not the point of contact.
    return item.GetTargetTransform().Position();
}

Engine::Vec3 RotorTrapMechanismItem::GetCollisionNormal(ISliceableItem& /*item*/) const
{
    return _sliceNormal;
}

void RotorTrapMechanismItem::OnCompleteAction()
{
    // Released before the event, so listeners see the rotor as no longer turning, and a turn
    // started by one keeps its new list.
    ReleaseSliceableItems();
    BaseTrapMechanismItem::OnCompleteAction();
}

void RotorTrapMechanismItem::ReleaseSliceableItems()
{
    if (_sliceableItems != nullptr) {
        _sliceableItems->clear();
        // The move leaves the member null, which ends the turning state and makes a repeated
        // release do nothing.
        SliceableLists().push_back(std::move(_sliceableItems));
    }
}

} // namespace Quillmont::PulpBlitz::Game
