/*
 * Forwards music and effect requests to the one platform audio engine, turning file names into
 * resource paths on the way. The two mute flags are looked at only when a play call arrives, so
 * they gate starts; preloads and volume changes pass regardless.
 */
#include "services/sound/SoundPlayer.h"

#include "core/system/OS.h"
#include "platform/audio/AudioEngine.h"

namespace QNSOUNDPLAYER {

bool g_isMuteBGM = false;
bool g_isMuteSoundEffect = false;

namespace {
platform::AudioEngine& audio() {
    return platform::AudioEngine::instance();
}
}  // namespace

void PreloadBGM(const char* file) {
    if (!file) return;
    audio().preloadBackgroundMusic(OS_GetResourceFilePath(file));
}

void PlayBGM(const char* file, bool loop) {
    // A request made while muted is dropped, not queued: after SetBGMMute(true), PlayBGM and
    // SetBGMMute(false) there is silence until PlayBGM is called again.
    if (!file || g_isMuteBGM) return;
    audio().playBackgroundMusic(OS_GetResourceFilePath(file), loop);
}

void StopBGM() {
    audio().stopBackgroundMusic(true);
}

void SetBGMVolume(float volume) {
    audio().setBackgroundMusicVolume(volume);
}

void SetBGMMute(bool mute) {
    g_isMuteBGM = mute;
    if (mute) StopBGM();
}

void PreloadSoundEffect(const char* file) {
    if (!file) return;
    audio().preloadEffect(OS_GetResourceFilePath(file));
}

void PlaySoundEffect(const char* file) {
    if (!file || g_isMuteSoundEffect) return;
    // Once, at its own pitch, centred, at full gain; the handle is not kept.
    audio().playEffect(OS_GetResourceFilePath(file), false, 1.0f, 0.0f, 1.0f);
}

void SetSoundEffectVolume(float volume) {
    audio().setEffectsVolume(volume);
}

void SetSoundEffectMute(bool mute) {
    g_isMuteSoundEffect = mute;
}

}  // namespace QNSOUNDPLAYER
