/*
 * Plays, loops and stops the game's sounds by their slot in gGameSounds; an empty slot is skipped,
 * so nothing sounds before the sounds are loaded.
 */
#include "game/model/GameSounds.h"

#include "platform/IQVDigitalSound.h"

cIQVDigitalSound* gGameSounds[kGameSoundCount] = {};

void PlayGameSound(eGameSound sound)
{
    if (gGameSounds[sound])
        gGameSounds[sound]->Play();
}

void PlayGameSoundLooping(eGameSound sound)
{
    if (gGameSounds[sound])
        gGameSounds[sound]->PlayLooping();
}

void StopGameSound(eGameSound sound)
{
    if (gGameSounds[sound])
        gGameSounds[sound]->Stop();
}
