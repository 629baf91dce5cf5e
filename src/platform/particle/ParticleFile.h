// Particle description files: an XML property list whose top dictionary
// holds the emitter's properties under their usual keys.
//
//   maxParticles, emissionRate (absent: maxParticles / particleLifespan),
//   duration (-1: endless), particleLifespan(+Variance), angle(+Variance),
//   startParticleSize(+Variance), finishParticleSize(+Variance) (-1: the
//   start size kept), startColor{Red,Green,Blue,Alpha}, startColorVariance...,
//   finishColor..., finishColorVariance... (0..1), rotationStart(+Variance),
//   rotationEnd(+Variance), sourcePositionx/y (where the node is put),
//   sourcePositionVariancex/y, blendFuncSource / blendFuncDestination (a
//   destination factor of 1, "one", makes the blending additive),
//   emitterType (0 gravity, 1 radius);
//   gravity mode: gravityx/y, speed(+Variance), radialAcceleration,
//   radialAccelVariance, tangentialAcceleration, tangentialAccelVariance,
//   rotationIsDir;
//   radius mode: maxRadius(+Variance) (the start radius), minRadius
//   (+Variance) (the end radius), rotatePerSecond(+Variance);
//   textureFileName (an image beside the file), textureImageData (the image
//   file's bytes, gzip- or zlib-compressed or not, in base64); embedded data
//   is used when present and decodable, else the named image.
//
// Numbers may be <real>, <integer> or <string>; flags <true/>, <false/> or a
// number. A missing or unreadable key keeps ParticleConfig's default. Parsed
// files are kept by name (a cache purge lets go of them), so playing one
// effect often reads it once.
#pragma once

#include <string>

#include "platform/particle/ParticleSystem.h"

namespace platform {

// Reads the resource `fileName` into `out`. False, with one log line, when
// the file cannot be read or is not a property-list dictionary. A texture
// that cannot be loaded leaves the emitter without one (plain squares) and
// writes a log line.
bool loadParticleFile(const std::string& fileName, ParticleConfig& out);
// The same from text already in memory; `fileName` names it in log lines and
// places textureFileName.
bool parseParticleDescription(const std::string& text, const std::string& fileName, ParticleConfig& out);

// Base64 text to bytes, skipping white space; false on any other character
// outside the alphabet.
bool decodeBase64(const std::string& text, std::string& out);
// Inflates gzip or zlib data; false when it is neither or is damaged, or
// would exceed `limit` bytes.
bool inflateBytes(const std::string& data, std::string& out, size_t limit);

// Forgets every parsed file.
void purgeParticleFiles();

}  // namespace platform
