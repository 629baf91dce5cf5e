// The audio engine and the sound player's mute rules on SDL's silent driver:
// what plays, what is held and what a mute stops. What actually sounds is
// checked from a recording by the sound.disk_recording test.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "fixture_files.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "runtime/engine/EngineCore.h"
#include "services/sound/SoundPlayer.h"

namespace {

using platform::AudioEngine;

// A mono 16-bit 44.1 kHz WAV file holding `seconds` of a sine tone.
std::string toneWav(double freq, double seconds) {
    const uint32_t frames = static_cast<uint32_t>(std::lround(seconds * 44100));
    std::string out;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<char>(v));
        out.push_back(static_cast<char>(v >> 8));
    };
    out += "RIFF";
    u32(36 + frames * 2);
    out += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(44100);
    u32(44100 * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(frames * 2);
    for (uint32_t i = 0; i < frames; ++i)
        u16(static_cast<uint16_t>(
            static_cast<int16_t>(std::lround(16000 * std::sin(2 * M_PI * freq * i / 44100)))));
    return out;
}

// Little-endian and big-endian fields for hand-made sound headers.
std::string le(uint64_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
    return out;
}
std::string be(uint64_t v, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>(v >> (8 * i)));
    return out;
}

// A WAV file with the format chunk's fields as given and `dataBytes` of
// quiet samples (0x80 is silence at 8 bits, near silence otherwise).
std::string wav(unsigned tag, unsigned channels, uint32_t rate, unsigned blockAlign, unsigned bits,
                uint32_t dataBytes) {
    std::string fmt = le(tag, 2) + le(channels, 2) + le(rate, 4) + le(uint64_t{rate} * blockAlign, 4) +
                      le(blockAlign, 2) + le(bits, 2);
    std::string body =
        "WAVEfmt " + le(fmt.size(), 4) + fmt + "data" + le(dataBytes, 4) + std::string(dataBytes, '\x80');
    return "RIFF" + le(body.size(), 4) + body;
}

// An AIFF file of 16-bit samples; `rate` as the header's 80-bit number.
std::string aiff(unsigned channels, double rate, uint32_t frames) {
    int exponent = 0;
    const double mantissa = std::frexp(rate, &exponent);  // rate = mantissa * 2^exponent, 0.5 <= m < 1
    const uint64_t bits = rate > 0 ? static_cast<uint64_t>(std::ldexp(mantissa, 64)) : 0;
    const std::string ext = rate > 0 ? be(16383 + exponent - 1, 2) + be(bits, 8) : std::string(10, '\0');
    const uint32_t dataBytes = frames * channels * 2;
    std::string body = "AIFFCOMM" + be(18, 4) + be(channels, 2) + be(frames, 4) + be(16, 2) + ext + "SSND" +
                       be(8 + dataBytes, 4) + be(0, 4) + be(0, 4) + std::string(dataBytes, '\0');
    return "FORM" + be(body.size(), 4) + body;
}

// A Creative voice file: its header, then `blocks`, then the terminator.
std::string voc(const std::string& blocks) {
    return std::string("Creative Voice File\x1a", 20) + le(26, 2) + le(0x010a, 2) + le(0x1129, 2) + blocks +
           std::string(1, '\0');
}
std::string vocBlock(unsigned type, const std::string& body) {
    return std::string(1, static_cast<char>(type)) + le(body.size(), 3) + body;
}

// The first Ogg page carrying a Vorbis identification header.
std::string oggVorbis(unsigned channels, uint32_t rate) {
    const std::string id = std::string("\x01vorbis", 7) + le(0, 4) + le(channels, 1) + le(rate, 4) +
                           le(0, 4) + le(128000, 4) + le(0, 4) + "\xb8\x01";
    return std::string("OggS\0\x02", 6) + std::string(20, '\0') + le(1, 1) + le(id.size(), 1) + id;
}

// A FLAC stream information block and nothing after it.
std::string flac(uint32_t rate, unsigned channels, uint64_t frames) {
    std::string info = be(4096, 2) + be(4096, 2) + be(0, 3) + be(0, 3);
    const uint64_t packed =
        (uint64_t{rate} << 44) | (uint64_t{channels - 1} << 41) | (uint64_t{15} << 36) | frames;
    info += be(packed, 8) + std::string(16, '\0');
    return "fLaC" + std::string("\x80", 1) + be(info.size(), 3) + info;
}

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class Sound : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        music_ = writeFixture("music.wav", toneWav(440, 0.5));
        effect_ = writeFixture("effect.wav", toneWav(1000, 0.3));
    }
    void TearDown() override {
        AudioEngine::instance().close();
        AudioEngine::instance().setBackgroundMusicVolume(1.0f);
        AudioEngine::instance().setEffectsVolume(1.0f);
        QNSOUNDPLAYER::g_isMuteBGM = false;
        QNSOUNDPLAYER::g_isMuteSoundEffect = false;
    }
    AudioEngine& audio() { return AudioEngine::instance(); }
    std::string music_, effect_;
};

TEST_F(Sound, MutingMusicStopsAndReleasesItAndUnmutingStartsNothing) {
    using namespace QNSOUNDPLAYER;
    SetBGMMute(true);
    PreloadBGM(music_.c_str());
    EXPECT_TRUE(audio().hasBackgroundMusicData()) << "preloading works while muted";
    PlayBGM(music_.c_str(), true);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying()) << "a play while muted does nothing";
    SetBGMMute(false);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying()) << "the muted play is not remembered";

    PlayBGM(music_.c_str(), true);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    SetBGMMute(true);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying()) << "muting stops the music at once";
    EXPECT_FALSE(audio().hasBackgroundMusicData()) << "and releases it as a stop does";
    SetBGMMute(false);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying()) << "unmuting starts nothing";

    PlayBGM(music_.c_str(), false);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    StopBGM();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_FALSE(audio().hasBackgroundMusicData());
    PlayBGM(nullptr, true);
    PreloadBGM(nullptr);
    EXPECT_FALSE(audio().hasBackgroundMusicData());
}

TEST_F(Sound, MutingEffectsOnlyBlocksLaterOnes) {
    using namespace QNSOUNDPLAYER;
    SetSoundEffectMute(true);
    PreloadSoundEffect(effect_.c_str());
    EXPECT_TRUE(audio().isEffectCached(effect_)) << "preloading works while muted";
    PlaySoundEffect(effect_.c_str());
    EXPECT_EQ(audio().playingEffectCount(), 0);

    SetSoundEffectMute(false);
    PlaySoundEffect(effect_.c_str());
    PlaySoundEffect(effect_.c_str());
    EXPECT_EQ(audio().playingEffectCount(), 2) << "each play takes a channel of its own";
    SetSoundEffectMute(true);
    EXPECT_EQ(audio().playingEffectCount(), 2) << "effects already playing go on";
    PlaySoundEffect(nullptr);
}

TEST_F(Sound, BackgroundPausesTheMusicAndForegroundResumesIt) {
    AppDelegate app;
    app.applicationDidEnterBackground();
    app.applicationWillEnterForeground();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying()) << "coming back starts no music";

    QNSOUNDPLAYER::PlayBGM(music_.c_str(), true);
    app.applicationDidEnterBackground();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_TRUE(Mix_PausedMusic()) << "paused, not stopped";
    app.applicationWillEnterForeground();
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());

    QNSOUNDPLAYER::StopBGM();
    app.applicationDidEnterBackground();
    app.applicationWillEnterForeground();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying()) << "a stopped track stays stopped";
}

TEST_F(Sound, VolumesAreClampedToTheUnitRange) {
    const struct {
        float in, held;
        int mix;
    } cases[] = {
        {0.5f, 0.5f, 64}, {1.0f, 1.0f, MIX_MAX_VOLUME}, {0.0f, 0.0f, 0},
        {-0.5f, 0.0f, 0}, {3.0f, 1.0f, MIX_MAX_VOLUME}, {std::numeric_limits<float>::quiet_NaN(), 0.0f, 0},
    };
    QNSOUNDPLAYER::PreloadSoundEffect(effect_.c_str());  // opens the device
    for (const auto& c : cases) {
        QNSOUNDPLAYER::SetBGMVolume(c.in);
        QNSOUNDPLAYER::SetSoundEffectVolume(c.in);
        EXPECT_EQ(audio().backgroundMusicVolume(), c.held) << "music volume " << c.in;
        EXPECT_EQ(audio().effectsVolume(), c.held) << "effects volume " << c.in;
        EXPECT_EQ(Mix_VolumeMusic(-1), c.mix) << "music volume " << c.in;
        EXPECT_EQ(Mix_Volume(0, -1), c.mix) << "effects volume " << c.in;
    }
    // A gain scales one effect under the effects volume.
    QNSOUNDPLAYER::SetSoundEffectVolume(0.5f);
    unsigned int handle = audio().playEffect(effect_, false, 1.0f, 0.0f, 0.5f);
    ASSERT_NE(handle, 0u);
    EXPECT_EQ(Mix_Volume(static_cast<int>(handle) - 1, -1), 32);
}

TEST_F(Sound, PitchChangesTheEffectsLength) {
    const struct {
        float pitch;
        double seconds;
    } cases[] = {{1.0f, 0.3}, {2.0f, 0.15}, {0.5f, 0.6}, {10.0f, 0.075}, {0.0f, 0.3}, {-1.0f, 0.3}};
    for (const auto& c : cases)
        EXPECT_NEAR(audio().effectSeconds(effect_, c.pitch), c.seconds, 1e-4) << "pitch " << c.pitch;
    EXPECT_NE(audio().playEffect(effect_, false, 2.0f, -1.0f, 1.0f), 0u);
}

TEST_F(Sound, ManyEffectsAtOnceGetChannelsUpToTheLimit) {
    for (int i = 0; i < AudioEngine::kMaxEffectChannels + 10; ++i)
        ASSERT_NE(audio().playEffect(effect_, true, 1.0f, 0.0f, 1.0f), 0u) << "effect " << i;
    EXPECT_EQ(audio().playingEffectCount(), AudioEngine::kMaxEffectChannels)
        << "past the limit the oldest effect makes way";
}

TEST_F(Sound, BadFilesPlayNothingAndAFailedEffectIsTriedOnce) {
    const std::filesystem::path logPath = fixtureDir() / "sound.log";
    ASSERT_TRUE(platform::setLogFile(logPath.string()));
    const std::string garbage = writeFixture("garbage.wav", "RIFF but not a sound file at all");
    for (const std::string& name : {std::string("missing.ogg"), garbage, std::string("../outside.wav")}) {
        audio().playBackgroundMusic(name, true);
        EXPECT_FALSE(audio().isBackgroundMusicPlaying()) << name;
        EXPECT_FALSE(audio().hasBackgroundMusicData()) << name;
        EXPECT_EQ(audio().playEffect(name, false, 1.0f, 0.0f, 1.0f), 0u) << name;
        EXPECT_EQ(audio().playEffect(name, false, 1.0f, 0.0f, 1.0f), 0u) << name;
    }
    // A bad music file leaves the track that plays alone.
    audio().playBackgroundMusic(music_, true);
    audio().playBackgroundMusic(garbage, true);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    platform::setLogFile("");

    std::ifstream in(logPath);
    std::stringstream text;
    text << in.rdbuf();
    const std::string log = text.str();
    EXPECT_NE(log.find("audio: cannot read the music file missing.ogg"), std::string::npos) << log;
    EXPECT_NE(log.find("audio: cannot decode the effect file garbage.wav"), std::string::npos) << log;
    size_t effectLines = 0;
    for (size_t at = 0; (at = log.find("the effect file garbage.wav", at)) != std::string::npos; ++at)
        ++effectLines;
    EXPECT_EQ(effectLines, 1u) << "a failed effect is not read again:\n" << log;
}

// Files whose headers the mixer's decoders would trust to a crash, to a
// conversion hundreds of megabytes large, or that it reads past its own
// leak: each is refused like any undecodable sound, as music and as an
// effect, with the reason in the log line, and the game goes on.
TEST_F(Sound, HostileSoundFilesAreRefusedAsUndecodable) {
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;  // in the log line for music and effect alike
    } cases[] = {
        {"zero-channels.wav", wav(1, 0, 8000, 2, 8, 3200), "(0 channels)"},
        {"nine-channels.wav", wav(1, 9, 8000, 9, 8, 3200), "(9 channels)"},
        {"one-hertz.wav", wav(1, 2, 1, 2, 8, 3200), "(a rate of 1 Hz)"},
        {"four-gigahertz.wav", wav(1, 1, 4000000000u, 1, 8, 3200), "(a rate of 4e+09 Hz)"},
        {"zero-bits.wav", wav(1, 1, 8000, 1, 0, 3200), "(0 bits a sample)"},
        {"zero-align.wav", wav(1, 2, 8000, 0, 16, 3200), "(a block alignment of 0)"},
        {"short-align.wav", wav(1, 2, 8000, 2, 16, 3200), "(a block alignment of 2)"},
        {"adpcm-align.wav", wav(2, 2, 8000, 14, 4, 3200), "(a block alignment of 14)"},
        {"no-samples.wav", wav(1, 1, 8000, 1, 8, 0), "(no sample data)"},
        {"mp3-in-wav.wav", wav(0x55, 1, 8000, 1, 0, 3200), "(sample format 85)"},
        {"truncated-format.wav", std::string("RIFF\x10\0\0\0WAVEfmt \x10\0\0\0\x01\0", 22),
         "(a format chunk of 2 bytes)"},
        {"zero-channels.aiff", aiff(0, 8000, 1000), "(0 channels)"},
        {"one-hertz.aiff", aiff(1, 1, 1000), "(a rate of 1 Hz)"},
        {"one-hertz.voc",
         voc(vocBlock(9, le(1, 4) + le(8, 1) + le(1, 1) + le(0, 2) + le(0, 4) + std::string(3000, '\x80'))),
         "(a rate of 1 Hz)"},
        {"zero-channels.ogg", oggVorbis(0, 44100), "(0 channels)"},
        {"one-hertz.ogg", oggVorbis(2, 1), "(a rate of 1 Hz)"},
        {"one-hertz.flac", flac(1, 2, 1000), "(a rate of 1 Hz)"},
        // Shorter than the 12 bytes the mixer reads to tell the kind.
        {"short.mp3", std::string("\xff\x7f\x40\x80\x00", 5), "(Couldn't read first 12 bytes"},
    };
    const std::filesystem::path logPath = fixtureDir() / "hostile.log";
    ASSERT_TRUE(platform::setLogFile(logPath.string()));
    audio().playBackgroundMusic(music_, true);
    for (const auto& c : cases) {
        const std::string name = writeFixture(c.name, c.bytes);
        audio().playBackgroundMusic(name, true);
        audio().preloadBackgroundMusic(name);
        EXPECT_EQ(audio().playEffect(name, false, 1.0f, 0.0f, 1.0f), 0u) << c.name;
        EXPECT_FALSE(audio().isEffectCached(name)) << c.name;
    }
    EXPECT_TRUE(audio().isBackgroundMusicPlaying()) << "the track that played goes on";
    platform::setLogFile("");

    const std::string log = readText(logPath);
    for (const auto& c : cases) {
        for (const char* kind : {"music", "effect"}) {
            const std::string line =
                std::string("audio: cannot decode the ") + kind + " file " + c.name + " " + c.reason;
            if (kind == std::string("music") && std::string(c.name) == "short.mp3")
                continue;  // the mixer's own words
            EXPECT_NE(log.find(line), std::string::npos) << line << "\nin:\n" << log;
        }
    }
}

// Sounds of every container the header look measures, and some it passes
// unjudged, still play as music and as effects, at their length.
TEST_F(Sound, SaneHeadersOfEveryKindStillPlay) {
    const struct {
        const char* name;
        std::string bytes;
        double seconds;
    } cases[] = {
        {"stereo8.wav", wav(1, 2, 22050, 2, 8, 22050), 0.5},
        {"float.wav", wav(3, 1, 48000, 4, 32, 48000 * 4 / 4), 0.25},
        {"low.wav", wav(1, 1, 1000, 1, 8, 100), 0.1},
        {"mono16.aiff", aiff(1, 44100, 11025), 0.25},
        {"rate8000.voc", voc(vocBlock(1, le(256 - 125, 1) + le(0, 1) + std::string(4000, '\x80'))), 0.5},
    };
    for (const auto& c : cases) {
        const std::string name = writeFixture(c.name, c.bytes);
        EXPECT_NEAR(audio().effectSeconds(name), c.seconds, 1e-3) << c.name;
        EXPECT_NE(audio().playEffect(name, false, 1.0f, 0.0f, 1.0f), 0u) << c.name;
        if (std::string(c.name).find(".voc") != std::string::npos) continue;  // not a music format
        audio().playBackgroundMusic(name, true);
        EXPECT_TRUE(audio().isBackgroundMusicPlaying()) << c.name;
    }
}

// One decoded effect may take kMaxEffectBytes, judged before decoding from
// its header; a pitched copy is held to the same; the cache as a whole to
// kMaxEffectCacheBytes, pushing out the least recently used effect, one
// that does not play first.
TEST_F(Sound, EffectsKeepToTheirBudgets) {
    // 8-bit mono at 11,025 Hz grows sixteen times into the mix format, so
    // these files are small for the memory they take.
    const uint32_t near =
        static_cast<uint32_t>(AudioEngine::kMaxEffectBytes / 16 * 15 / 16);  // 15 MiB decoded
    const uint32_t over = static_cast<uint32_t>(AudioEngine::kMaxEffectBytes / 16 + 65536);
    const std::filesystem::path logPath = fixtureDir() / "budget.log";
    ASSERT_TRUE(platform::setLogFile(logPath.string()));

    const std::string big = writeFixture("over-budget.wav", wav(1, 1, 11025, 1, 8, over));
    EXPECT_EQ(audio().playEffect(big, false, 1.0f, 0.0f, 1.0f), 0u);
    EXPECT_EQ(audio().effectCacheBytes(), 0u) << "refused before decoding";
    // Forty silence blocks of 65,536 frames at 8 kHz in 400 bytes.
    std::string silences = vocBlock(1, le(256 - 125, 1) + le(0, 1) + std::string(100, '\x80'));
    for (int i = 0; i < 40; ++i) silences += vocBlock(3, le(65535, 2) + le(256 - 125, 1));
    const std::string flood = writeFixture("silence-flood.voc", voc(silences));
    EXPECT_EQ(audio().playEffect(flood, false, 1.0f, 0.0f, 1.0f), 0u);

    std::string names[5];
    for (int i = 0; i < 5; ++i)
        names[i] = writeFixture("near" + std::to_string(i) + ".wav", wav(1, 1, 11025, 1, 8, near));
    // A pitch of 0.5 doubles the copy past the budget; the effect itself stays.
    EXPECT_EQ(audio().playEffect(names[0], false, 0.5f, 0.0f, 1.0f), 0u);
    EXPECT_TRUE(audio().isEffectCached(names[0]));

    ASSERT_NE(audio().playEffect(names[0], true, 1.0f, 0.0f, 1.0f), 0u);  // plays on, least recently used
    for (int i = 1; i < 4; ++i) audio().preloadEffect(names[i]);
    EXPECT_EQ(audio().effectCacheBytes(), 4u * near * 16);
    audio().preloadEffect(names[4]);
    platform::setLogFile("");

    EXPECT_LE(audio().effectCacheBytes(), AudioEngine::kMaxEffectCacheBytes);
    EXPECT_TRUE(audio().isEffectCached(names[0])) << "a playing effect is spared while others can go";
    EXPECT_EQ(audio().playingEffectCount(), 1);
    EXPECT_FALSE(audio().isEffectCached(names[1])) << "the least recently used idle effect went";
    for (int i = 2; i < 5; ++i) EXPECT_TRUE(audio().isEffectCached(names[i])) << names[i];
    EXPECT_NE(audio().playEffect(names[1], false, 1.0f, 0.0f, 1.0f), 0u) << "a pushed-out effect loads again";

    const std::string log = readText(logPath);
    EXPECT_NE(
        log.find("audio: cannot decode the effect file over-budget.wav (17.0 MiB once decoded, over the "
                 "16 MiB one effect may take)"),
        std::string::npos)
        << log;
    EXPECT_NE(log.find("audio: cannot decode the effect file silence-flood.voc (55.1 MiB once decoded"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("audio: cannot decode the effect file near0.wav at pitch 0.50 (30.0 MiB once decoded"),
              std::string::npos)
        << log;
}

TEST_F(Sound, WithoutADeviceTheDummyDriverTakesOver) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const std::filesystem::path logPath = fixtureDir() / "fallback.log";
    ASSERT_TRUE(platform::setLogFile(logPath.string()));
    QNSOUNDPLAYER::PlayBGM(music_.c_str(), true);
    platform::setLogFile("");
    EXPECT_EQ(audio().driver(), "dummy");
    EXPECT_TRUE(audio().isBackgroundMusicPlaying()) << "the game goes on, silently";

    std::ifstream in(logPath);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line.rfind("audio: no sound device (", 0), 0u) << line;
    EXPECT_FALSE(std::getline(in, line)) << "one line only, got also: " << line;
}

TEST_F(Sound, AFailedSoundCardLeavesOnlyTheOneLineOnStandardError) {
    // The ALSA driver asked for by name: without a sound card it fails and
    // the dummy driver takes over. Standard error is caught at its file
    // descriptor, where sound libraries write on their own.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    const std::filesystem::path errPath = fixtureDir() / "stderr.txt";
    std::fflush(stderr);
    const int saved = dup(2);
    FILE* caught = std::fopen(errPath.string().c_str(), "w");
    ASSERT_NE(caught, nullptr);
    dup2(fileno(caught), 2);
    QNSOUNDPLAYER::PlayBGM(music_.c_str(), true);
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::fclose(caught);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());

    std::ifstream in(errPath);
    std::string line, stray;
    while (std::getline(in, line))
        if (line.rfind("audio: ", 0) != 0) stray += line + "\n";
    EXPECT_EQ(stray, "") << "lines from elsewhere on standard error";
}

}  // namespace
