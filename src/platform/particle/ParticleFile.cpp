/*
 * Turns XML property-list particle descriptions into ParticleConfig values and remembers them by
 * file name. loadParticleFile answers from the map or reads the text and passes it to
 * parseParticleDescription, which overlays the file's numbers on the config's defaults and then
 * looks for a texture. An embedded image goes through decodeBase64, inflateBytes when it is
 * compressed, and the image decoder; if that yields nothing, the named image file is tried. Only
 * successful parses enter the map, which a purger registered with the Director empties.
 */
#include "platform/particle/ParticleFile.h"

#include <zlib.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>
#include <unordered_map>

#include "platform/base/Log.h"
#include "platform/director/Director.h"
#include "platform/files/FileSystem.h"
#include "platform/plist/PropertyList.h"
#include "platform/render/Image.h"
#include "platform/render/TextureCache.h"

namespace platform {

namespace {

using plist::dictValue;

// Sets `out` from the key's number; leaves it alone when the key is missing
// or holds no finite number.
void readNumber(const pugi::xml_node& dict, const char* key, float& out) {
    plist::toNumber(dictValue(dict, key), out);
}

// True for a key that is present even if its value is no number, which readNumber alone cannot
// tell the caller.
bool has(const pugi::xml_node& dict, const char* key) {
    return static_cast<bool>(dictValue(dict, key));
}

// The prefix "startColor" reads "startColorRed" and so on; a channel that is missing keeps its own
// default.
void readColor(const pugi::xml_node& dict, const std::string& prefix, Color4F& out) {
    readNumber(dict, (prefix + "Red").c_str(), out.r);
    readNumber(dict, (prefix + "Green").c_str(), out.g);
    readNumber(dict, (prefix + "Blue").c_str(), out.b);
    readNumber(dict, (prefix + "Alpha").c_str(), out.a);
}

// The slash is kept so that a file name can be appended directly: "fx/fire.plist" gives "fx/", and
// "fire.plist" gives an empty string.
std::string folderOf(const std::string& name) {
    const size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

std::string extensionOf(const std::string& name) {
    const size_t dot = name.find_last_of('.');
    // A dot before the last slash belongs to a folder, so "a.b/fire" has no extension and gets
    // "png", as does an empty name.
    if (dot == std::string::npos || name.find('/', dot) != std::string::npos) return "png";
    return name.substr(dot + 1);
}

// The embedded image: base64, then compressed or not.
RefPtr<Texture> embeddedTexture(const char* base64, const std::string& typeHint) {
    std::string bytes;
    if (!decodeBase64(base64, bytes) || bytes.empty()) return nullptr;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const bool gzip = bytes.size() >= 2 && b[0] == 0x1f && b[1] == 0x8b;
    // A zlib header has 8 (deflate) in the low four bits of its first byte, and its two bytes,
    // read big-endian, divide by 31: 0x78 0x9c is 30876, or 31 x 996. A PNG starts with 0x89,
    // whose low bits are 9, so it is not mistaken for one.
    const bool zlib = bytes.size() >= 2 && (b[0] & 0x0f) == 8 && ((b[0] << 8) | b[1]) % 31 == 0;
    if (gzip || zlib) {
        std::string raw;
        if (!inflateBytes(bytes, raw, kMaxResourceBytes)) return nullptr;
        bytes.swap(raw);
    }
    Image image;
    if (!decodeImageBytes(bytes, typeHint, image)) return nullptr;
    return Texture::create(std::move(image));
}

std::unordered_map<std::string, ParticleConfig>& parsedFiles() {
    static std::unordered_map<std::string, ParticleConfig> files = [] {
        // Registering inside the static's initialiser makes it happen once, on first use. The
        // purger calls parsedFiles() itself, so it must not run until this initialiser has
        // finished.
        Director::instance().addCachePurger([] { purgeParticleFiles(); });
        return std::unordered_map<std::string, ParticleConfig>();
    }();
    return files;
}

}  // namespace

// Padding is optional, so "TQ" and "TQ==" both give "M". On false, `out` may still hold the bytes
// decoded before the bad character.
bool decodeBase64(const std::string& text, std::string& out) {
    out.clear();
    out.reserve(text.size() / 4 * 3);
    uint32_t bits = 0;
    int count = 0;
    bool ended = false;  // after '=' padding only padding and space may follow
    for (unsigned char ch : text) {
        int v;
        if (ch >= 'A' && ch <= 'Z') {
            v = ch - 'A';
        } else if (ch >= 'a' && ch <= 'z') {
            v = ch - 'a' + 26;
        } else if (ch >= '0' && ch <= '9') {
            v = ch - '0' + 52;
        } else if (ch == '+') {
            v = 62;
        } else if (ch == '/') {
            v = 63;
        } else if (ch == '=') {
            ended = true;
            continue;
        } else if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r') {
            continue;
        } else {
            return false;
        }
        if (ended) return false;
        // Four characters of 6 bits make three bytes: "TWFu" is 19, 22, 5, 46, which packs to
        // 0x4D616E, "Man". The casts below keep the low 8 bits of each shift.
        bits = (bits << 6) | static_cast<uint32_t>(v);
        if (++count == 4) {
            out.push_back(static_cast<char>(bits >> 16));
            out.push_back(static_cast<char>(bits >> 8));
            out.push_back(static_cast<char>(bits));
            bits = 0;
            count = 0;
        }
    }
    // One leftover character carries only 6 bits, less than a byte, so the text is refused. Two
    // carry 12 bits, of which the low 4 are dropped; three carry 18, of which the low 2 are
    // dropped.
    if (count == 1) return false;
    if (count == 2) out.push_back(static_cast<char>(bits >> 4));
    if (count == 3) {
        out.push_back(static_cast<char>(bits >> 10));
        out.push_back(static_cast<char>(bits >> 2));
    }
    return true;
}

bool inflateBytes(const std::string& data, std::string& out, size_t limit) {
    out.clear();
    // Zeroing the struct selects zlib's default allocators, which inflateInit2 reads.
    z_stream zs{};
    // 15 window bits, +32: a gzip or a zlib header, whichever is there.
    if (inflateInit2(&zs, 15 + 32) != Z_OK) return false;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    zs.avail_in = static_cast<uInt>(data.size());
    char chunk[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(chunk);
        zs.avail_out = sizeof chunk;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        const size_t got = sizeof chunk - zs.avail_out;
        // Checked before appending, so `out` never grows past the limit, though output of exactly
        // that size passes. The error code only serves to make the result false.
        if (out.size() + got > limit) {
            rc = Z_MEM_ERROR;
            break;
        }
        out.append(chunk, got);
        if (rc == Z_OK && got == 0 && zs.avail_in == 0) rc = Z_DATA_ERROR;  // cut short
    }
    // The breaks and the normal end all arrive here, so zlib's state is released either way.
    // Output from a stream that did not reach its end is discarded.
    inflateEnd(&zs);
    if (rc != Z_STREAM_END) out.clear();
    return rc == Z_STREAM_END;
}

bool parseParticleDescription(const std::string& text, const std::string& fileName, ParticleConfig& out) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
        log("particles: cannot parse '%s': %s at byte %ld", fileName.c_str(), parsed.description(),
            static_cast<long>(parsed.offset));
        return false;
    }
    // pugixml answers a null node for a child of a null node, so one test covers a missing "plist"
    // as well as a missing "dict".
    pugi::xml_node d = doc.child("plist").child("dict");
    if (!d) {
        log("particles: '%s' is not a property-list dictionary", fileName.c_str());
        return false;
    }

    // Everything is gathered in a local config, so `out` is untouched when parsing fails.
    ParticleConfig c;
    float mode = 0, total = static_cast<float>(c.totalParticles);
    readNumber(d, "emitterType", mode);
    c.mode = mode == 1 ? ParticleConfig::Mode::Radius : ParticleConfig::Mode::Gravity;
    readNumber(d, "maxParticles", total);
    // The cap comes before the cast because converting a float beyond int's range is undefined;
    // 2.0e9 still fits. Fractions are cut off, and zero or less gives 0.
    c.totalParticles = total > 0 ? static_cast<int>(std::min(total, 2.0e9f)) : 0;
    readNumber(d, "duration", c.duration);
    readNumber(d, "particleLifespan", c.life);
    readNumber(d, "particleLifespanVariance", c.lifeVar);
    // Without the key, the rate is derived from the count and lifespan read above: 100 particles
    // living 2 seconds give 50 per second. A lifespan of zero or less gives 0 instead of a
    // division by it.
    if (has(d, "emissionRate"))
        readNumber(d, "emissionRate", c.emissionRate);
    else
        c.emissionRate = c.life > 0 ? static_cast<float>(c.totalParticles) / c.life : 0;
    readNumber(d, "angle", c.angle);
    readNumber(d, "angleVariance", c.angleVar);
    readNumber(d, "startParticleSize", c.startSize);
    readNumber(d, "startParticleSizeVariance", c.startSizeVar);
    readNumber(d, "finishParticleSize", c.endSize);
    readNumber(d, "finishParticleSizeVariance", c.endSizeVar);
    readColor(d, "startColor", c.startColor);
    readColor(d, "startColorVariance", c.startColorVar);
    readColor(d, "finishColor", c.endColor);
    readColor(d, "finishColorVariance", c.endColorVar);
    readNumber(d, "rotationStart", c.startSpin);
    readNumber(d, "rotationStartVariance", c.startSpinVar);
    readNumber(d, "rotationEnd", c.endSpin);
    readNumber(d, "rotationEndVariance", c.endSpinVar);
    readNumber(d, "sourcePositionx", c.position.x);
    readNumber(d, "sourcePositiony", c.position.y);
    readNumber(d, "sourcePositionVariancex", c.posVar.x);
    readNumber(d, "sourcePositionVariancey", c.posVar.y);
    float destination = 771;  // one minus source alpha
    readNumber(d, "blendFuncDestination", destination);
    // Only a destination factor of exactly 1 (GL_ONE) selects additive blending; any other value
    // leaves it off.
    c.additive = destination == 1;

    readNumber(d, "gravityx", c.gravity.x);
    readNumber(d, "gravityy", c.gravity.y);
    readNumber(d, "speed", c.speed);
    readNumber(d, "speedVariance", c.speedVar);
    readNumber(d, "radialAcceleration", c.radialAccel);
    readNumber(d, "radialAccelVariance", c.radialAccelVar);
    readNumber(d, "tangentialAcceleration", c.tangentialAccel);
    readNumber(d, "tangentialAccelVariance", c.tangentialAccelVar);
    float faceDirection = 0;
    readNumber(d, "rotationIsDir", faceDirection);
    c.rotationIsDir = faceDirection != 0;

    // The larger-sounding key fills the start radius and "minRadius" the end. Nothing orders the
    // two, and they are read in either mode, like the gravity values above.
    readNumber(d, "maxRadius", c.startRadius);
    readNumber(d, "maxRadiusVariance", c.startRadiusVar);
    readNumber(d, "minRadius", c.endRadius);
    readNumber(d, "minRadiusVariance", c.endRadiusVar);
    readNumber(d, "rotatePerSecond", c.rotatePerSecond);
    readNumber(d, "rotatePerSecondVariance", c.rotatePerSecondVar);

    // child_value() gives an empty string, not null, for a missing node, so the first character
    // can be tested directly.
    const char* textureName = dictValue(d, "textureFileName").child_value();
    const char* textureData = dictValue(d, "textureImageData").child_value();
    // The texture name matters even for embedded data, as its extension is the decoder's type
    // hint. As a file it is looked up beside the description: "spark.png" named in "fx/fire.plist"
    // becomes "fx/spark.png".
    if (*textureData) c.texture = embeddedTexture(textureData, extensionOf(textureName));
    if (!c.texture && *textureName)
        c.texture = TextureCache::instance().addImage(folderOf(fileName) + textureName);
    // A missing texture is not a failure, and a description that mentions none gets no log line.
    if (!c.texture && (*textureName || *textureData))
        log("particles: '%s' has no usable texture; its particles are drawn as squares", fileName.c_str());

    out = std::move(c);
    return true;
}

bool loadParticleFile(const std::string& fileName, ParticleConfig& out) {
    auto& files = parsedFiles();
    if (auto it = files.find(fileName); it != files.end()) {
        // The caller gets a copy, so changing its numbers does not alter the remembered config.
        out = it->second;
        return true;
    }
    std::string text;
    if (!FileSystem::instance().readWhole(fileName, text)) {
        log("particles: cannot read '%s'", fileName.c_str());
        return false;
    }
    ParticleConfig config;
    if (!parseParticleDescription(text, fileName, config)) return false;
    // The map takes its copy before the config is moved out; the other way round it would store a
    // moved-from value.
    files[fileName] = config;
    out = std::move(config);
    return true;
}

void purgeParticleFiles() {
    parsedFiles().clear();
}

}  // namespace platform
