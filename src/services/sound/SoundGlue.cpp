// Script functions of the sound player.
#include "script/Registry.h"
#include "services/sound/SoundPlayer.h"

void LuaGlue_PreloadBGM(const char* file) {
    QNSOUNDPLAYER::PreloadBGM(file);
}
void LuaGlue_PlayBGM(const char* file, bool loop) {
    QNSOUNDPLAYER::PlayBGM(file, loop);
}
void LuaGlue_StopBGM() {
    QNSOUNDPLAYER::StopBGM();
}
void LuaGlue_SetBGMVolume(float volume) {
    QNSOUNDPLAYER::SetBGMVolume(volume);
}
void LuaGlue_SetBGMMute(bool mute) {
    QNSOUNDPLAYER::SetBGMMute(mute);
}
void LuaGlue_PreloadSoundEffect(const char* file) {
    QNSOUNDPLAYER::PreloadSoundEffect(file);
}
void LuaGlue_PlaySoundEffect(const char* file) {
    QNSOUNDPLAYER::PlaySoundEffect(file);
}
void LuaGlue_SetSoundEffectVolume(float volume) {
    QNSOUNDPLAYER::SetSoundEffectVolume(volume);
}
void LuaGlue_SetSoundEffectMute(bool mute) {
    QNSOUNDPLAYER::SetSoundEffectMute(mute);
}

LuaGlueRun LuaGlue_RunSound() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_PreloadBGM", LuaGlue_PreloadBGM),
        QN_GLUE("qn_PlayBGM", LuaGlue_PlayBGM),
        QN_GLUE("qn_StopBGM", LuaGlue_StopBGM),
        QN_GLUE("qn_SetBGMVolume", LuaGlue_SetBGMVolume),
        QN_GLUE("qn_SetBGMMute", LuaGlue_SetBGMMute),
        QN_GLUE("qn_PreloadSoundEffect", LuaGlue_PreloadSoundEffect),
        QN_GLUE("qn_PlaySoundEffect", LuaGlue_PlaySoundEffect),
        QN_GLUE("qn_SetSoundEffectVolume", LuaGlue_SetSoundEffectVolume),
        QN_GLUE("qn_SetSoundEffectMute", LuaGlue_SetSoundEffectMute),
    };
    return entries;
}
