// QNSOUNDPLAYER: the script's background music and sound effects, over the
// platform's simple audio engine, plus a mute switch for each.
//
// Only the two flags live here; tracks, effects and volumes belong to the
// audio engine. The flags start false and keep their values for the life of
// the process (an engine restart leaves them alone). Muting music stops the
// track at once and frees its data; unmuting starts nothing. Muting effects
// only keeps later effects from starting; those already playing finish.
// Preloading works whether muted or not. File names go through
// OS_GetResourceFilePath; a null name does nothing. Nothing is reported to
// the script: a missing or unplayable file is the audio engine's affair.
// Main thread only.
#pragma once

namespace QNSOUNDPLAYER {

extern bool g_isMuteBGM;
extern bool g_isMuteSoundEffect;

void PreloadBGM(const char* file);
void PlayBGM(const char* file, bool loop);
void StopBGM();
void SetBGMVolume(float volume);
void SetBGMMute(bool mute);

void PreloadSoundEffect(const char* file);
void PlaySoundEffect(const char* file);
void SetSoundEffectVolume(float volume);
void SetSoundEffectMute(bool mute);

}  // namespace QNSOUNDPLAYER
