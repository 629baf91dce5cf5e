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
