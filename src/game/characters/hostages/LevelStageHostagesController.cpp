/*
 * Serves two requests over the stage's hostage list: collecting the ids and celebrating the end of
 * the fight. Both walk the list in order and pass over references whose hostage no longer exists.
 */
#include "game/characters/hostages/LevelStageHostagesController.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "services/settings/SoundsController.h"

namespace Quillmont::PulpBlitz::Game {

void LevelStageHostagesController::Visit(Engine::Archive& archive)
{
    BaseLevelStageCharactersController::Visit(archive);
    archive.Field("characterTargetPoint", _characterTargetPoint);
    archive.Field("thanksSoundId", _thanksSoundId);
}

bool LevelStageHostagesController::GetHostagesIds(std::vector<ECharacterId>& ids) const
{
    for (const Engine::Ref<IHostageCharacterController>& ref : _characterControllers) {
        if (const IHostageCharacterController* hostage = ref.Get()) {
            // Appends without clearing, so a caller can gather the ids of several stages in one
            // vector.
            ids.push_back(hostage->CharacterId());
        }
    }
    return true;
}

void LevelStageHostagesController::OnAllEnemiesCharactersDied()
{
    for (const Engine::Ref<IHostageCharacterController>& ref : _characterControllers) {
        if (IHostageCharacterController* hostage = ref.Get()) {
            hostage->SetAsVictory();
        }
    }
    // Without this test a stage that holds no hostages would still play the thank-you sound.
    if (!HasCharacters()) {
        return;
    }
    if (SoundsController* sounds = SoundsController::Instance()) {
        sounds->Play(_thanksSoundId);
    }
}

} // namespace Quillmont::PulpBlitz::Game
