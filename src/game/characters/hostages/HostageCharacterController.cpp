/*
 * Keeps a list of face badges in step with a puppet character. Every face change goes through
 * `SetEmotion`, which repeats it on each badge and skips empty references, so the hostage works
 * with no badges at all. Hits, death, getting up and victory each choose a face, and the puppet
 * base does the physical part.
 */
#include "game/characters/hostages/HostageCharacterController.h"

#include "engine/asset/Archive.h"
#include "game/characters/base/BaseCharacterEmotionItem.h"
#include "game/characters/hostages/HostageCharacterAnimatorController.h"
#include "game/characters/hostages/HostageCharacterMoveController.h"

namespace Quillmont::PulpBlitz::Game {

void HostageCharacterController::Visit(Engine::Archive& archive)
{
    BasePuppetCharacterController::Visit(archive);
    archive.Field("emotionItems", _emotionItems);
}

void HostageCharacterController::Initialize()
{
    InitializeEmotions();
    BasePuppetCharacterController::Initialize();
}

void HostageCharacterController::Restart(bool full)
{
    BasePuppetCharacterController::Restart(full);
    RestartEmotions(full);
}

void HostageCharacterController::SetActive(bool value, bool force)
{
    BasePuppetCharacterController::SetActive(value, force);
    for (const Engine::Ref<BaseCharacterEmotionItem>& ref : _emotionItems) {
        if (BaseCharacterEmotionItem* emotion = ref.Get()) {
            emotion->SetActive(value, force);
        }
    }
}

void HostageCharacterController::AddDamage(float value)
{
    // A corpse keeps its dead face when a bullet or a blast still reaches it.
    if (IsAlive()) {
        SetEmotion(ECharacterEmotion::HIT);
    }
    // The face precedes the damage so that a killing hit ends on `DEAD`, set by `OnDead`, rather
    // than on `HIT`.
    BasePuppetCharacterController::AddDamage(value);
}

void HostageCharacterController::SetAsVictory()
{
    SetEmotion(ECharacterEmotion::HAPPY);
    // The victory state stays set until something clears it, as
    // `HostageCharacterAnimatorController::Restart` does; without an animation part only the faces
    // change.
    if (HostageCharacterAnimatorController* animator = GetHostageCharacterAnimatorController()) {
        animator->SetVictoryState(true);
    }
}

HostageCharacterMoveController* HostageCharacterController::GetHostageCharacterMoveController() const
{
    return dynamic_cast<HostageCharacterMoveController*>(GetMoveController());
}

// A part of another kind yields nullptr, just as a missing one does.
HostageCharacterAnimatorController* HostageCharacterController::GetHostageCharacterAnimatorController() const
{
    return dynamic_cast<HostageCharacterAnimatorController*>(GetAnimatorController());
}

void HostageCharacterController::InitializeEmotions()
{
    for (const Engine::Ref<BaseCharacterEmotionItem>& ref : _emotionItems) {
        if (BaseCharacterEmotionItem* emotion = ref.Get()) {
            emotion->Initialize();
        }
    }
}

void HostageCharacterController::RestartEmotions(bool full)
{
    if (full) {
        for (const Engine::Ref<BaseCharacterEmotionItem>& ref : _emotionItems) {
            if (BaseCharacterEmotionItem* emotion = ref.Get()) {
                emotion->Restart(true);
            }
        }
    }
    // Runs after the badge restarts, and on a partial restart is the only step, wiping a `HIT`,
    // `HAPPY` or `DEAD` face left by the last run.
    SetEmotion(ECharacterEmotion::DEFAULT);
}

void HostageCharacterController::SetEmotion(ECharacterEmotion emotion)
{
    for (const Engine::Ref<BaseCharacterEmotionItem>& ref : _emotionItems) {
        if (BaseCharacterEmotionItem* item = ref.Get()) {
            item->SetEmotion(emotion);
        }
    }
}

void HostageCharacterController::OnDead(IDamageableItem& damageableItem)
{
    SetEmotion(ECharacterEmotion::DEAD);
    BasePuppetCharacterController::OnDead(damageableItem);
}

void HostageCharacterController::OnPuppetGetUp()
{
    BasePuppetCharacterController::OnPuppetGetUp();
    // A dead puppet must not regain its normal face, so `DEAD` stays on.
    if (IsAlive()) {
        SetEmotion(ECharacterEmotion::DEFAULT);
    }
}

} // namespace Quillmont::PulpBlitz::Game
