// The platform's particle emitter: its description files (keys, defaults,
// embedded images, unreadable files), emission and motion stepped by hand,
// its end and auto-removal, drawing, and the scheduler's time scale and
// pause reaching it.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "platform/particle/ParticleFile.h"
#include "platform/particle/ParticleSystem.h"
#include "render_fixture.h"

namespace {

using platform::ParticleConfig;
using platform::ParticleSystem;

std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>" + body + "</dict></plist>\n";
}
// One key with its number, for joining into a plist body. std::to_string writes six decimals, so
// smaller parts of a value would be lost.
std::string real(const char* key, double v) {
    return std::string("<key>") + key + "</key><real>" + std::to_string(v) + "</real>";
}

// Bytes of a 3x2 PNG, as they would sit in a file.
std::string pngBytes() {
    // The image is written as a fixture and read back whole, because the tests need the encoded
    // file and not its pixels. Its width of 3 is what later tells it from the 5 wide image loaded
    // by name.
    platform::Image img = makeImage(3, 2, [](int, int) { return kGreen; });
    const std::string name = writePngFixture("embedded-source.png", img);
    std::string bytes;
    EXPECT_TRUE(platform::FileSystem::instance().readWhole(name, bytes));
    return bytes;
}

// Deflates the bytes in one call. zlib takes the container from windowBits: 15 gives a zlib
// stream, and 15 + 16 the same window with a gzip header and trailer.
std::string compress(const std::string& raw, int windowBits) {
    z_stream zs{};
    EXPECT_EQ(deflateInit2(&zs, 9, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // compressBound reckons with the smaller zlib wrapper, so 32 bytes are added for the gzip one.
    // The output must fit at once, since the single deflate call below has to reach Z_STREAM_END.
    std::string out(compressBound(raw.size()) + 32, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
    zs.avail_in = static_cast<uInt>(raw.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

// Packs three bytes into 24 bits and writes them as four 6-bit characters. A last group of one
// byte ends in two '=' and one of two bytes in a single '='. Empty input gives an empty string.
std::string base64(const std::string& bytes) {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // The cast to uint8_t keeps bytes of 0x80 and above from being sign-extended, which would
        // set the bits of their neighbours.
        uint32_t v = static_cast<uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) v |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) v |= static_cast<uint8_t>(bytes[i + 2]);
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? alphabet[(v >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? alphabet[v & 63] : '=';
        // The first break falls after 76 characters, that is 57 input bytes. The line break and
        // spaces are not part of the data, so the decoder has to skip them.
        if (out.size() % 77 == 76) out += "\n      ";  // files wrap their data
    }
    return out;
}

// Sets most keys to values of their own, so that a key read into the wrong property shows up.
// There is no emissionRate key: the rate must come out as 40 particles / 2 s = 20. The emitter
// type is given as a string element and must still be read as a number. speedVariance comes twice,
// and the unreadable second one must not disturb the 5.
TEST(ParticleFile, KeysReachTheirPropertiesAndMissingOnesKeepDefaults) {
    const std::string text = plist(
        "<key>maxParticles</key><integer>40</integer>" + real("particleLifespan", 2) +
        real("particleLifespanVariance", 0.5) + real("duration", 1.5) + real("angle", 45) +
        real("angleVariance", 10) + real("startParticleSize", 30) + real("finishParticleSize", -1) +
        real("startColorRed", 0.25) + real("startColorAlpha", 0.5) + real("finishColorVarianceBlue", 0.75) +
        real("rotationStart", 15) + real("rotationEndVariance", 5) + real("sourcePositionx", 100) +
        real("sourcePositiony", 200) + real("sourcePositionVariancex", 7) +
        "<key>blendFuncSource</key><integer>770</integer><key>blendFuncDestination</key><integer>1</"
        "integer>" +
        real("gravityx", 3) + real("gravityy", -4) + real("speed", 50) + real("speedVariance", 5) +
        real("radialAcceleration", 6) + real("tangentialAccelVariance", 8) +
        "<key>rotationIsDir</key><true/>" + real("maxRadius", 90) + real("minRadius", 10) +
        real("rotatePerSecond", 30) + "<key>emitterType</key><string>1</string>" +
        "<key>speedVariance</key><string>not a number</string>");
    ParticleConfig c;
    ASSERT_TRUE(platform::parseParticleDescription(text, "keys.plist", c));
    const ParticleConfig d;  // the defaults
    // Flags and the mode are turned into 1 or 0 so that one float table can hold them all.
    // Expected values taken from d stand for keys the text leaves out.
    struct Case {
        const char* what;
        float got, want;
    } cases[] = {
        {"totalParticles", static_cast<float>(c.totalParticles), 40},
        {"emissionRate (total / life)", c.emissionRate, 20},
        {"life", c.life, 2},
        {"lifeVar", c.lifeVar, 0.5f},
        {"duration", c.duration, 1.5f},
        {"angle", c.angle, 45},
        {"angleVar", c.angleVar, 10},
        {"startSize", c.startSize, 30},
        {"endSize", c.endSize, -1},
        {"endSizeVar (missing)", c.endSizeVar, d.endSizeVar},
        {"startColor.r", c.startColor.r, 0.25f},
        {"startColor.g (missing)", c.startColor.g, d.startColor.g},
        {"startColor.a", c.startColor.a, 0.5f},
        {"endColorVar.b", c.endColorVar.b, 0.75f},
        {"startSpin", c.startSpin, 15},
        {"endSpinVar", c.endSpinVar, 5},
        {"position.x", c.position.x, 100},
        {"position.y", c.position.y, 200},
        {"posVar.x", c.posVar.x, 7},
        {"additive", c.additive ? 1.f : 0.f, 1},
        {"gravity.x", c.gravity.x, 3},
        {"gravity.y", c.gravity.y, -4},
        {"speed", c.speed, 50},
        {"speedVar (its second, unreadable value is ignored)", c.speedVar, 5},
        {"radialAccel", c.radialAccel, 6},
        {"tangentialAccelVar", c.tangentialAccelVar, 8},
        {"rotationIsDir", c.rotationIsDir ? 1.f : 0.f, 1},
        {"startRadius", c.startRadius, 90},
        {"endRadius", c.endRadius, 10},
        {"rotatePerSecond", c.rotatePerSecond, 30},
        {"mode", c.mode == ParticleConfig::Mode::Radius ? 1.f : 0.f, 1},
    };
    for (const Case& k : cases) EXPECT_FLOAT_EQ(k.got, k.want) << k.what;
    EXPECT_EQ(c.texture.get(), nullptr);

    // An empty dict is a valid description, unlike the files in the next test. Its emission rate
    // is still worked out, from the default total and life.
    ParticleConfig empty;
    ASSERT_TRUE(platform::parseParticleDescription(plist(""), "empty.plist", empty));
    EXPECT_EQ(empty.totalParticles, d.totalParticles);
    EXPECT_FLOAT_EQ(empty.emissionRate, d.totalParticles / d.life);
    EXPECT_FALSE(empty.additive);
}

TEST(ParticleFile, UnreadableFilesGiveNoEmitter) {
    // These three exist but cannot be used: the first is cut off before its tags close, the second
    // is sound XML with an array where the dict belongs, and the third has no bytes. absent.plist
    // in the list below is not written here.
    writeFixture("not-xml.plist", "<plist><dict><key>maxParticles</key>");
    writeFixture("no-dict.plist", "<?xml version=\"1.0\"?><plist><array/></plist>");
    writeFixture("empty-file.plist", "");
    for (const char* name :
         {"not-xml.plist", "no-dict.plist", "empty-file.plist", "absent.plist", "../up.plist"})
        EXPECT_EQ(ParticleSystem::createWithFile(name), nullptr) << name;
}

TEST(ParticleFile, EmbeddedImagesAndImagesByName) {
    const std::string png = pngBytes();
    writePngFixture("dot-by-name.png", makeImage(5, 4, [](int, int) { return kRed; }));
    struct Case {
        const char* what;
        std::string body;
        // The width shows which image was loaded: 3 is the embedded one and 5 the one found by
        // name. The damaged case keeps 30 bytes of the gzip stream, so its base64 is well formed
        // and the failure comes later, in the unpacking.
        int width;  // 0: no texture
    } cases[] = {
        {"gzip", "<key>textureImageData</key><string>" + base64(compress(png, 15 + 16)) + "</string>", 3},
        {"zlib", "<key>textureImageData</key><string>" + base64(compress(png, 15)) + "</string>", 3},
        {"uncompressed", "<key>textureImageData</key><string>" + base64(png) + "</string>", 3},
        {"by name", "<key>textureFileName</key><string>dot-by-name.png</string>", 5},
        {"data first, then the name",
         "<key>textureFileName</key><string>dot-by-name.png</string><key>textureImageData</key><string>" +
             base64(compress(png, 15 + 16)) + "</string>",
         3},
        {"damaged data falls back to the name",
         "<key>textureFileName</key><string>dot-by-name.png</string><key>textureImageData</key><string>" +
             base64(compress(png, 15 + 16).substr(0, 30)) + "</string>",
         5},
        {"neither loads", "<key>textureFileName</key><string>nowhere.png</string>", 0},
    };
    for (const Case& k : cases) {
        ParticleConfig c;
        // Parsing must succeed in every row, even where no image loads: a missing texture does not
        // make the description unreadable.
        ASSERT_TRUE(platform::parseParticleDescription(plist(k.body), "images.plist", c)) << k.what;
        EXPECT_EQ(c.texture ? c.texture->pixelsWide() : 0, k.width) << k.what;
    }
}

TEST(ParticleFile, Base64AndInflateRefuseDamagedInput) {
    std::string out;
    // The line break and space in the middle are skipped. The refused strings hold a character
    // outside the alphabet, data after the padding, and a lone character, whose 6 bits cannot make
    // a byte.
    EXPECT_TRUE(platform::decodeBase64("aGVs\n bG8=", out));
    EXPECT_EQ(out, "hello");
    for (const char* bad : {"aGVs*G8=", "aGVsbG8=QQ", "a"})
        EXPECT_FALSE(platform::decodeBase64(bad, out)) << bad;

    // A long run of one letter packs very small, so the unpacked size cannot be judged from the
    // input. The limit is inclusive: 100000 bytes pass with a limit of 100000 and fail with 99999.
    const std::string raw(100000, 'x');
    const std::string packed = compress(raw, 15 + 16);
    ASSERT_TRUE(platform::inflateBytes(packed, out, raw.size()));
    EXPECT_EQ(out, raw);
    EXPECT_FALSE(platform::inflateBytes(packed, out, raw.size() - 1)) << "over the limit";
    EXPECT_FALSE(platform::inflateBytes(packed.substr(0, packed.size() / 2), out, raw.size())) << "cut short";
    EXPECT_FALSE(platform::inflateBytes("plain text", out, raw.size())) << "not compressed";
}

// An emitter whose particles get no speed, for tests that count or draw them. The duration is left
// at its default, which is negative and so never ends.
ParticleConfig still(int total, float rate, float life) {
    ParticleConfig c;
    c.totalParticles = total;
    c.emissionRate = rate;
    c.life = life;
    c.speed = 0;
    return c;
}

TEST(ParticleEmitter, EmitsAtItsRateUpToItsTotal) {
    // 10 per second, at most 5 alive; a full emitter saves nothing up.
    auto s = ParticleSystem::create(still(5, 10, 100));
    // At 10 a second a particle is due every 0.1 s. Half an interval gives none and the next half
    // completes the first. After the 0.25 s step the time is 0.45 s, which gives 4 with 0.05 s
    // left over; the fifth comes at 0.55 s. The last step would give three more, but the total of
    // 5 holds. A life of 100 s means none die meanwhile.
    struct Step {
        float dt;
        size_t alive;
    } steps[] = {{0.05f, 0}, {0.05f, 1}, {0.1f, 2}, {0.25f, 4}, {0.1f, 5}, {0.3f, 5}};
    float t = 0;
    for (const Step& st : steps) {
        s->update(st.dt);
        t += st.dt;
        EXPECT_EQ(s->getParticleCount(), st.alive) << "at " << t << " s";
    }
    s->setTotalParticles(2);
    EXPECT_EQ(s->getParticleCount(), 2u) << "a lower total drops particles";

    // A huge count, from a file or from the script, is held at the cap, so a
    // high rate cannot make particles until the memory runs out.
    const int huge = std::numeric_limits<int>::max();
    s->setTotalParticles(huge);
    EXPECT_EQ(s->getTotalParticles(), ParticleSystem::kMaxParticles);
    EXPECT_EQ(ParticleSystem::create(still(huge, 1e9f, 100))->getTotalParticles(),
              ParticleSystem::kMaxParticles);
    s->setTotalParticles(-3);
    EXPECT_EQ(s->getTotalParticles(), 0);
}

// Elapsed times without bound (an infinite or huge time scale) or not a
// number end the step, even when every particle dies unborn (life 0); the
// emitter then goes on at its rate, with at most one interval saved up.
TEST(ParticleEmitter, HugeInfiniteAndNaNStepsEndAndLeaveTheEmitterSound) {
    const float inf = std::numeric_limits<float>::infinity();
    // Half a second at 10 a second gives 5 particles. After an infinite or huge step one more
    // interval has been saved up, which makes 6; after NaN nothing is saved, hence 5.
    struct Row {
        float life, dt;
        size_t afterHalfASecond;  // 10 a second
    } rows[] = {{0, inf, 6}, {0, 1e30f, 6}, {0, std::numeric_limits<float>::max(), 6},
                {1, inf, 6}, {1, 1e30f, 6}, {100, std::nanf(""), 5}};
    for (const Row& r : rows) {
        auto s = ParticleSystem::create(still(50, 10, r.life));
        s->update(r.dt);
        EXPECT_EQ(s->getParticleCount(), 0u) << "life " << r.life << ", dt " << r.dt;
        EXPECT_TRUE(s->isActive()) << "life " << r.life << ", dt " << r.dt;
        // A long life is set before the second step, so the particles it emits are still there to
        // be counted, even in the rows that began with a life of 0.
        s->setLife(100);
        s->update(0.5f);
        EXPECT_EQ(s->getParticleCount(), r.afterHalfASecond) << "life " << r.life << ", dt " << r.dt;
    }
}

TEST(ParticleEmitter, StopsAfterItsDurationAndRemovesItselfWhenEmpty) {
    for (bool autoRemove : {false, true}) {
        ParticleConfig c = still(10, 10, 0.5f);
        c.duration = 0.3f;
        auto s = ParticleSystem::create(c);
        auto parent = platform::make<platform::Node>();
        parent->addChild(s);
        s->setAutoRemoveOnFinish(autoRemove);
        // The fourth step passes the 0.3 s duration and still emits, so four particles are out at
        // 0.4 s. At 0.6 s the later ones are still within their 0.5 s life, and by 1.1 s all of
        // them have died. The emitter may leave its parent at that point and not before.
        for (int i = 0; i < 4; ++i) s->update(0.1f);
        EXPECT_FALSE(s->isActive()) << "past its 0.3 s";
        EXPECT_EQ(s->getParticleCount(), 4u) << "the step that passes the end still emits";
        s->update(0.2f);
        EXPECT_GT(s->getParticleCount(), 0u) << "the particles out live on";
        EXPECT_EQ(s->getParent(), parent.get());
        s->update(0.5f);
        EXPECT_EQ(s->getParticleCount(), 0u);
        EXPECT_EQ(s->getParent() != nullptr, !autoRemove) << "auto-remove " << autoRemove;
    }
    // 100 steps of 0.1 s make 10 s, far beyond the life of a particle, so the emitter stays active
    // through many generations. stopSystem then ends it by hand.
    ParticleConfig endless = still(10, 10, 0.5f);
    auto e = ParticleSystem::create(endless);
    for (int i = 0; i < 100; ++i) e->update(0.1f);
    EXPECT_TRUE(e->isActive()) << "a negative duration never ends";
    e->stopSystem();
    EXPECT_FALSE(e->isActive());
}

// One particle, born in the first step, after `steps` steps of 10 ms.
ParticleSystem::Particle moved(ParticleConfig c, int steps) {
    // At 100 a second one particle is due after 0.01 s, so the first step bears it; the total of 1
    // keeps others out and the long life keeps it alive. These three settings replace the
    // caller's. The particle also moves in the step it is born in, so 100 steps give 100 moves.
    c.totalParticles = 1;
    c.emissionRate = 100;
    c.life = 100;
    auto s = ParticleSystem::create(c);
    for (int i = 0; i < steps; ++i) s->update(0.01f);
    EXPECT_EQ(s->getParticleCount(), 1u);
    // A default particle is returned when there is none, so that a failed count above does not
    // lead to indexing an empty vector.
    return s->particles().empty() ? ParticleSystem::Particle() : s->particles()[0];
}

TEST(ParticleEmitter, GravityAndRadiusModeMotion) {
    // In the radial case the particle starts on the source, where there is no outward direction,
    // so its first step adds no acceleration. The other 99 add 10 * 0.01^2 * (1 + ... + 99) = 4.95
    // to the 10 from speed, written as 5.05 - 0.1. In the spin case 200 degrees over 100 s is 2 a
    // second, so 10 becomes 12 after one second.
    struct Case {
        const char* what;
        void (*setup)(ParticleConfig&);
        float x, y, rotation;
    } cases[] = {
        // Each step adds the acceleration to the velocity, then the velocity
        // to the position: after 100 steps y = g dt^2 (1 + ... + 100).
        {"gravity pulls",
         [](ParticleConfig& c) {
             c.gravity = {0, -10};
         },
         0, -5.05f, 0},
        {"speed along the angle", [](ParticleConfig& c) { c.angle = 0, c.speed = 10; }, 10, 0, 0},
        {"radial acceleration pushes away from the source",
         [](ParticleConfig& c) { c.angle = 0, c.speed = 10, c.radialAccel = 10; }, 10 + 5.05f - 0.1f, 0, 0},
        {"the direction of travel turns the particle",
         [](ParticleConfig& c) { c.angle = 90, c.speed = 10, c.rotationIsDir = true; }, 0, 10, -90},
        {"spin from start to end over the life", [](ParticleConfig& c) { c.startSpin = 10, c.endSpin = 210; },
         0, 0, 12},
        // Radius mode: 100 to 20 over a 2 s life is 60 after 1 s, and a
        // quarter turn at 90 degrees a second.
        {"radius mode circles in",
         [](ParticleConfig& c) {
             c.mode = ParticleConfig::Mode::Radius;
             c.angle = 0, c.startRadius = 100, c.endRadius = 20, c.rotatePerSecond = 90;
         },
         0, 60, 0},
    };
    for (const Case& k : cases) {
        ParticleConfig c;
        // Set before the setup function runs, so a case can override the speed.
        c.life = 100;
        c.speed = 0;
        k.setup(c);
        const bool radius = c.mode == ParticleConfig::Mode::Radius;
        // Radius mode sets its life for the radius to run over.
        ParticleSystem::Particle p;
        // moved() would force a life of 100 s, over which one second takes the radius from 100
        // just to 99.2. This branch does the same by hand with a life of 2 s.
        if (radius) {
            c.totalParticles = 1;
            c.emissionRate = 100;
            c.life = 2;
            auto s = ParticleSystem::create(c);
            for (int i = 0; i < 100; ++i) s->update(0.01f);
            ASSERT_EQ(s->getParticleCount(), 1u);
            p = s->particles()[0];
        } else {
            p = moved(c, 100);
        }
        EXPECT_NEAR(p.pos.x, k.x, 0.02f) << k.what;
        EXPECT_NEAR(p.pos.y, k.y, 0.02f) << k.what;
        EXPECT_NEAR(p.rotation, k.rotation, 0.02f) << k.what;
    }
    // Tangential acceleration turns counter-clockwise from the way out.
    ParticleConfig c;
    // The particle travels along x, so a counter-clockwise push must lift it to positive y. The
    // check is on the direction and not on an exact path.
    c.angle = 0, c.speed = 10, c.tangentialAccel = 10;
    const ParticleSystem::Particle p = moved(c, 100);
    EXPECT_GT(p.pos.y, 1.0f);
}

TEST(ParticleEmitter, SameSeedSameParticles) {
    ParticleConfig c = still(50, 100, 1);
    // The variances are what make the random numbers show in position and size; without them all
    // runs would look alike.
    c.speedVar = 40, c.angleVar = 180, c.startSizeVar = 5;
    auto run = [&] {
        auto s = ParticleSystem::create(c);
        for (int i = 0; i < 30; ++i) s->update(0.01f);
        return s->particles();
    };
    // The seed is shared by all emitters and is set again before the second run. The third run
    // goes on with the sequence where the second left it, so it must differ. The first two are
    // compared with exact equality, since the same draws and steps have to give the same bits.
    ParticleSystem::setRandomSeed(7);
    const auto first = run();
    ParticleSystem::setRandomSeed(7);
    const auto again = run();
    const auto other = run();
    ASSERT_EQ(first.size(), again.size());
    ASSERT_FALSE(first.empty());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].pos.x, again[i].pos.x) << i;
        EXPECT_EQ(first[i].size, again[i].size) << i;
    }
    EXPECT_NE(first[0].pos.x, other[0].pos.x) << "the next emitter draws other numbers";
}

// The bits of every particle after a second of 10 ms steps, as FNV-1a over
// their positions, colours, sizes and rotations. Every single-precision step
// rounds as written, so each target gets these same bits; they were recorded
// on x86-64, which has no fused multiply-add. A build that fuses a multiply
// and an add (compilers do by default on 64-bit ARM) draws different fire.
// A deliberate change to the motion needs new digests.
TEST(ParticleEmitter, EveryTargetMovesParticlesToTheSameBits) {
    // Expected digests depend on the settings, the seed, the number of steps, the order of the
    // particles and the order in which their fields are mixed. Changing one of these changes the
    // digest even if the motion code is untouched.
    struct Case {
        const char* what;
        void (*setup)(ParticleConfig&);
        uint64_t digest;
    } cases[] = {
        {"gravity mode, with radial and tangential pull and fading colours",
         [](ParticleConfig& c) {
             c.speed = 60, c.speedVar = 20, c.angleVar = 40, c.gravity = {3, -25};
             c.radialAccel = -7, c.radialAccelVar = 3, c.tangentialAccel = 11, c.tangentialAccelVar = 4;
             c.startColor = {0.9f, 0.4f, 0.1f, 1}, c.startColorVar = {0.1f, 0.1f, 0.1f, 0};
             c.endSize = 3, c.endSizeVar = 2, c.startSpinVar = 90, c.endSpin = 30, c.posVar = {40, 6};
         },
         0x47998b1bde5db604ull},
        {"gravity mode facing the way it travels",
         [](ParticleConfig& c) {
             c.speed = 40, c.angleVar = 90, c.gravity = {0, -30}, c.rotationIsDir = true;
         },
         0x537e0d3fc64f24a7ull},
        {"radius mode",
         [](ParticleConfig& c) {
             c.mode = ParticleConfig::Mode::Radius;
             c.startRadius = 80, c.startRadiusVar = 10, c.endRadius = 5, c.rotatePerSecond = 120;
             c.rotatePerSecondVar = 30, c.angleVar = 180;
         },
         0x0ef70fe765f5d9b2ull},
    };
    for (const Case& k : cases) {
        ParticleConfig c;
        c.totalParticles = 60;
        c.emissionRate = 70;
        // Lives run from 0.6 to 1.2 s, so within the one second simulated some particles can die
        // and make room for others. The digest thus covers removal as well as motion.
        c.life = 0.9f, c.lifeVar = 0.3f;
        k.setup(c);
        // Seeding inside the loop makes each digest independent of the cases and tests that ran
        // before it.
        ParticleSystem::setRandomSeed(11);
        auto s = ParticleSystem::create(c);
        for (int i = 0; i < 100; ++i) s->update(0.01f);
        // The 64-bit FNV-1a offset basis. mix() copies a float's bits out with memcpy and feeds
        // them in lowest byte first by shifting, so the digest does not depend on the byte order
        // of the machine. Each byte is xored in before the multiplication by the FNV prime.
        uint64_t h = 14695981039346656037ull;
        auto mix = [&h](float v) {
            uint32_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            for (int b = 0; b < 4; ++b) h = (h ^ ((bits >> (8 * b)) & 0xff)) * 1099511628211ull;
        };
        for (const ParticleSystem::Particle& p : s->particles()) {
            for (float v : {p.pos.x, p.pos.y, p.color.r, p.color.g, p.color.b, p.color.a, p.size, p.rotation})
                mix(v);
        }
        // Guards against a digest taken over few particles or none, which would say little about
        // the motion.
        ASSERT_GT(s->getParticleCount(), 20u) << k.what;
        EXPECT_EQ(h, k.digest) << k.what << std::hex << ": 0x" << h;
    }
}

class ParticleDrawing : public HeadlessDrawing {};

TEST_F(ParticleDrawing, OneBatchAndParticlesStayWhereTheyWereBorn) {
    auto scene = platform::make<platform::Scene>();
    // At 4000 a second, the single 0.01 s step below gives 40 particles, the whole total. Equal
    // start and end values for size and colour keep them the same however old they are.
    ParticleConfig c = still(40, 4000, 100);
    c.startSize = c.endSize = 20;
    c.startColor = c.endColor = platform::Color4F(1, 0, 0, 1);
    auto s = ParticleSystem::create(c);
    s->setPosition(100, 100);
    scene->addChild(s);
    drawFrame(scene.get());
    s->update(0.01f);  // all 40 at once
    // The emitter moves after its particles are born. They must still be drawn at 100, with
    // nothing at 500, so their place in the scene is settled at birth and not taken from the
    // emitter's current position.
    s->setPosition(500, 100);
    drawFrame(scene.get());
    EXPECT_TRUE(at(100, 100).near(kRed)) << at(100, 100);
    EXPECT_TRUE(at(500, 100).near(kBlack)) << at(500, 100);
    EXPECT_EQ(renderer().frameStats().quads, 40);
    EXPECT_EQ(renderer().frameStats().drawCalls, 1);
}

TEST_F(ParticleDrawing, TheSchedulersTimeScaleAndPauseReachIt) {
    auto scene = platform::make<platform::Scene>();
    auto s = ParticleSystem::create(still(100, 100, 100));
    scene->addChild(s);
    drawFrame(scene.get());
    platform::Director& d = platform::Director::instance();
    // At 100 a second, a step of 0.105 s at half scale is 0.0525 s and gives 5 particles. The
    // paused row adds nothing, and the full-scale row brings the time to 0.1575 s, which gives 15.
    // Using 0.105 and not 0.1 keeps these times between two births, away from rounding.
    struct Step {
        float scale;
        bool paused;
        size_t alive;
    } steps[] = {{0, false, 0}, {0.5f, false, 5}, {1, true, 5}, {1, false, 15}};
    for (const Step& st : steps) {
        d.scheduler().setTimeScale(st.scale);
        if (st.paused) d.pause();
        d.mainLoop(0.105f);
        // Resumes within the same row, so a pause does not reach into the next one.
        if (st.paused) d.resume();
        EXPECT_EQ(s->getParticleCount(), st.alive) << "scale " << st.scale << " paused " << st.paused;
    }
    // The scheduler is reached through the shared Director, so its scale is put back to 1 for
    // later tests, whatever the last row used.
    d.scheduler().setTimeScale(1);
}

}  // namespace
