/*
 * Routes damage and breakage from a boss's parts into the boss's own health, face and fight
 * phases. A part's `onDamage` goes through `OnPartItemDamage` to `AddDamage`; its `onDead` goes to
 * `OnPartItemDead`, which gathers broken parts in `_deadPartItems` until `OnPostLateStep` swaps
 * them for flying pieces and runs `CheckStageComplete`. `_currentState` is shared by the phase
 * check and the resting face, and rises only in `SetBossFightLevelStagesItem`. Part health has to
 * be restored before `InitializeHealth` adds it up.
 */
#include "game/characters/bosses/BossEnemyCharacterController.h"

#include "engine/asset/Archive.h"
#include "engine/asset/ComponentValidation.h"
#include "engine/asset/Instantiate.h"
#include "engine/puppet/PuppetMaster.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/characters/base/CharacterHealthController.h"
#include "game/characters/bosses/BossEnemyCharacterEmotionItem.h"
#include "game/characters/bosses/BossEnemyCharacterMoveController.h"
#include "game/characters/bosses/BossEnemyCharacterPartItem.h"
#include "game/characters/bosses/BossEnemyCharacterSelfPartItem.h"
#include "game/levels/stages/BossFightLevelStageItem.h"

#include <algorithm>

namespace Quillmont::PulpBlitz::Game {

void BossEnemyCharacterController::Visit(Engine::Archive& archive)
{
    BaseEnemyCharacterController::Visit(archive);
    archive.Field("partItems", _partItems);
}

void BossEnemyCharacterController::Validate(Engine::ComponentValidation& validation) const
{
    if (_partItems.empty()) {
        validation.Error("/partItems", "a boss is hurt only through its parts, so it needs at least one");
    }
}

void BossEnemyCharacterController::Initialize()
{
    // Restarting the parts has to come first, because `InitializeHealth` sums the health they hold
    // at that moment.
    InitializePartItems();
    BaseEnemyCharacterController::Initialize();
}

void BossEnemyCharacterController::InitializeCallbacks()
{
    // Anyone who subscribed to these two events before this call is dropped and has to subscribe
    // again.
    onHealthChange.Clear();
    onBossStageComplete.Clear();
    BaseEnemyCharacterController::InitializeCallbacks();
}

void BossEnemyCharacterController::Restart(bool full)
{
    BaseEnemyCharacterController::Restart(full);
    // Parts waiting for the late step are forgotten on either kind of restart, so no pieces fly
    // from the previous attempt. A restart that is not full leaves the parts and the phase number
    // as they are.
    _deadPartItems.clear();
    if (!full) {
        return;
    }
    for (const Engine::Ref<BossEnemyCharacterPartItem>& ref : _partItems) {
        if (BossEnemyCharacterPartItem* part = ref.Get()) {
            part->Restart(false);
        }
    }
    _currentState = 0;
}

void BossEnemyCharacterController::SetActive(bool value, bool force)
{
    BaseEnemyCharacterController::SetActive(value, force);
    for (const Engine::Ref<BossEnemyCharacterPartItem>& ref : _partItems) {
        if (BossEnemyCharacterPartItem* part = ref.Get()) {
            part->SetActive(value, false);
        }
    }
}

void BossEnemyCharacterController::AddDamage(float value)
{
    if (IsAlive()) {
        SetEmotion(ECharacterEmotion::HIT);
    }
    BaseEnemyCharacterController::AddDamage(value);
    // Asked again because the hit may have killed the boss: `OnDead` stops the face reset, and
    // starting a new one here would bring the resting face back on a dead boss.
    if (IsAlive()) {
        StartResetEmotionRoutine(ResetEmotionDelay, ECharacterEmotion::DEFAULT);
    }
}

void BossEnemyCharacterController::SetPosition(const Engine::Transform& node)
{
    if (BaseCharacterMoveController* move = GetMoveController()) {
        move->SetPosition(node);
    }
}

// Without a boss move part neither `start` nor `finish` is run, so a caller must not count on
// `finish`. `JumpToPoint` behaves the same way.
void BossEnemyCharacterController::MoveToPoint(Engine::SceneObject* point, float delay, std::function<void()> start,
    std::function<void()> finish)
{
    if (BossEnemyCharacterMoveController* move = GetBossEnemyCharacterMoveController()) {
        move->MoveToPoint(point, delay, std::move(start), std::move(finish));
    }
}

void BossEnemyCharacterController::JumpToPoint(Engine::SceneObject* point, float delay, std::function<void()> start,
    std::function<void()> finish)
{
    if (BossEnemyCharacterMoveController* move = GetBossEnemyCharacterMoveController()) {
        move->JumpToPoint(point, delay, std::move(start), std::move(finish));
    }
}

void BossEnemyCharacterController::SetBossFightLevelStagesItem(BossFightLevelStageItem* stage)
{
    _bossFightLevelStageItem = stage;
    // Counts calls, not distinct stages: passing the same stage twice, or nullptr, still advances
    // the phase.
    _currentState += 1;
}

void BossEnemyCharacterController::CheckStageComplete()
{
    // Also covers a stage count of 0, so the division below never has a zero divisor.
    if (_currentState >= _stagesCount) {
        return;
    }
    const float maximum = GetMaxHealth();
    if (maximum <= 0.0f) {
        return;
    }
    const float lost = (maximum - GetHealth()) / maximum;
    // With 3 stages and 300 maximum health, phase 1 ends at 200 health or less (100/300 against
    // 1/3) and phase 2 at 100 or less; phase 3 returned above. Nothing records that a report was
    // made, so each later check reports again until the phase number rises.
    if (lost >= static_cast<float>(_currentState) / static_cast<float>(_stagesCount)) {
        SetActiveMoving(false, false);
        onBossStageComplete.Invoke(*this);
    }
}

BossFightLevelStageItem* BossEnemyCharacterController::GetBossFightLevelStageItem() const
{
    return _bossFightLevelStageItem.Get();
}

BossEnemyCharacterPartItem* BossEnemyCharacterController::GetPartItem(std::size_t index) const
{
    return index < _partItems.size() ? _partItems[index].Get() : nullptr;
}

BossEnemyCharacterMoveController* BossEnemyCharacterController::GetBossEnemyCharacterMoveController() const
{
    return dynamic_cast<BossEnemyCharacterMoveController*>(GetMoveController());
}

BossEnemyCharacterEmotionItem* BossEnemyCharacterController::GetBossEnemyCharacterEmotionItem() const
{
    return dynamic_cast<BossEnemyCharacterEmotionItem*>(GetEmotionItem());
}

void BossEnemyCharacterController::SetEmotion(ECharacterEmotion emotion)
{
    BossEnemyCharacterEmotionItem* badge = GetBossEnemyCharacterEmotionItem();
    if (emotion != ECharacterEmotion::DEFAULT || badge == nullptr) {
        BaseEnemyCharacterController::SetEmotion(emotion);
        return;
    }
    // Phases count from 1 and faces from 0, so phase 1 shows face 0; before the first stage the
    // index is -1.
    badge->SetEmotion(ECharacterEmotion::DEFAULT, _currentState - 1);
}

void BossEnemyCharacterController::InitializeHealth()
{
    CharacterHealthController* health = GetHealthController();
    if (health == nullptr) {
        return;
    }
    float sum = 0.0f;
    for (const Engine::Ref<BossEnemyCharacterPartItem>& ref : _partItems) {
        if (const BossEnemyCharacterPartItem* part = ref.Get()) {
            sum += part->GetHealth();
        }
    }
    // Parts of 100, 100 and 50 give 250. The sum is stored as the starting health too, so a later
    // restart of the health part returns to it.
    health->InitializeHealth(sum);
    BaseEnemyCharacterController::InitializeHealth();
    // `CharacterHealthController::Initialize` clears its events, so this subscription lasts only
    // if that call has already been made.
    _subscriptions.Subscribe(health->onHealthChange, this, &BossEnemyCharacterController::OnHealthChange);
}

void BossEnemyCharacterController::OnDead(IDamageableItem& damageableItem)
{
    // A reset still pending from an earlier hit would otherwise replace the face shown at death.
    StopResetEmotionRoutine();
    BaseEnemyCharacterController::OnDead(damageableItem);
    if (Engine::PuppetMaster* master = GetPuppetMaster()) {
        master->Kill();
    }
}

void BossEnemyCharacterController::StartResetEmotionRoutine(float delay, ECharacterEmotion emotion)
{
    // Dropping the pending reset makes the delay count from the latest hit: hits at 0 s and 0.6 s
    // bring the face back at 1.6 s.
    StopResetEmotionRoutine();
    _resetEmotionRoutine = Engine::StartRoutine(*this, ResetEmotionRoutine(delay, emotion));
}

void BossEnemyCharacterController::StopResetEmotionRoutine()
{
    Engine::StopRoutine(_resetEmotionRoutine);
    _resetEmotionRoutine = {};
}

Engine::Routine BossEnemyCharacterController::ResetEmotionRoutine(float delay, ECharacterEmotion emotion)
{
    co_await Engine::Seconds(delay);
    // The phase is read after the wait, so the face fits the phase the boss is in by then.
    SetEmotion(emotion);
}

void BossEnemyCharacterController::InitializePartItems()
{
    using DeadHandler = void (BossEnemyCharacterController::*)(IDamageableItem&);
    for (const Engine::Ref<BossEnemyCharacterPartItem>& ref : _partItems) {
        BossEnemyCharacterPartItem* part = ref.Get();
        if (part == nullptr) {
            continue;
        }
        part->Restart(false);
        // `OnPartItemDead` is overloaded; the cast picks the version whose parameter matches what
        // `onDead` passes.
        _subscriptions.Subscribe(part->onDead, this, static_cast<DeadHandler>(&BossEnemyCharacterController::OnPartItemDead));
        _subscriptions.Subscribe(part->onDamage, this, &BossEnemyCharacterController::OnPartItemDamage);
    }
}

void BossEnemyCharacterController::OnPartItemDead(IDamageableItem& item)
{
    if (auto* part = dynamic_cast<BossEnemyCharacterPartItem*>(&item)) {
        OnPartItemDead(*part);
    }
}

void BossEnemyCharacterController::OnPartItemDead(BossEnemyCharacterPartItem& part)
{
    const auto listed = [this](const BossEnemyCharacterPartItem& candidate) {
        return std::any_of(_deadPartItems.begin(), _deadPartItems.end(),
            [&](const Engine::Ref<BossEnemyCharacterPartItem>& ref) { return ref.Get() == &candidate; });
    };
    if (listed(part)) {
        return;
    }
    // Its twins break with it; their own reports are then ignored because they are listed.
    for (const Engine::Ref<BossEnemyCharacterPartItem>& ref : _partItems) {
        BossEnemyCharacterPartItem* other = ref.Get();
        if (other != nullptr && other != &part && other->GetId() == part.GetId() && other->IsAlive() && !listed(*other)) {
            _deadPartItems.emplace_back(other);
        }
    }
    // Walks a copy, since handlers run by `Kill` may change the member list. The reporting part is
    // added only afterwards, so it is not killed again. If A breaks and twins B and C are alive,
    // the list goes from B, C to B, C, A.
    const std::vector<Engine::Ref<BossEnemyCharacterPartItem>> killing = _deadPartItems;
    for (const Engine::Ref<BossEnemyCharacterPartItem>& ref : killing) {
        if (BossEnemyCharacterPartItem* other = ref.Get()) {
            other->Kill();
        }
    }
    _deadPartItems.emplace_back(&part);
    // The pieces fly from the pose the ragdoll ends this frame in.
    if (Engine::PuppetMaster* master = GetPuppetMaster()) {
        // Removing before adding keeps a single handler when several parts break before the same
        // late step.
        master->onPostLateStep.Remove(this, &BossEnemyCharacterController::OnPostLateStep);
        master->onPostLateStep.Add(this, &BossEnemyCharacterController::OnPostLateStep);
    } else {
        OnPostLateStep();
    }
}

void BossEnemyCharacterController::OnPostLateStep()
{
    if (Engine::PuppetMaster* master = GetPuppetMaster()) {
        master->onPostLateStep.Remove(this, &BossEnemyCharacterController::OnPostLateStep);
    }
    const Engine::Vec3 centre = GetMoveTransform().Position();
    // Taking the list out first means a part that breaks during this loop starts a new list
    // instead of changing the one being walked.
    const std::vector<Engine::Ref<BossEnemyCharacterPartItem>> broken = std::move(_deadPartItems);
    _deadPartItems.clear();
    for (const Engine::Ref<BossEnemyCharacterPartItem>& ref : broken) {
        BossEnemyCharacterPartItem* part = ref.Get();
        if (part == nullptr) {
            continue;
        }
        if (BossEnemyCharacterSelfPartItem* piece = CreateSelfPartItem(*part)) {
            // The blast starts on the boss's vertical axis at the part's height, so the push is
            // mainly sideways: boss at (2, 0, 5) and part at height 3 give (2, 3, 5).
            const Engine::Vec3 at(centre.x, part->GetTransform().Position().y, centre.z);
            piece->Explosion(piece->GetExplosionForce(), at, piece->GetExplosionRadius(), 0.0f);
        }
        part->SetVisible(false);
    }
    // Checked after the loop, so listeners find every broken part already hidden.
    CheckStageComplete();
}

void BossEnemyCharacterController::OnPartItemDamage(BossEnemyCharacterPartItem& /*part*/, float damage)
{
    AddDamage(damage);
}

BossEnemyCharacterSelfPartItem* BossEnemyCharacterController::CreateSelfPartItem(BossEnemyCharacterPartItem& part)
{
    const Engine::Template* source = part.GetSelfPartItem();
    if (source == nullptr) {
        return nullptr;
    }
    Engine::SceneObject* copy = Engine::Instantiate(*source, &part.GetHostObject());
    if (copy == nullptr) {
        return nullptr;
    }
    // Under the boss's parent the piece no longer moves along with the boss or the part it came
    // from.
    copy->SetParent(GetHostObject().Parent(), true);
    auto* piece = copy->GetComponent<BossEnemyCharacterSelfPartItem>();
    if (piece == nullptr) {
        // A copy without the piece component would stay in the world with nobody driving it.
        copy->GetWorld().Destroy(*copy);
        return nullptr;
    }
    piece->Initialize();
    return piece;
}

// `deltaValue` is the amount asked for, not the amount lost: a hit of 30 at 20 health reports 0
// and -30. On a killing hit `onDead` has already been raised.
void BossEnemyCharacterController::OnHealthChange(float value, float deltaValue)
{
    onHealthChange.Invoke(*this, value, deltaValue);
}

} // namespace Quillmont::PulpBlitz::Game
