#include "platform/audio/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>
#if defined(__linux__)
#include <dlfcn.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/audio/SoundHeader.h"
#include "platform/base/Log.h"
#include "platform/files/FileSystem.h"

namespace platform {

struct AudioEngine::Track {
    std::string file;
    std::string bytes;  // the mixer streams from these while the track lives
    Mix_Music* music = nullptr;
    ~Track() {
        if (music) Mix_FreeMusic(music);
    }
};

namespace {

constexpr int kSampleFrames = 1024;  // per mixing block: about 23 ms
constexpr int kFirstEffectChannels = 16;
constexpr int kFrameBytes = sizeof(int16_t) * AudioEngine::kChannels;

float unitRange(float v) {
    if (!(v >= 0.0f)) return 0.0f;  // NaN too
    return std::min(v, 1.0f);
}

int mixVolume(float unit) {
    return static_cast<int>(std::lround(unitRange(unit) * MIX_MAX_VOLUME));
}

#if defined(__linux__)
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif

// alsa-lib writes every failed look-up of a sound card straight to standard
// error (several lines on a machine without one) while SDL tries its ALSA
// driver; the reason SDL gives is logged instead. The library is loaded here
// first and kept loaded, so SDL's own loading of it shares the quiet handler.
void quietAlsa() {
#if defined(__linux__)
    static bool done = false;
    if (done) return;
    done = true;
    void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(lib, "snd_lib_error_set_handler")))
        set(ignoreAlsaError);
#endif
}

bool openMixer() {
    quietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // No format changes allowed: the mix is always the same, SDL converts
    // for the device.
    if (Mix_OpenAudioDevice(AudioEngine::kFrequency, AUDIO_S16SYS, AudioEngine::kChannels, kSampleFrames,
                            nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// A copy of `in` (signed 16-bit stereo frames) played `pitch` times as fast,
// by linear interpolation between neighbouring frames.
Mix_Chunk* resampled(const Mix_Chunk* in, float pitch) {
    const size_t frameBytes = sizeof(int16_t) * AudioEngine::kChannels;
    const size_t inFrames = in->alen / frameBytes;
    if (inFrames == 0) return nullptr;
    const size_t outFrames = std::max<size_t>(1, static_cast<size_t>(static_cast<double>(inFrames) / pitch));
    auto* out = static_cast<Mix_Chunk*>(SDL_calloc(1, sizeof(Mix_Chunk)));
    auto* samples = static_cast<int16_t*>(SDL_malloc(outFrames * frameBytes));
    if (!out || !samples) {
        SDL_free(out);
        SDL_free(samples);
        return nullptr;
    }
    const auto* src = reinterpret_cast<const int16_t*>(in->abuf);
    for (size_t i = 0; i < outFrames; ++i) {
        const double at = static_cast<double>(i) * pitch;
        const size_t a = std::min(static_cast<size_t>(at), inFrames - 1);
        const size_t b = std::min(a + 1, inFrames - 1);
        const double t = at - static_cast<double>(a);
        for (int c = 0; c < AudioEngine::kChannels; ++c) {
            const double v =
                src[a * AudioEngine::kChannels + c] * (1.0 - t) + src[b * AudioEngine::kChannels + c] * t;
            samples[i * AudioEngine::kChannels + c] = static_cast<int16_t>(std::lround(v));
        }
    }
    out->allocated = 1;  // Mix_FreeChunk frees the samples
    out->abuf = reinterpret_cast<Uint8*>(samples);
    out->alen = static_cast<Uint32>(outFrames * frameBytes);
    out->volume = MIX_MAX_VOLUME;
    return out;
}

// The length of a sound of a kind SoundHeader does not measure (MP3, Ogg,
// tracker modules), as its decoder reads it from the file's headers: the
// file is opened as music, which decodes nothing. -1 when unknown.
double declaredSeconds(const std::string& bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Music* music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!music) return -1.0;
    const double seconds = Mix_MusicDuration(music);
    Mix_FreeMusic(music);
    return seconds;
}

std::string overBudget(double bytes) {
    char text[96];
    std::snprintf(text, sizeof text, "%.1f MiB once decoded, over the %zu MiB one effect may take",
                  bytes / (1 << 20), AudioEngine::kMaxEffectBytes >> 20);
    return text;
}

std::string effectKey(const std::string& file, float pitch) {
    if (pitch == 1.0f) return file;
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "\n%.4f", pitch);
    return file + suffix;
}

}  // namespace

AudioEngine& AudioEngine::instance() {
    static AudioEngine engine;
    return engine;
}

AudioEngine::AudioEngine() = default;

AudioEngine::~AudioEngine() {
    // At process end: stops the mixing thread before the process goes, so a
    // recording driver finishes its file.
    close();
}

bool AudioEngine::ensureOpen() {
    if (open_) return true;
    if (unavailable_) return false;
    if (!openMixer()) {
        const std::string why = SDL_GetError();
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!openMixer()) {
            log("audio: no sound device (%s) and no silent one (%s); sounds are not played", why.c_str(),
                SDL_GetError());
            unavailable_ = true;
            return false;
        }
        log("audio: no sound device (%s); playing silently", why.c_str());
        // A later reopen (after close) tries the real device again.
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC | MIX_INIT_OPUS);  // whichever decoders exist
    open_ = true;
    const char* name = SDL_GetCurrentAudioDriver();
    driver_ = name ? name : "";
    Mix_VolumeMusic(mixVolume(musicVolume_));
    Mix_AllocateChannels(kFirstEffectChannels);
    channelGain_.assign(kFirstEffectChannels, 1.0f);
    Mix_Volume(-1, mixVolume(effectsVolume_));
    return true;
}

void AudioEngine::close() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    current_.reset();
    preloaded_.reset();
    for (auto& [key, effect] : chunks_)
        if (effect.chunk) Mix_FreeChunk(effect.chunk);
    chunks_.clear();
    cachedBytes_ = 0;
    channelGain_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
    driver_.clear();
}

std::unique_ptr<AudioEngine::Track> AudioEngine::loadTrack(const std::string& file) {
    auto track = std::make_unique<Track>();
    track->file = file;
    if (!FileSystem::instance().readWhole(file, track->bytes)) {
        log("audio: cannot read the music file %s", file.c_str());
        return nullptr;
    }
    // The mixer streams music at the rate the header declares and trusts its
    // channels and block sizes: a header that does not hold is refused here.
    if (const SoundHeader header = readSoundHeader(track->bytes); header.refused) {
        log("audio: cannot decode the music file %s (%s)", file.c_str(), header.reason.c_str());
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(track->bytes.data(), static_cast<int>(track->bytes.size()));
    track->music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!track->music) {
        log("audio: cannot decode the music file %s (%s)", file.c_str(), Mix_GetError());
        return nullptr;
    }
    return track;
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    if (!ensureOpen()) return;
    if ((current_ && current_->file == file) || (preloaded_ && preloaded_->file == file)) return;
    if (auto track = loadTrack(file)) preloaded_ = std::move(track);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    if (!ensureOpen()) return;
    if (!current_ || current_->file != file) {
        std::unique_ptr<Track> next;
        if (preloaded_ && preloaded_->file == file)
            next = std::move(preloaded_);
        else
            next = loadTrack(file);
        if (!next) return;
        Mix_HaltMusic();
        current_ = std::move(next);
    }
    if (Mix_PlayMusic(current_->music, loop ? -1 : 1) != 0)
        log("audio: cannot play the music file %s (%s)", file.c_str(), Mix_GetError());
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    if (!open_) return;
    Mix_HaltMusic();
    if (releaseData) {
        current_.reset();
        preloaded_.reset();
    }
}

void AudioEngine::pauseBackgroundMusic() {
    if (open_ && Mix_PlayingMusic()) Mix_PauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    if (open_ && Mix_PausedMusic()) Mix_ResumeMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    return open_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

bool AudioEngine::hasBackgroundMusicData() const {
    return current_ || preloaded_;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = unitRange(volume);
    if (open_) Mix_VolumeMusic(mixVolume(musicVolume_));
}

Mix_Chunk* AudioEngine::effectChunk(const std::string& file, float pitch) {
    const std::string key = effectKey(file, pitch);
    if (auto it = chunks_.find(key); it != chunks_.end()) {
        it->second.lastUse = ++useClock_;
        return it->second.chunk;
    }
    Mix_Chunk* chunk = nullptr;
    if (pitch != 1.0f) {
        if (Mix_Chunk* base = effectChunk(file, 1.0f)) {
            const double bytes = static_cast<double>(base->alen) / pitch;
            if (bytes > kMaxEffectBytes)
                log("audio: cannot decode the effect file %s at pitch %.2f (%s)", file.c_str(), pitch,
                    overBudget(bytes).c_str());
            else
                chunk = resampled(base, pitch);
        }
    } else {
        chunk = decodeEffect(file);
    }
    cacheEffect(key, chunk);
    return chunk;
}

Mix_Chunk* AudioEngine::decodeEffect(const std::string& file) {
    std::string bytes;
    if (!FileSystem::instance().readWhole(file, bytes)) {
        log("audio: cannot read the effect file %s", file.c_str());
        return nullptr;
    }
    const SoundHeader header = readSoundHeader(bytes);
    if (header.refused) {
        log("audio: cannot decode the effect file %s (%s)", file.c_str(), header.reason.c_str());
        return nullptr;
    }
    // The cost is judged before decoding: from the header, or else from the
    // length the format's decoder reads from its headers without decoding.
    double expected = header.decodedBytes(kFrequency, kFrameBytes);
    if (expected < 0.0) expected = declaredSeconds(bytes) * kFrequency * kFrameBytes;
    if (expected > kMaxEffectBytes) {
        log("audio: cannot decode the effect file %s (%s)", file.c_str(), overBudget(expected).c_str());
        return nullptr;
    }
    // The mixer is given no ownership of the reader: it does not close it on
    // every failure.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // Decoded and converted into a buffer of its own: the bytes can go.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!chunk) {
        log("audio: cannot decode the effect file %s (%s)", file.c_str(), Mix_GetError());
        return nullptr;
    }
    if (chunk->alen > kMaxEffectBytes) {
        log("audio: cannot decode the effect file %s (%s)", file.c_str(), overBudget(chunk->alen).c_str());
        Mix_FreeChunk(chunk);
        return nullptr;
    }
    return chunk;
}

bool AudioEngine::isPlaying(const Mix_Chunk* chunk) const {
    for (int c = 0; c < static_cast<int>(channelGain_.size()); ++c)
        if (Mix_Playing(c) && Mix_GetChunk(c) == chunk) return true;
    return false;
}

void AudioEngine::cacheEffect(const std::string& key, Mix_Chunk* chunk) {
    if (chunk) {
        // Least recently used first, sparing those that play while others
        // can go.
        while (cachedBytes_ + chunk->alen > kMaxEffectCacheBytes) {
            auto victim = chunks_.end();
            bool victimPlays = false;
            for (auto it = chunks_.begin(); it != chunks_.end(); ++it) {
                if (!it->second.chunk) continue;
                const bool plays = isPlaying(it->second.chunk);
                if (victim == chunks_.end() || (victimPlays && !plays) ||
                    (victimPlays == plays && it->second.lastUse < victim->second.lastUse)) {
                    victim = it;
                    victimPlays = plays;
                }
            }
            if (victim == chunks_.end()) break;
            cachedBytes_ -= victim->second.chunk->alen;
            Mix_FreeChunk(victim->second.chunk);  // stops any channel playing it
            chunks_.erase(victim);
        }
        cachedBytes_ += chunk->alen;
    }
    chunks_[key] = {chunk, ++useClock_};
}

void AudioEngine::preloadEffect(const std::string& file) {
    if (ensureOpen()) effectChunk(file, 1.0f);
}

bool AudioEngine::isEffectCached(const std::string& file) const {
    auto it = chunks_.find(file);
    return it != chunks_.end() && it->second.chunk;
}

namespace {
float effectPitch(float pitch) {
    if (!(pitch > 0.0f)) return 1.0f;
    return std::clamp(pitch, 0.25f, 4.0f);
}
}  // namespace

double AudioEngine::effectSeconds(const std::string& file, float pitch) {
    if (!ensureOpen()) return 0.0;
    const Mix_Chunk* chunk = effectChunk(file, effectPitch(pitch));
    if (!chunk) return 0.0;
    return static_cast<double>(chunk->alen) / kFrameBytes / kFrequency;
}

int AudioEngine::takeChannel() {
    int channel = Mix_GroupAvailable(-1);
    if (channel >= 0) return channel;
    const int have = Mix_AllocateChannels(-1);
    if (have < kMaxEffectChannels) {
        const int want = std::min(have * 2, kMaxEffectChannels);
        Mix_AllocateChannels(want);
        channelGain_.resize(want, 1.0f);
        for (int c = have; c < want; ++c) applyChannelVolume(c);
        return Mix_GroupAvailable(-1);
    }
    channel = Mix_GroupOldest(-1);
    if (channel >= 0) Mix_HaltChannel(channel);
    return channel;
}

void AudioEngine::applyChannelVolume(int channel) {
    Mix_Volume(channel, mixVolume(effectsVolume_ * channelGain_[channel]));
}

unsigned int AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    if (!ensureOpen()) return 0;
    Mix_Chunk* chunk = effectChunk(file, effectPitch(pitch));
    if (!chunk) return 0;
    const int channel = takeChannel();
    if (channel < 0) return 0;

    channelGain_[channel] = unitRange(gain);
    applyChannelVolume(channel);
    if (!(pan >= -1.0f)) pan = pan > 0.0f ? 1.0f : 0.0f;  // NaN centres
    pan = std::clamp(pan, -1.0f, 1.0f);
    // Full level on the side panned to, the other side fading out.
    const auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - pan)));
    const auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + pan)));
    Mix_SetPanning(channel, left, right);
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        log("audio: cannot play the effect file %s (%s)", file.c_str(), Mix_GetError());
        return 0;
    }
    return static_cast<unsigned int>(channel) + 1;
}

int AudioEngine::playingEffectCount() const {
    return open_ ? Mix_Playing(-1) : 0;
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = unitRange(volume);
    if (!open_) return;
    for (int c = 0; c < static_cast<int>(channelGain_.size()); ++c) applyChannelVolume(c);
}

}  // namespace platform
