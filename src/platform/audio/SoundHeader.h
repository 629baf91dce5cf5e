// A cheap look at a sound file's header before the mixer sees the file.
//
// The mixer's decoders trust some header fields: a WAV played as music with
// 0 channels divides by zero, and a sound declaring a sample rate of 1 Hz is
// converted to the mix rate 44,100 times over (a 3 KB file becomes hundreds
// of megabytes). readSoundHeader() recognises the containers the mixer
// decodes by their first bytes (WAV, AIFF, VOC, Ogg Vorbis and Opus, FLAC),
// refuses a header no decoder could play sanely (no channels or more than
// kMaxChannels, a rate outside kMinRate..kMaxRate, sample sizes and block
// alignment that do not fit, no sample data) and, where the header says,
// how many frames the sound holds. Files of any other kind (MP3, tracker
// modules, MIDI) pass unjudged: their decoders fix the rate themselves.
// Pure byte inspection, no allocation beyond the reason text.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

struct SoundHeader {
    static constexpr std::uint32_t kMinRate = 1000;
    static constexpr std::uint32_t kMaxRate = 384000;
    static constexpr unsigned kMaxChannels = 8;

    bool refused = false;
    std::string reason;      // why, when refused
    std::uint32_t rate = 0;  // frames per second; 0 when the header does not say
    double seconds = -1.0;   // the sound's length by the header; < 0 when unknown

    // The bytes `seconds` of sound take once converted to a mix of
    // `mixRate` frames per second of `frameBytes` each; < 0 when unknown.
    double decodedBytes(int mixRate, int frameBytes) const {
        return seconds < 0.0 ? -1.0 : seconds * mixRate * frameBytes;
    }
};

SoundHeader readSoundHeader(const std::string& bytes);

}  // namespace platform
