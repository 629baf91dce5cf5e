// Script functions of the sound player.
#include "script/Registry.h"
#include "services/sound/SoundPlayer.h"

// Nothing is returned, so a script cannot tell from the call whether the file was usable; a
// failure shows only in the debug log.
void LuaGlue_PreloadBGM(const char* file) {
    QNSOUNDPLAYER::PreloadBGM(file);
}
// There is one background track, so a successful call replaces the current one, while a file that
// cannot be played leaves it running. Mute is not tested here; the player decides.
void LuaGlue_PlayBGM(const char* file, bool loop) {
    QNSOUNDPLAYER::PlayBGM(file, loop);
}
// Drops a preloaded track too, so a script that preloads the next piece should do so after
// stopping the old one, not before.
void LuaGlue_StopBGM() {
    QNSOUNDPLAYER::StopBGM();
}
// Passes the value on unchecked, as the player does the clamping: 1.5 counts as 1.0 and -0.2 as
// 0.0.
void LuaGlue_SetBGMVolume(float volume) {
    QNSOUNDPLAYER::SetBGMVolume(volume);
}
// Lifting the mute does not bring the old track back; the script has to call qn_PlayBGM again.
void LuaGlue_SetBGMMute(bool mute) {
    QNSOUNDPLAYER::SetBGMMute(mute);
}
void LuaGlue_PreloadSoundEffect(const char* file) {
    QNSOUNDPLAYER::PreloadSoundEffect(file);
}
// Gives the script no handle, so a single effect cannot be stopped or adjusted later. With 256
// already playing, the next one cuts off the oldest.
void LuaGlue_PlaySoundEffect(const char* file) {
    QNSOUNDPLAYER::PlaySoundEffect(file);
}
// One volume is shared by all effects, so a change is heard at once in those already playing.
void LuaGlue_SetSoundEffectVolume(float volume) {
    QNSOUNDPLAYER::SetSoundEffectVolume(volume);
}
// Unlike the music mute, this stops nothing: effects under way play to their end and only later
// calls are ignored.
void LuaGlue_SetSoundEffectMute(bool mute) {
    QNSOUNDPLAYER::SetSoundEffectMute(mute);
}

LuaGlueRun LuaGlue_RunSound() {
    // Ties each script name to its function above. The third item lists the script's arguments in
    // the order of the C++ parameters, and the text after it is what describes the call to script
    // writers, so both need changing along with the function.
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_PreloadBGM", LuaGlue_PreloadBGM, "fileName",
                "Reads a music file (WAV, OGG, MP3, FLAC, Opus) ahead of time so that a later qn_PlayBGM of "
                "it starts at once; works while music is muted. A file that cannot be read or decoded leaves "
                "one line in the debug log."),
        QN_GLUE("qn_PlayBGM", LuaGlue_PlayBGM, "fileName, loop",
                "Plays the music file as the one background track from its start, again and again when loop "
                "is true, replacing any other track. Does nothing while music is muted; a file that cannot "
                "be played is logged and the old track goes on. More in docs/sound.md."),
        QN_GLUE("qn_StopBGM", LuaGlue_StopBGM, "",
                "Stops the background music and frees it (and any preloaded track)."),
        QN_GLUE("qn_SetBGMVolume", LuaGlue_SetBGMVolume, "volume",
                "Sets the music volume, 0.0 (silent) to 1.0 (full, the default); values outside are clamped. "
                "It stays for later tracks."),
        QN_GLUE("qn_SetBGMMute", LuaGlue_SetBGMMute, "mute",
                "true stops the music as qn_StopBGM does and makes later qn_PlayBGM calls do nothing; false "
                "only lifts that (nothing starts by itself). Kept for the life of the process, across engine "
                "restarts."),
        QN_GLUE("qn_PreloadSoundEffect", LuaGlue_PreloadSoundEffect, "fileName",
                "Decodes a sound effect into the effect cache ahead of time, so its first qn_PlaySoundEffect "
                "starts at once; works while effects are muted."),
        QN_GLUE(
            "qn_PlaySoundEffect", LuaGlue_PlaySoundEffect, "fileName",
            "Plays the sound effect once, fire and forget; many may play at once (up to 256, then the oldest "
            "is cut). Does nothing while effects are muted; a file that cannot be played is logged."),
        QN_GLUE("qn_SetSoundEffectVolume", LuaGlue_SetSoundEffectVolume, "volume",
                "Sets the volume of every sound effect, playing ones included, 0.0 (silent) to 1.0 (full, "
                "the default); values outside are clamped."),
        QN_GLUE("qn_SetSoundEffectMute", LuaGlue_SetSoundEffectMute, "mute",
                "true makes later qn_PlaySoundEffect calls do nothing (effects already playing go on); false "
                "lifts it. Kept across engine restarts."),
    };
    return entries;
}
