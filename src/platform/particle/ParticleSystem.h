// Particle emitters: a node that emits, moves and draws many small textured
// quads.
//
// Two modes move the particles. Gravity mode: each particle leaves the
// source at the emission angle with its speed and is pulled by the gravity
// vector, pushed away from the source by its radial acceleration and sideways
// by its tangential one. Radius mode: each particle circles the source,
// turning at its degrees per second while its distance goes from the start
// radius to the end radius over its life. Every per-particle value is drawn
// from a base and a variance: base + variance x r with r uniform in [-1, 1].
//
// Emission: `emissionRate` particles per second while the emitter is
// active, never more than `totalParticles` alive at once. The emitter is
// active from its creation until its duration has passed (a negative
// duration: endless) or stopSystem(); its particles live on until their life
// ends. With auto-remove on, an emitter that has stopped and has no particle
// left takes itself out of its parent.
//
// New particles are placed in the emitter's parent space at the moment they
// are born (the emitter's origin then, plus the source position and its
// variance), so moving the emitter leaves the particles already out where
// they are; the emitter's rotation and scale still apply to all of them.
//
// The emitter advances through the scheduler's update while it is running,
// so the director's time scale and pause reach it, and it draws its particles
// as one batch (one texture, one blend mode). Without a texture the particles
// are plain squares of their colour.
//
// Random draws come from the emitter's own generator, seeded when the
// emitter is made from a process-wide sequence of seeds (setRandomSeed), so a
// run that makes the same emitters in the same order draws the same
// particles, whatever else in the process draws random numbers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Node.h"

namespace platform {

// Everything that describes an emitter; what a particle description file
// holds. The defaults make a small white gravity-mode puff.
struct ParticleConfig {
    enum class Mode { Gravity = 0, Radius = 1 };

    Mode mode = Mode::Gravity;
    int totalParticles = 100;
    float emissionRate = 0;  // per second; 0: totalParticles / life
    float duration = -1;     // seconds; negative: endless
    float life = 1, lifeVar = 0;
    float angle = 90, angleVar = 0;  // degrees, counter-clockwise from +x
    float startSize = 16, startSizeVar = 0;
    float endSize = 16, endSizeVar = 0;  // endSize < 0: the start size kept
    Color4F startColor{1, 1, 1, 1}, startColorVar{0, 0, 0, 0};
    Color4F endColor{1, 1, 1, 0}, endColorVar{0, 0, 0, 0};
    float startSpin = 0, startSpinVar = 0;  // degrees, clockwise
    float endSpin = 0, endSpinVar = 0;
    Vec2 sourcePosition, posVar;
    bool additive = false;

    // Gravity mode.
    Vec2 gravity;
    float speed = 0, speedVar = 0;
    float radialAccel = 0, radialAccelVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;
    bool rotationIsDir = false;

    // Radius mode.
    float startRadius = 0, startRadiusVar = 0;
    float endRadius = 0, endRadiusVar = 0;              // endRadius < 0: the start radius kept
    float rotatePerSecond = 0, rotatePerSecondVar = 0;  // degrees

    // Where the node is put when made from a file.
    Vec2 position;
    RefPtr<Texture> texture;
};

class ParticleSystem : public Node {
  public:
    using Mode = ParticleConfig::Mode;

    static RefPtr<ParticleSystem> create(const ParticleConfig& config);
    // From a particle description file (ParticleFile.h); null, with one log
    // line, when it cannot be read or parsed.
    static RefPtr<ParticleSystem> createWithFile(const std::string& fileName);

    explicit ParticleSystem(const ParticleConfig& config);

    // Seeds the sequence the seeds of later emitters come from.
    static void setRandomSeed(uint64_t seed);

    // ---- life
    // Stops emitting; the particles out live on.
    void stopSystem();
    // Empties the emitter and starts emitting again from the beginning.
    void resetSystem();
    bool isActive() const { return active_; }
    void setAutoRemoveOnFinish(bool v) { autoRemove_ = v; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    // Particles alive now.
    size_t getParticleCount() const { return particles_.size(); }
    // Seconds emitted so far.
    float getElapsed() const { return elapsed_; }

    // ---- properties (see ParticleConfig)
    const ParticleConfig& config() const { return config_; }
    Mode getEmitterMode() const { return config_.mode; }
    void setEmitterMode(Mode m) { config_.mode = m; }
    float getDuration() const { return config_.duration; }
    void setDuration(float s) { config_.duration = s; }
    float getEmissionRate() const { return config_.emissionRate; }
    void setEmissionRate(float r) { config_.emissionRate = r; }
    // At most this many particles are alive in one emitter, whatever count is
    // asked for: far more than any effect shows, and a huge count with a high
    // emission rate cannot exhaust the memory.
    static constexpr int kMaxParticles = 1 << 20;
    int getTotalParticles() const { return config_.totalParticles; }
    // Particles beyond a lower total are dropped; negative counts are 0.
    void setTotalParticles(int n);
    void setLife(float v) { config_.life = v; }
    void setLifeVar(float v) { config_.lifeVar = v; }
    void setAngle(float v) { config_.angle = v; }
    void setAngleVar(float v) { config_.angleVar = v; }
    void setStartSize(float v) { config_.startSize = v; }
    void setStartSizeVar(float v) { config_.startSizeVar = v; }
    void setEndSize(float v) { config_.endSize = v; }
    void setEndSizeVar(float v) { config_.endSizeVar = v; }
    const Color4F& getStartColor() const { return config_.startColor; }
    void setStartColor(const Color4F& c) { config_.startColor = c; }
    const Color4F& getStartColorVar() const { return config_.startColorVar; }
    void setStartColorVar(const Color4F& c) { config_.startColorVar = c; }
    const Color4F& getEndColor() const { return config_.endColor; }
    void setEndColor(const Color4F& c) { config_.endColor = c; }
    const Color4F& getEndColorVar() const { return config_.endColorVar; }
    void setEndColorVar(const Color4F& c) { config_.endColorVar = c; }
    void setStartSpin(float v) { config_.startSpin = v; }
    void setStartSpinVar(float v) { config_.startSpinVar = v; }
    void setEndSpin(float v) { config_.endSpin = v; }
    void setEndSpinVar(float v) { config_.endSpinVar = v; }
    const Vec2& getSourcePosition() const { return config_.sourcePosition; }
    void setSourcePosition(const Vec2& p) { config_.sourcePosition = p; }
    const Vec2& getPosVar() const { return config_.posVar; }
    void setPosVar(const Vec2& v) { config_.posVar = v; }
    bool isBlendAdditive() const { return config_.additive; }
    void setBlendAdditive(bool v) { config_.additive = v; }
    Texture* getTexture() const { return config_.texture.get(); }
    void setTexture(RefPtr<Texture> t) { config_.texture = std::move(t); }

    void setGravity(const Vec2& g) { config_.gravity = g; }
    void setSpeed(float v) { config_.speed = v; }
    void setSpeedVar(float v) { config_.speedVar = v; }
    void setRadialAccel(float v) { config_.radialAccel = v; }
    void setRadialAccelVar(float v) { config_.radialAccelVar = v; }
    void setTangentialAccel(float v) { config_.tangentialAccel = v; }
    void setTangentialAccelVar(float v) { config_.tangentialAccelVar = v; }
    void setRotationIsDir(bool v) { config_.rotationIsDir = v; }
    void setStartRadius(float v) { config_.startRadius = v; }
    void setStartRadiusVar(float v) { config_.startRadiusVar = v; }
    void setEndRadius(float v) { config_.endRadius = v; }
    void setEndRadiusVar(float v) { config_.endRadiusVar = v; }
    void setRotatePerSecond(float v) { config_.rotatePerSecond = v; }
    void setRotatePerSecondVar(float v) { config_.rotatePerSecondVar = v; }

    // ---- node
    void onEnter() override;
    void onExit() override;
    // Emits and moves the particles by dt seconds.
    void update(float dt) override;
    void draw(Renderer& renderer, const RenderState& state) override;

    // One particle, in the emitter's parent space at birth.
    struct Particle {
        Vec2 pos;    // from the source position, node units
        Vec2 birth;  // the emitter's origin at birth, parent space
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;  // degrees, clockwise
        float timeToLive = 0;
        // Gravity mode.
        Vec2 dir;
        float radialAccel = 0, tangentialAccel = 0;
        // Radius mode.
        float angle = 0, degreesPerSecond = 0;  // radians
        float radius = 0, deltaRadius = 0;
    };
    const std::vector<Particle>& particles() const { return particles_; }

  private:
    void addParticle();
    // Uniform in [-1, 1].
    float random11();

    ParticleConfig config_;
    std::vector<Particle> particles_;
    bool active_ = true;
    bool autoRemove_ = false;
    float elapsed_ = 0;
    float emitCounter_ = 0;
    uint64_t rng_ = 0;
};

}  // namespace platform
