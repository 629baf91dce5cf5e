// The simple audio engine: one background music track and fire-and-forget
// sound effects, mixed by SDL2_mixer.
//
// The device opens on first use (a game that never plays a sound never opens
// one). SDL_AUDIODRIVER is honoured; when no device opens, the engine falls
// back to SDL's "dummy" driver with one log line, so the game goes on
// silently (headless runs, machines without a sound card). The mix is always
// 44,100 Hz, signed 16-bit, stereo: SDL converts to whatever the device
// takes, and SDL's "disk" driver records exactly that format.
//
// File names are resource names, read through the platform's file access
// (confined to the game folder). A file that is missing or cannot be decoded
// gives one log line per load attempt and plays nothing; an effect that
// failed is remembered, so playing it again stays quiet. Every file's header
// is looked at before the mixer sees it (SoundHeader.h), and one the mixer
// could not play sanely counts as undecodable.
//
// Music: one current track, plus one preloaded track waiting to be played.
// The track's bytes stay in memory while the mixer streams from them. Effects
// are decoded once into the device format and cached by name (and pitch);
// each play takes a free mixer channel, adding channels as needed up to
// kMaxEffectChannels, then the oldest effect makes way.
//
// Budgets: one decoded effect (or pitched copy) holds at most
// kMaxEffectBytes, judged from the length its header declares before
// decoding and from the result after; past it the effect counts as
// undecodable. The cache holds at most kMaxEffectCacheBytes; a new effect
// that does not fit pushes out the least recently used ones (played or
// preloaded), those not playing first; one that is playing stops.
// Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace platform {

class AudioEngine {
  public:
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 2;
    static constexpr int kMaxEffectChannels = 256;
    static constexpr std::size_t kMaxEffectBytes = std::size_t{16} << 20;
    static constexpr std::size_t kMaxEffectCacheBytes = std::size_t{64} << 20;

    static AudioEngine& instance();
    ~AudioEngine();

    // Background music.
    // Loads `file` so that playing it later starts at once.
    void preloadBackgroundMusic(const std::string& file);
    // Plays `file` from its start (replacing any current track), forever
    // when `loop`, else once.
    void playBackgroundMusic(const std::string& file, bool loop);
    // Stops the track; with `releaseData` the current and preloaded tracks'
    // data are freed too.
    void stopBackgroundMusic(bool releaseData);
    // Pause and resume the current track where it is (nothing without one).
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;  // playing and not paused
    bool hasBackgroundMusicData() const;    // a current or preloaded track is held
    // 0.0 (silent) to 1.0 (full); out of range values are clamped, NaN is 0.
    void setBackgroundMusicVolume(float volume);
    float backgroundMusicVolume() const { return musicVolume_; }

    // Effects.
    void preloadEffect(const std::string& file);
    // Plays `file` once (or until stopped when `loop`). `pitch` scales the
    // speed and so the pitch (1.0 as recorded; kept within 0.25 to 4), `pan`
    // goes from -1.0 (left) through 0.0 (centre) to 1.0 (right), `gain`
    // scales this effect's volume (0.0 to 1.0) under the effects volume.
    // Returns a handle (never 0), or 0 when nothing plays.
    unsigned int playEffect(const std::string& file, bool loop, float pitch, float pan, float gain);
    bool isEffectCached(const std::string& file) const;
    // The length in seconds of `file` played at `pitch` (loading it if
    // needed); 0 when it cannot be loaded.
    double effectSeconds(const std::string& file, float pitch = 1.0f);
    int playingEffectCount() const;
    // The decoded bytes the effect cache holds.
    std::size_t effectCacheBytes() const { return cachedBytes_; }
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }

    // The SDL audio driver in use once open ("" before).
    const std::string& driver() const { return driver_; }
    // Stops everything, frees every track and effect, closes the device. The
    // next use opens it again.
    void close();

  private:
    struct Track;
    struct Effect {
        Mix_Chunk* chunk = nullptr;  // null for a file that failed
        std::uint64_t lastUse = 0;
    };

    AudioEngine();
    bool ensureOpen();
    std::unique_ptr<Track> loadTrack(const std::string& file);
    Mix_Chunk* effectChunk(const std::string& file, float pitch);
    Mix_Chunk* decodeEffect(const std::string& file);
    void cacheEffect(const std::string& key, Mix_Chunk* chunk);
    bool isPlaying(const Mix_Chunk* chunk) const;
    int takeChannel();
    void applyChannelVolume(int channel);

    bool open_ = false;
    bool unavailable_ = false;  // not even the dummy driver opened
    std::string driver_;
    std::unique_ptr<Track> current_;
    std::unique_ptr<Track> preloaded_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    // Decoded effects by name and pitch.
    std::map<std::string, Effect> chunks_;
    std::size_t cachedBytes_ = 0;
    std::uint64_t useClock_ = 0;
    std::vector<float> channelGain_;
};

}  // namespace platform
