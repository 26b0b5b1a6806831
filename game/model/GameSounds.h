#pragma once
// The game's ten sounds, loaded once at start-up and kept program-wide. Until
// they are loaded (and in native tests) the slots are empty and stay silent.

class cIQVDigitalSound;

enum eGameSound
{
    kSoundClick,
    kSoundHum,
    kSoundPhaser,
    kSoundTorpedo,
    kSoundExplode,
    kSoundBuzz,
    kSoundLand,
    kSoundDock,
    kSoundEngine,
    kSoundPanel,
    kGameSoundCount
};

extern cIQVDigitalSound* gGameSounds[kGameSoundCount];

void PlayGameSound(eGameSound sound);
void PlayGameSoundLooping(eGameSound sound);
void StopGameSound(eGameSound sound);
