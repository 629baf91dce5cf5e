/*
 * Recognises a sound file by its leading bytes and works out its sample rate and, where the header
 * allows, its length in seconds, without decoding samples. One reader per container fills a shared
 * Verdict, whose checks mark the header refused with a reason; a reader returns at once after a
 * refusal. Sizes declared inside the file are not relied on: the chunked formats clip them to the
 * bytes present. A file of no recognised kind comes back without a refusal.
 */
#include "platform/audio/SoundHeader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

using Bytes = const unsigned char*;

// These readers assemble values byte by byte, so neither alignment nor the machine's byte order
// matters. They check no bounds: the caller must know the bytes exist.
std::uint32_t le16(Bytes p) {
    return p[0] | (p[1] << 8);
}
std::uint32_t le24(Bytes p) {
    return p[0] | (p[1] << 8) | (p[2] << 16);
}
std::uint32_t le32(Bytes p) {
    // The upper half is widened to unsigned before the shift, because shifting a set top bit into
    // a signed int would overflow.
    return le16(p) | (static_cast<std::uint32_t>(le16(p + 2)) << 16);
}
std::uint32_t be16(Bytes p) {
    return (p[0] << 8) | p[1];
}
std::uint32_t be32(Bytes p) {
    return (static_cast<std::uint32_t>(be16(p)) << 16) | be16(p + 2);
}

// An 80-bit IEEE extended number (AIFF's sample rate).
double extended80(Bytes p) {
    // Sign bit, 15-bit exponent biased by 16383, then a 64-bit mantissa with an explicit integer
    // bit, hence the further 63. For 44,100 Hz the exponent is 16398 and the mantissa 44100
    // shifted up by 48; the scale is 16398 - 16383 - 63 = -48, giving 44100 back.
    const int exponent = static_cast<int>(((p[0] & 0x7f) << 8) | p[1]);
    const std::uint64_t mantissa = (static_cast<std::uint64_t>(be32(p + 2)) << 32) | be32(p + 6);
    // This exponent marks infinities and NaNs; both become NaN, which Verdict::rate refuses.
    if (exponent == 0x7fff) return NAN;
    const double v = std::ldexp(static_cast<double>(mantissa), exponent - 16383 - 63);
    return (p[0] & 0x80) ? -v : v;
}

// The result under construction, with the checks the readers share. A check that fails has already
// written the refusal, so the caller only has to return.
struct Verdict {
    SoundHeader header;
    // Each returns false, so a check reads `if (bad) return refuse(...)`.
    bool refuse(const char* format, double value = 0.0) {
        char text[96];
        // `value` travels as a double, so a format may use only floating-point conversions such as
        // %.0f or %g, even for whole numbers. A format without a conversion simply ignores it.
        std::snprintf(text, sizeof text, format, value);
        header.refused = true;
        header.reason = text;
        // Drops any length already recorded, so a refused header carries none.
        header.seconds = -1.0;
        return false;
    }
    bool channels(unsigned n) {
        if (n == 0 || n > SoundHeader::kMaxChannels) return refuse("%.0f channels", n);
        return true;
    }
    bool rate(double hz) {
        // NaN fails both comparisons and is refused too.
        if (!(hz >= SoundHeader::kMinRate && hz <= SoundHeader::kMaxRate))
            return refuse("a rate of %g Hz", hz);
        return true;
    }
};

// Compares bytes only once the tag is known to fit, so `at` may lie beyond the end. The tag's
// length comes from strlen, so it cannot contain a zero byte.
bool startsWith(const std::string& bytes, size_t at, const char* tag) {
    const size_t n = std::strlen(tag);
    return bytes.size() >= at + n && std::memcmp(bytes.data() + at, tag, n) == 0;
}

// RIFF WAVE: the format chunk and the size of the data chunk.
void readWav(const std::string& bytes, Verdict& v) {
    const auto* b = reinterpret_cast<Bytes>(bytes.data());
    const std::uint64_t n = bytes.size();
    bool haveFormat = false, haveData = false;
    unsigned tag = 0, channels = 0, blockAlign = 0, bits = 0, samplesPerBlock = 0;
    std::uint32_t rate = 0;
    std::uint64_t dataBytes = 0;
    // Chunks may come in any order, and the first of each kind counts. The walk starts after the
    // 12 bytes of RIFF, size and WAVE, and stops once both are found. Positions are 64-bit, so a
    // 32-bit chunk size cannot wrap them.
    for (std::uint64_t at = 12; at + 8 <= n && !(haveFormat && haveData);) {
        const std::uint64_t size = le32(b + at + 4), body = at + 8;
        // The loop condition guarantees body <= n, so the subtraction cannot wrap. A data chunk
        // that declares more than the file holds counts only for what is there.
        const std::uint64_t avail = std::min(size, n - body);
        if (std::memcmp(b + at, "fmt ", 4) == 0 && !haveFormat) {
            if (avail < 16) {
                v.refuse("a format chunk of %.0f bytes", static_cast<double>(avail));
                return;
            }
            haveFormat = true;
            tag = le16(b + body);
            channels = le16(b + body + 2);
            rate = le32(b + body + 4);
            blockAlign = le16(b + body + 12);
            bits = le16(b + body + 14);
            if (avail >= 20) samplesPerBlock = le16(b + body + 18);
            // The sub-format's first two bytes hold an ordinary format tag. A chunk too short to
            // hold it keeps 0xfffe, which the switch below refuses.
            if (tag == 0xfffe && avail >= 40) tag = le16(b + body + 24);  // extensible: the sub-format
        } else if (std::memcmp(b + at, "data", 4) == 0 && !haveData) {
            haveData = true;
            dataBytes = avail;
        }
        // Chunks are padded to an even length, and the pad byte is not part of the declared size:
        // a 7-byte chunk moves on by 8.
        at = body + size + (size & 1);
    }
    if (!haveFormat) {
        v.refuse("no format chunk");
        return;
    }
    // Checked before the switch, whose ADPCM case divides by the channel count.
    if (!v.channels(channels) || !v.rate(rate)) return;
    if (blockAlign == 0) {
        v.refuse("a block alignment of 0");
        return;
    }
    std::uint64_t frames = 0;
    switch (tag) {
        case 1:    // PCM
        case 3:    // IEEE float
        case 6:    // A-law
        case 7: {  // mu-law
            const bool fits = tag == 1   ? (bits == 8 || bits == 16 || bits == 24 || bits == 32)
                              : tag == 3 ? (bits == 32 || bits == 64)
                                         : bits == 8;
            if (!fits) {
                v.refuse("%.0f bits a sample", bits);
                return;
            }
            // A block here is one frame, so the alignment must match exactly: 16-bit stereo needs
            // 2 * 2 = 4. Only then does dividing by it count frames.
            if (blockAlign != channels * (bits / 8)) {
                v.refuse("a block alignment of %.0f", blockAlign);
                return;
            }
            frames = dataBytes / blockAlign;
            break;
        }
        case 2:       // Microsoft ADPCM: a 7-byte header per channel and block
        case 0x11: {  // IMA ADPCM: 4 bytes per channel and block
            const unsigned head = (tag == 2 ? 7 : 4) * channels;
            if (bits != 4) {
                v.refuse("%.0f bits a sample", bits);
                return;
            }
            // Without at least one byte past the block's headers the unsigned subtraction below
            // would wrap.
            if (blockAlign <= head) {
                v.refuse("a block alignment of %.0f", blockAlign);
                return;
            }
            // Each byte after the headers holds two 4-bit samples, and the header itself carries
            // two more per channel for Microsoft, one for IMA. A mono 256-byte block gives (256 -
            // 7) * 2 + 2 = 500 or (256 - 4) * 2 + 1 = 505.
            const unsigned derived = (blockAlign - head) * 2 / channels + (tag == 2 ? 2 : 1);
            // A partial last block counts as a whole one, and the larger of the declared and
            // derived block lengths is used, so a low figure in the header cannot shorten the
            // estimate.
            frames = (dataBytes + blockAlign - 1) / blockAlign * std::max(samplesPerBlock, derived);
            break;
        }
        default:
            v.refuse("sample format %.0f", tag);
            return;
    }
    if (!haveData || frames == 0) {
        v.refuse("no sample data");
        return;
    }
    v.header.rate = rate;
    v.header.seconds = static_cast<double>(frames) / rate;
}

// AIFF and AIFF-C: the common chunk and the sound data chunk (big-endian).
void readAiff(const std::string& bytes, Verdict& v) {
    const auto* b = reinterpret_cast<Bytes>(bytes.data());
    const std::uint64_t n = bytes.size();
    bool haveCommon = false, haveData = false;
    unsigned channels = 0, bits = 0;
    std::uint64_t frames = 0, dataBytes = 0;
    double rate = 0.0;
    // The same walk as in readWav, with big-endian sizes: clipped to the file, padded to even, the
    // first chunk of each kind taken.
    for (std::uint64_t at = 12; at + 8 <= n && !(haveCommon && haveData);) {
        const std::uint64_t size = be32(b + at + 4), body = at + 8;
        const std::uint64_t avail = std::min(size, n - body);
        if (std::memcmp(b + at, "COMM", 4) == 0 && !haveCommon) {
            if (avail < 18) {
                v.refuse("a common chunk of %.0f bytes", static_cast<double>(avail));
                return;
            }
            haveCommon = true;
            channels = be16(b + body);
            frames = be32(b + body + 2);
            bits = be16(b + body + 6);
            rate = extended80(b + body + 8);
        } else if (std::memcmp(b + at, "SSND", 4) == 0 && !haveData) {
            haveData = true;
            // The chunk opens with a 4-byte offset and a 4-byte block size, and the samples start
            // `offset` bytes after those. With 1,008 bytes and an offset of 0, 1,000 remain. A
            // chunk too short for the two fields, or an offset past its end, yields 0 rather than
            // wrapping.
            const std::uint64_t offset = avail >= 8 ? be32(b + body) : avail;
            dataBytes = avail - std::min(avail, 8 + offset);
        }
        at = body + size + (size & 1);
    }
    if (!haveCommon) {
        v.refuse("no common chunk");
        return;
    }
    if (!v.channels(channels) || !v.rate(rate)) return;
    // Zero bits would make the sample size below 0 bytes and the division by it invalid. Other
    // depths round up to whole bytes, so 12 bits take 2.
    if (bits == 0 || bits > 32) {
        v.refuse("%.0f bits a sample", bits);
        return;
    }
    // The larger of the declared and the stored length: a loader may size
    // its buffer by either.
    frames = std::max(frames, dataBytes / (channels * ((bits + 7) / 8)));
    if (!haveData || frames == 0) {
        v.refuse("no sample data");
        return;
    }
    // The rate may carry a fraction: the header's field is rounded, while the length uses the
    // exact value.
    v.header.rate = static_cast<std::uint32_t>(std::lround(rate));
    v.header.seconds = static_cast<double>(frames) / rate;
}

// Creative voice files: a chain of blocks, each with its own rate; silence
// blocks cost sound too.
void readVoc(const std::string& bytes, Verdict& v) {
    const auto* b = reinterpret_cast<Bytes>(bytes.data());
    const std::uint64_t n = bytes.size();
    if (n < 26) {
        v.refuse("a header of %.0f bytes", static_cast<double>(n));
        return;
    }
    // Rate, channels and bits outlive a block because a type 2 block continues with them. The
    // pending pair waits for the next type 1 block, and pendingChannels being 0 means that none is
    // waiting.
    double seconds = 0.0, rate = 0.0, pendingRate = 0.0;
    unsigned channels = 1, bits = 8, pendingChannels = 0;
    bool sound = false;
    const auto bitsOfCodec = [](unsigned codec) -> unsigned {
        switch (codec) {
            case 1:
                return 4;
            case 2:
                return 3;
            case 3:
                return 2;
            case 4:
                return 16;
            default:
                return 8;
        }
    };
    // The header's own size field says where the blocks begin. A type byte of 0 ends the chain, as
    // does running out of room for a 4-byte block header; each step moves on by at least those 4
    // bytes, so the loop ends.
    for (std::uint64_t at = le16(b + 20); at + 4 <= n && b[at] != 0;) {
        const unsigned type = b[at];
        const std::uint64_t size = le24(b + at + 1), body = at + 4;
        const std::uint64_t avail = std::min(size, n - body);
        std::uint64_t sampleBytes = 0;
        switch (type) {
            case 1:  // sound data: time constant, codec
                // This break leaves only the switch: sampleBytes stays 0, so a block too short for
                // its fields adds nothing and the walk goes on.
                if (avail < 2) break;
                // A preceding extended block overrides this block's own time constant, once; the
                // codec is still read from here.
                if (pendingChannels) {
                    rate = pendingRate;
                    channels = pendingChannels;
                    pendingChannels = 0;
                } else {
                    // The constant is one byte, so the divisor runs from 1 to 256 and is never 0.
                    // A value of 156 gives 1,000,000 / 100 = 10,000 Hz.
                    rate = 1000000.0 / (256 - b[body]);
                    channels = 1;
                }
                bits = bitsOfCodec(b[body + 1]);
                sampleBytes = avail - 2;
                break;
            case 2:  // more data in the last block's format
                sampleBytes = avail;
                break;
            case 3:  // silence: length - 1, time constant
                if (avail < 3) break;
                if (!v.rate(1000000.0 / (256 - b[body + 2]))) return;
                // The stored length is one less than the real one: 999 with a constant of 156 is
                // 1,000 samples at 10,000 Hz, 0.1 s. Silence adds time but does not set `sound`,
                // so a file of nothing else is refused.
                seconds += (le16(b + body) + 1) / (1000000.0 / (256 - b[body + 2]));
                break;
            case 8:  // extended: the next sound data block's format
                if (avail < 4) break;
                pendingChannels = b[body + 3] + 1u;
                // The 16-bit constant covers all channels together, hence the last division: 59731
                // with two channels gives 256,000,000 / 5805 / 2, about 22,050 Hz.
                pendingRate = 256000000.0 / (65536 - le16(b + body)) / pendingChannels;
                break;
            case 9:  // sound data with rate, bits and channels of its own
                if (avail < 12) break;
                rate = le32(b + body);
                bits = b[body + 4];
                channels = b[body + 5];
                // Checked here because the length below divides by bits, and the shared checks
                // cover only channels and rate.
                if (bits == 0) {
                    v.refuse("%.0f bits a sample", bits);
                    return;
                }
                sampleBytes = avail - 12;
                break;
            default:
                break;
        }
        if (sampleBytes) {
            if (!v.channels(channels) || !v.rate(rate)) return;
            sound = true;
            // Each block is timed at its own rate and the times are summed: 16,000 bytes of 8-bit
            // mono at 8,000 Hz add 2 s.
            seconds += static_cast<double>(sampleBytes) * 8 / (bits * channels) / rate;
        }
        at = body + size;
    }
    if (!sound) {
        v.refuse("no sample data");
        return;
    }
    // Blocks may differ in rate, so this is just the last one set; the length does not depend on
    // it.
    v.header.rate = static_cast<std::uint32_t>(std::lround(rate));
    v.header.seconds = seconds;
}

// Ogg: the identification header on the first page gives channels and rate;
// the length needs the last page, which this look does not read.
void readOgg(const std::string& bytes, Verdict& v) {
    const auto* b = reinterpret_cast<Bytes>(bytes.data());
    if (bytes.size() < 27) return;
    // Byte 26 counts the entries of the segment table that follows the 27-byte page header, and
    // the first packet starts after that table.
    const size_t at = 27 + b[26];
    // A packet that is neither Vorbis nor Opus, or is cut short, is left without a refusal, so the
    // decision falls to the decoder.
    if (startsWith(bytes, at, "\x01vorbis") && bytes.size() >= at + 16) {
        const std::uint32_t rate = le32(b + at + 12);
        if (!v.channels(b[at + 11]) || !v.rate(rate)) return;
        v.header.rate = rate;
    } else if (startsWith(bytes, at, "OpusHead") && bytes.size() >= at + 10) {
        if (!v.channels(b[at + 9])) return;
        v.header.rate = 48000;  // Opus always decodes at 48 kHz
    }
}

// FLAC: the stream information block comes first and holds everything.
void readFlac(const std::string& bytes, Verdict& v) {
    const auto* b = reinterpret_cast<Bytes>(bytes.data());
    // The low seven bits of byte 4 are the block type, 0 for stream information. The length is
    // only tested for zero, so its byte order does not matter here.
    if (bytes.size() < 8 + 18 || (b[4] & 0x7f) != 0 || le24(b + 5) == 0) return;
    const Bytes info = b + 8;
    // The rate is 20 bits across three bytes: 0A C4 4x gives 0xA000 + 0xC40 + 4 = 44100. The next
    // three bits hold the channel count less one.
    const std::uint32_t rate = (info[10] << 12) | (info[11] << 4) | (info[12] >> 4);
    const unsigned channels = ((info[12] >> 1) & 7) + 1;
    const std::uint64_t frames = (static_cast<std::uint64_t>(info[13] & 0x0f) << 32) | be32(info + 14);
    if (!v.channels(channels) || !v.rate(rate)) return;
    v.header.rate = rate;
    // A frame count of 0 means the encoder did not know the length, so no length is recorded
    // rather than one of 0 s.
    if (frames) v.header.seconds = static_cast<double>(frames) / rate;
}

}  // namespace

// Container tags at offset 8 are needed as well for RIFF and FORM, since both wrap other kinds of
// data. Those tags also prove the 12 bytes that readWav and readAiff skip.
SoundHeader readSoundHeader(const std::string& bytes) {
    Verdict v;
    if (startsWith(bytes, 0, "RIFF") && startsWith(bytes, 8, "WAVE"))
        readWav(bytes, v);
    else if (startsWith(bytes, 0, "FORM") && (startsWith(bytes, 8, "AIFF") || startsWith(bytes, 8, "AIFC")))
        readAiff(bytes, v);
    else if (startsWith(bytes, 0, "Creative Voice File\x1a"))
        readVoc(bytes, v);
    else if (startsWith(bytes, 0, "OggS"))
        readOgg(bytes, v);
    else if (startsWith(bytes, 0, "fLaC"))
        readFlac(bytes, v);
    return v.header;
}

}  // namespace platform
