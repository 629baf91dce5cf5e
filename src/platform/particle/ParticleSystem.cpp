#include "platform/particle/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/particle/ParticleFile.h"

namespace platform {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kRadians = kPi / 180.0f;

// The seeds of new emitters: a splitmix64 sequence from a fixed start, so
// runs are repeatable unless a seed is set.
uint64_t g_seedState = 0x5eed5eed5eed5eedull;

uint64_t splitmix64(uint64_t& state) {
    uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

Color4F randomised(const Color4F& base, const Color4F& var, float r0, float r1, float r2, float r3) {
    return {base.r + var.r * r0, base.g + var.g * r1, base.b + var.b * r2, base.a + var.a * r3};
}

uint8_t toByte(float v) {
    v = std::min(std::max(v, 0.0f), 1.0f);
    return static_cast<uint8_t>(v * 255.0f + 0.5f);
}

}  // namespace

RefPtr<ParticleSystem> ParticleSystem::create(const ParticleConfig& config) {
    return make<ParticleSystem>(config);
}

RefPtr<ParticleSystem> ParticleSystem::createWithFile(const std::string& fileName) {
    ParticleConfig config;
    if (!loadParticleFile(fileName, config)) return nullptr;
    RefPtr<ParticleSystem> system = create(config);
    system->setPosition(config.position);
    return system;
}

ParticleSystem::ParticleSystem(const ParticleConfig& config) : config_(config) {
    config_.totalParticles = std::clamp(config_.totalParticles, 0, kMaxParticles);
    rng_ = splitmix64(g_seedState);
    if (rng_ == 0) rng_ = 1;  // xorshift never leaves 0
}

void ParticleSystem::setRandomSeed(uint64_t seed) {
    g_seedState = seed;
}

float ParticleSystem::random11() {
    // xorshift64*: the top 24 bits as a fraction.
    rng_ ^= rng_ >> 12;
    rng_ ^= rng_ << 25;
    rng_ ^= rng_ >> 27;
    const uint64_t x = rng_ * 0x2545f4914f6cdd1dull;
    return static_cast<float>(x >> 40) * (2.0f / 16777216.0f) - 1.0f;
}

void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = std::max(elapsed_, config_.duration);
    emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

void ParticleSystem::setTotalParticles(int n) {
    config_.totalParticles = std::clamp(n, 0, kMaxParticles);
    if (particles_.size() > static_cast<size_t>(config_.totalParticles))
        particles_.resize(static_cast<size_t>(config_.totalParticles));
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::addParticle() {
    const ParticleConfig& c = config_;
    Particle p;
    p.timeToLive = c.life + c.lifeVar * random11();
    if (!(p.timeToLive > 0)) return;  // it would die before it is drawn
    const float perSecond = 1.0f / p.timeToLive;

    // Two draws in one expression would come in the compiler's order of
    // evaluation, which differs between targets: the vertical offset is drawn
    // first, as the desktop builds always did, so recorded runs keep their
    // particles.
    const float offsetY = random11();
    const float offsetX = random11();
    p.pos = Vec2(c.posVar.x * offsetX, c.posVar.y * offsetY);
    p.birth = getPosition();

    const float s0 = random11(), s1 = random11(), s2 = random11(), s3 = random11();
    p.color = randomised(c.startColor, c.startColorVar, s0, s1, s2, s3);
    const float e0 = random11(), e1 = random11(), e2 = random11(), e3 = random11();
    const Color4F end = randomised(c.endColor, c.endColorVar, e0, e1, e2, e3);
    p.deltaColor = {(end.r - p.color.r) * perSecond, (end.g - p.color.g) * perSecond,
                    (end.b - p.color.b) * perSecond, (end.a - p.color.a) * perSecond};

    p.size = std::max(0.0f, c.startSize + c.startSizeVar * random11());
    if (c.endSize >= 0) {
        const float endSize = std::max(0.0f, c.endSize + c.endSizeVar * random11());
        p.deltaSize = (endSize - p.size) * perSecond;
    }

    p.rotation = c.startSpin + c.startSpinVar * random11();
    const float endSpin = c.endSpin + c.endSpinVar * random11();
    p.deltaRotation = (endSpin - p.rotation) * perSecond;

    const float angle = (c.angle + c.angleVar * random11()) * kRadians;
    if (c.mode == Mode::Gravity) {
        const float speed = c.speed + c.speedVar * random11();
        p.dir = Vec2(std::cos(angle) * speed, std::sin(angle) * speed);
        p.radialAccel = c.radialAccel + c.radialAccelVar * random11();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVar * random11();
        if (c.rotationIsDir) p.rotation = -angle / kRadians;
    } else {
        const float startRadius = c.startRadius + c.startRadiusVar * random11();
        const float endRadius = c.endRadius < 0 ? startRadius : c.endRadius + c.endRadiusVar * random11();
        p.radius = startRadius;
        p.deltaRadius = (endRadius - startRadius) * perSecond;
        p.angle = angle;
        p.degreesPerSecond = (c.rotatePerSecond + c.rotatePerSecondVar * random11()) * kRadians;
        p.pos = Vec2(std::cos(angle) * startRadius, std::sin(angle) * startRadius);
    }
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    // A time that is not a number advances nothing (it would stall the
    // emitter and its clock for good).
    if (std::isnan(dt)) dt = 0;
    const size_t total = static_cast<size_t>(config_.totalParticles);
    if (active_) {
        if (config_.emissionRate > 0) {
            const float interval = 1.0f / config_.emissionRate;
            if (particles_.size() < total) emitCounter_ += dt;
            // At most as many tries a frame as the emitter holds: a huge or
            // infinite time, or particles that die unborn (no life), would
            // otherwise keep the loop going without end.
            for (size_t tries = 0; tries < total && particles_.size() < total && emitCounter_ >= interval;
                 ++tries) {
                addParticle();
                emitCounter_ -= interval;
            }
            // A full emitter, or one that has had its tries, does not save
            // up particles for later.
            if (!(emitCounter_ < interval)) emitCounter_ = std::isnan(emitCounter_) ? 0 : interval;
        }
        elapsed_ += dt;
        if (config_.duration >= 0 && config_.duration < elapsed_) stopSystem();
    }

    const bool gravity = config_.mode == Mode::Gravity;
    const Vec2 g = config_.gravity;
    const bool faceDirection = gravity && config_.rotationIsDir;
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (!(p.timeToLive > 0)) {
            // Order among particles does not matter: the last one fills the gap.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        if (gravity) {
            Vec2 radial;
            const float length = std::sqrt(p.pos.x * p.pos.x + p.pos.y * p.pos.y);
            if (length > 0) radial = Vec2(p.pos.x / length, p.pos.y / length);
            // Tangential: a quarter turn counter-clockwise from radial.
            const Vec2 accel(radial.x * p.radialAccel - radial.y * p.tangentialAccel + g.x,
                             radial.y * p.radialAccel + radial.x * p.tangentialAccel + g.y);
            p.dir = p.dir + accel * dt;
            p.pos = p.pos + p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            p.pos = Vec2(std::cos(p.angle) * p.radius, std::sin(p.angle) * p.radius);
        }
        if (faceDirection && (p.dir.x != 0 || p.dir.y != 0))
            p.rotation = -std::atan2(p.dir.y, p.dir.x) / kRadians;
        else
            p.rotation += p.deltaRotation * dt;
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        ++i;
    }

    if (!active_ && particles_.empty() && autoRemove_ && getParent()) {
        RefPtr<Node> keep(this);
        removeFromParent(true);
    }
}

void ParticleSystem::draw(Renderer& renderer, const RenderState& state) {
    const size_t n = particles_.size();
    if (n == 0 || state.opacity == 0) return;
    const Affine m = renderer.toOutput(state.transform);
    // Where each particle's birth point lies in the emitter's space now.
    const Affine toNode = nodeToParentTransform().inverse();
    const Vec2 source = config_.sourcePosition;
    const float tintR = state.color.r / 255.0f, tintG = state.color.g / 255.0f,
                tintB = state.color.b / 255.0f, fade = state.opacity / 255.0f;
    const BlendMode blend = config_.additive ? BlendMode::Additive : BlendMode::Normal;

    Vertex* v = renderer.appendQuads(config_.texture.get(), blend, static_cast<int>(n));
    for (const Particle& p : particles_) {
        const Vec2 at = toNode.apply(p.birth) + source + p.pos;
        const float h = p.size * 0.5f;
        // Half-diagonals of the square turned clockwise by its rotation
        // (node space, y up): u to the right edge, w to the top edge.
        float ux = h, uy = 0, wx = 0, wy = h;
        if (p.rotation != 0) {
            const float r = p.rotation * kRadians, cs = std::cos(r), sn = std::sin(r);
            ux = h * cs;
            uy = -h * sn;
            wx = h * sn;
            wy = h * cs;
        }
        // Top left, top right, bottom right, bottom left.
        const float cx[4] = {at.x - ux + wx, at.x + ux + wx, at.x + ux - wx, at.x - ux - wx};
        const float cy[4] = {at.y - uy + wy, at.y + uy + wy, at.y + uy - wy, at.y - uy - wy};
        const Color4B colour(toByte(p.color.r * tintR), toByte(p.color.g * tintG), toByte(p.color.b * tintB),
                             toByte(std::min(std::max(p.color.a, 0.0f), 1.0f) * fade));
        static const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int k = 0; k < 4; ++k) {
            v[k].pos = Vec2(m.a * cx[k] + m.c * cy[k] + m.tx, m.b * cx[k] + m.d * cy[k] + m.ty);
            v[k].color = colour;
            v[k].uv = uv[k];
        }
        v += 4;
    }
}

}  // namespace platform
