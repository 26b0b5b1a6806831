#include "game/model/GameSounds.h"

#include "platform/IQVDigitalSound.h"

cIQVDigitalSound* gGameSounds[kGameSoundCount] = {};

void PlayGameSoundLooping(eGameSound sound)
{
    if (gGameSounds[sound])
        gGameSounds[sound]->PlayLooping();
}
