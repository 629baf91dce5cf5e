// Script functions of the particle family. The play and position functions
// pass positions through the design / screen conversion while the particle
// flag is set; the source position and everything else are taken as given.
#include "core/system/Coordinates.h"
#include "gameplay/particle/ParticleManager.h"
#include "script/GlueSupport.h"
#include "script/Registry.h"

namespace {

// The flag is read on each call, so a position is converted by the setting in force at that
// moment. An effect played with the flag set and moved with it clear gets its two positions in
// different units.
float toScreenX(float x) {
    return g_isAutoConvertParticlePositionResolution ? QNUTIL::DesignXToScreenX(x) : x;
}
// Height has its own conversion, separate from the horizontal one, so x and y must not be swapped
// between the two helpers.
float toScreenY(float y) {
    return g_isAutoConvertParticlePositionResolution ? QNUTIL::DesignYToScreenY(y) : y;
}
}  // namespace

// Converts the position, turns the script's text pointer into the string the manager takes, and
// hands back the manager's ID. The other wrappers need that ID, so a script that drops it can no
// longer address this effect alone.
unsigned int LuaGlue_PlayParticle(float x, float y, const char* fileName, int zOrder) {
    return QNPARTICLESYSTEM::PlayParticle(toScreenX(x), toScreenY(y), LuaGlue_Text(fileName), zOrder);
}
// The position is converted exactly as in LuaGlue_PlayParticle, although it ends up relative to
// the window's node and not to the object layer. No drawing order is taken: the emitter keeps the
// one it was loaded with until LuaGlue_SetParticleZOrder changes it.
unsigned int LuaGlue_PlayParticleOnGUI(float x, float y, const char* fileName, unsigned int guiID) {
    return QNPARTICLESYSTEM::PlayParticleOnGUI(toScreenX(x), toScreenY(y), LuaGlue_Text(fileName), guiID);
}
// Takes out the emitter and its table entry together, so particles vanish in mid-flight.
// Afterwards the ID finds nothing, and the setters below do nothing for it.
void LuaGlue_StopParticle(unsigned int id) {
    QNPARTICLESYSTEM::StopParticle(id);
}
// Reaches the effects still in the manager's table. A timed effect whose ID has already run out is
// no longer there, and its last particles finish by themselves.
void LuaGlue_StopAllParticle() {
    QNPARTICLESYSTEM::StopAllParticle();
}
// Both coordinates use the same conversion as the play functions, so a script can pass the numbers
// it played the effect with. The position is absolute, not an offset from the current one.
void LuaGlue_SetParticlePosition(unsigned int id, float x, float y) {
    QNPARTICLESYSTEM::SetParticlePosition(id, toScreenX(x), toScreenY(y));
}
// Just the horizontal coordinate is converted and written; the emitter's y stays as the last call
// left it.
void LuaGlue_SetParticlePositionX(unsigned int id, float x) {
    QNPARTICLESYSTEM::SetParticlePositionX(id, toScreenX(x));
}
// The counterpart for height. The x already stored is not touched, so it is not converted a second
// time.
void LuaGlue_SetParticlePositionY(unsigned int id, float y) {
    QNPARTICLESYSTEM::SetParticlePositionY(id, toScreenY(y));
}
// Writes one factor to both axes, so it overrides earlier values from the single-axis functions.
// Factors replace each other and do not multiply: 2 followed by 3 gives 3, not 6.
void LuaGlue_SetParticleScale(unsigned int id, float scale) {
    QNPARTICLESYSTEM::SetParticleScale(id, scale);
}
// Leaves the vertical factor alone, so a uniform 2 followed by a horizontal 1 gives normal width
// and double height.
void LuaGlue_SetParticleScaleX(unsigned int id, float scale) {
    QNPARTICLESYSTEM::SetParticleScaleX(id, scale);
}
// Leaves the horizontal factor alone. Call it after LuaGlue_SetParticleScale, not before, since
// that one overwrites both.
void LuaGlue_SetParticleScaleY(unsigned int id, float scale) {
    QNPARTICLESYSTEM::SetParticleScaleY(id, scale);
}
// Sets an absolute angle: calling it twice with 30 leaves the effect at 30 degrees, not 60. It
// turns the emitter's node, whereas LuaGlue_SetParticleAngle changes the direction new particles
// take.
void LuaGlue_SetParticleRotation(unsigned int id, float degrees) {
    QNPARTICLESYSTEM::SetParticleRotation(id, degrees);
}
// Also the way to order an effect on a GUI window, whose play function takes no z. Its siblings
// there are the children of the window's node.
void LuaGlue_SetParticleZOrder(unsigned int id, int z) {
    QNPARTICLESYSTEM::SetParticleZOrder(id, z);
}
// Changes the visible flag and nothing else. If a timed effect's ID ran out while it was hidden,
// this call no longer finds it.
void LuaGlue_ShowParticle(unsigned int id) {
    QNPARTICLESYSTEM::ShowParticle(id);
}
// Hiding does not pause the manager's clock: a 2 second effect hidden after 1 second still loses
// its ID one second later.
void LuaGlue_HideParticle(unsigned int id) {
    QNPARTICLESYSTEM::HideParticle(id);
}
// The two components replace the old gravity as one vector, so a script that wants to change one
// has to pass the other again. Neither goes through the screen conversion.
void LuaGlue_SetParticleGravity(unsigned int id, float x, float y) {
    QNPARTICLESYSTEM::SetParticleGravity(id, x, y);
}
// Value and variance are written together, here and in the other functions that take both, so the
// old variance cannot be kept by leaving it out. Speed 100 with variance 20 gives speeds from 80
// to 120; variance 0 gives every new particle the same speed.
void LuaGlue_SetParticleSpeed(unsigned int id, float speed, float variance) {
    QNPARTICLESYSTEM::SetParticleSpeed(id, speed, variance);
}
// Pushes sideways to the line from emitter to particle, so it bends the paths, where the radial
// acceleration pushes along that line.
void LuaGlue_SetParticleTangentialAccel(unsigned int id, float value, float variance) {
    QNPARTICLESYSTEM::SetParticleTangentialAccel(id, value, variance);
}
// A value of -50 with variance 10 pulls particles inwards at 40 to 60 points per second squared.
void LuaGlue_SetParticleRadialAccel(unsigned int id, float value, float variance) {
    QNPARTICLESYSTEM::SetParticleRadialAccel(id, value, variance);
}
// Takes the state as an argument, so one function switches both ways, unlike the pairs for
// blending and mode.
void LuaGlue_SetParticleRotationIsDir(unsigned int id, bool on) {
    QNPARTICLESYSTEM::SetParticleRotationIsDir(id, on);
}
// The radius passes unconverted, so it does not follow the conversion applied to the emitter's
// position. Radius 100 with variance 10 starts particles 90 to 110 points away.
void LuaGlue_SetParticleStartRadius(unsigned int id, float value, float variance) {
    QNPARTICLESYSTEM::SetParticleStartRadius(id, value, variance);
}
// Together with the start radius this decides which way particles spiral: start 100 and end 0
// draws them into the emitter, the reverse sends them outwards.
void LuaGlue_SetParticleEndRadius(unsigned int id, float value, float variance) {
    QNPARTICLESYSTEM::SetParticleEndRadius(id, value, variance);
}
// The arc a particle covers is this speed times its life: 90 degrees per second over 2 seconds is
// half a circle.
void LuaGlue_SetParticleRotatePerSecond(unsigned int id, float value, float variance) {
    QNPARTICLESYSTEM::SetParticleRotatePerSecond(id, value, variance);
}
// Shares one emitter switch with LuaGlue_SetParticleBlendNormal, so the later of the two calls
// wins.
void LuaGlue_SetParticleBlendAdditive(unsigned int id) {
    QNPARTICLESYSTEM::SetParticleBlendAdditive(id);
}
// Clears the additive switch and touches neither colours nor texture.
void LuaGlue_SetParticleBlendNormal(unsigned int id) {
    QNPARTICLESYSTEM::SetParticleBlendNormal(id);
}
// Changes the mode alone. Speed, gravity and accelerations come from their own setters, and the
// radius settings belong to the other mode.
void LuaGlue_SetParticleModeGravity(unsigned int id) {
    QNPARTICLESYSTEM::SetParticleModeGravity(id);
}
// When switching an effect made for gravity mode, set the two radii and the turning speed as well,
// as this call supplies none of them.
void LuaGlue_SetParticleModeRadius(unsigned int id) {
    QNPARTICLESYSTEM::SetParticleModeRadius(id);
}
// Changes the emitter but not the time the manager noted at play. An effect played with 2 seconds
// and then set to 5 emits for 5, yet its ID is gone after 2, so further changes have to come
// before that. One played as endless keeps its ID until it is stopped.
void LuaGlue_SetParticleDuration(unsigned int id, float seconds) {
    QNPARTICLESYSTEM::SetParticleDuration(id, seconds);
}
// Rate and particle limit work together: 100 per second with a life of 2 seconds needs room for
// about 200 particles at once, see LuaGlue_SetParticleMaxParticles.
void LuaGlue_SetParticleEmissionRate(unsigned int id, float perSecond) {
    QNPARTICLESYSTEM::SetParticleEmissionRate(id, perSecond);
}
// The signed count passes through this layer and the manager unchanged; the clamping named in the
// script text below is not done in either.
void LuaGlue_SetParticleMaxParticles(unsigned int id, int count) {
    QNPARTICLESYSTEM::SetParticleMaxParticles(id, count);
}
// The first pair is the centre of the birth area and the second its spread: x 10 with varX 5 gives
// births from 5 to 15 beside the emitter.
void LuaGlue_SetParticleSourcePosition(unsigned int id, float x, float y, float varX, float varY) {
    QNPARTICLESYSTEM::SetParticleSourcePosition(id, x, y, varX, varY);
}
// Life also decides how long a timed effect lingers after it stops emitting: with 1 second and
// variance 0.5, the last particles may stay for up to 1.5 seconds.
void LuaGlue_SetParticleLife(unsigned int id, float seconds, float variance) {
    QNPARTICLESYSTEM::SetParticleLife(id, seconds, variance);
}
// Counts counter-clockwise, while LuaGlue_SetParticleRotation and the spin functions count
// clockwise, so the same number turns the other way. An angle of 90 with variance 10 gives a fan
// from 80 to 100 degrees.
void LuaGlue_SetParticleAngle(unsigned int id, float degrees, float variance) {
    QNPARTICLESYSTEM::SetParticleAngle(id, degrees, variance);
}
// Start and end size are separate settings, so raising this one alone also changes how much
// particles grow or shrink during their life.
void LuaGlue_SetParticleStartSize(unsigned int id, float size, float variance) {
    QNPARTICLESYSTEM::SetParticleStartSize(id, size, variance);
}
// For a constant size, pass the same size here as for the start, with variance 0 in both calls.
void LuaGlue_SetParticleEndSize(unsigned int id, float size, float variance) {
    QNPARTICLESYSTEM::SetParticleEndSize(id, size, variance);
}
// The six components go on as integers and the manager divides them by 255, so 255 becomes 1.
// Alpha has its own function, and the two can be called in either order.
void LuaGlue_SetParticleStartColor(unsigned int id, unsigned int r, unsigned int g, unsigned int b,
                                   unsigned int varR, unsigned int varG, unsigned int varB) {
    QNPARTICLESYSTEM::SetParticleStartColor(id, r, g, b, varR, varG, varB);
}
// Takes its arguments in the same order as the start colour: three components, then their three
// variances. To hold one colour for a whole life, both functions need the same values.
void LuaGlue_SetParticleEndColor(unsigned int id, unsigned int r, unsigned int g, unsigned int b,
                                 unsigned int varR, unsigned int varG, unsigned int varB) {
    QNPARTICLESYSTEM::SetParticleEndColor(id, r, g, b, varR, varG, varB);
}
// Uses the same 0 to 255 scale as the colours, so 128 becomes about 0.5 in the manager.
void LuaGlue_SetParticleStartAlpha(unsigned int id, unsigned int alpha, unsigned int variance) {
    QNPARTICLESYSTEM::SetParticleStartAlpha(id, alpha, variance);
}
// An end alpha of 0 with variance 0 lets particles fade out instead of disappearing at once.
void LuaGlue_SetParticleEndAlpha(unsigned int id, unsigned int alpha, unsigned int variance) {
    QNPARTICLESYSTEM::SetParticleEndAlpha(id, alpha, variance);
}
// Turns each particle about its own centre, whereas LuaGlue_SetParticleRotation turns the effect
// as a whole.
void LuaGlue_SetParticleStartSpin(unsigned int id, float degrees, float variance) {
    QNPARTICLESYSTEM::SetParticleStartSpin(id, degrees, variance);
}
// The turn during a life is the difference between end and start: 0 and 360 give one full turn,
// equal values none.
void LuaGlue_SetParticleEndSpin(unsigned int id, float degrees, float variance) {
    QNPARTICLESYSTEM::SetParticleEndSpin(id, degrees, variance);
}
// The pointer goes on as it is, without LuaGlue_Text, because the manager itself replaces a null
// name by an empty one.
void LuaGlue_SetParticleTexture(unsigned int id, const char* textureName) {
    QNPARTICLESYSTEM::SetParticleTexture(id, textureName);
}

// Lists the wrappers above with their script names, parameter names and help text. A wrapper gets
// into the returned run through its entry here, so adding one or changing its parameters means
// editing both places. The parameter text follows the order of the C++ arguments.
LuaGlueRun LuaGlue_RunParticles() {
    // Static, so the table is built on the first call and stays in place after the function
    // returns.
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_PlayParticle", LuaGlue_PlayParticle, "x, y, fileName, z",
                "Plays the particle description file (an XML property list; keys and defaults in "
                "docs/particles.md) at (x, y) in design points in the object layer, at drawing order z, and "
                "returns its particle ID (from 1); 0 if the file cannot be read or parsed. An effect with a "
                "duration removes itself when its last particle has died."),
        QN_GLUE("qn_PlayParticleOnGUI", LuaGlue_PlayParticleOnGUI, "x, y, fileName, guiId",
                "Plays the particle description file on the GUI window, at (x, y) in points from the "
                "window's lower-left corner, and returns its particle ID; 0 if the window does not exist or "
                "the file cannot be loaded. The particles go when the window goes."),
        QN_GLUE("qn_StopParticle", LuaGlue_StopParticle, "id",
                "Stops the effect and removes it with its particles at once. A stale ID does nothing."),
        QN_GLUE("qn_StopAllParticle", LuaGlue_StopAllParticle, "",
                "Stops and removes every particle effect; the next effect gets ID 1 again, so forget the old "
                "IDs."),
        QN_GLUE("qn_SetParticlePosition", LuaGlue_SetParticlePosition, "id, x, y",
                "Moves the emitter to (x, y) in design points (points in the window for an effect on a GUI "
                "window). A stale ID does nothing."),
        QN_GLUE("qn_SetParticlePositionX", LuaGlue_SetParticlePositionX, "id, x",
                "Sets the emitter's x in design points. A stale ID does nothing."),
        QN_GLUE("qn_SetParticlePositionY", LuaGlue_SetParticlePositionY, "id, y",
                "Sets the emitter's y in design points. A stale ID does nothing."),
        QN_GLUE("qn_SetParticleScale", LuaGlue_SetParticleScale, "id, scale",
                "Scales the whole effect on both axes (1: as in the file). A stale ID does nothing."),
        QN_GLUE("qn_SetParticleScaleX", LuaGlue_SetParticleScaleX, "id, scale",
                "Scales the whole effect horizontally. A stale ID does nothing."),
        QN_GLUE("qn_SetParticleScaleY", LuaGlue_SetParticleScaleY, "id, scale",
                "Scales the whole effect vertically. A stale ID does nothing."),
        QN_GLUE("qn_SetParticleRotation", LuaGlue_SetParticleRotation, "id, degrees",
                "Turns the whole effect clockwise by the degrees. A stale ID does nothing."),
        QN_GLUE(
            "qn_SetParticleZOrder", LuaGlue_SetParticleZOrder, "id, z",
            "Sets the effect's drawing order among its siblings (higher in front). A stale ID does nothing."),
        QN_GLUE("qn_ShowParticle", LuaGlue_ShowParticle, "id",
                "Shows an effect hidden by qn_HideParticle. A stale ID does nothing."),
        QN_GLUE("qn_HideParticle", LuaGlue_HideParticle, "id",
                "Hides the effect; it goes on emitting and ageing while hidden. A stale ID does nothing."),
        QN_GLUE("qn_SetParticleGravity", LuaGlue_SetParticleGravity, "id, x, y",
                "Sets the gravity of a gravity-mode emitter, in points per second squared (y up). A stale ID "
                "does nothing."),
        QN_GLUE("qn_SetParticleSpeed", LuaGlue_SetParticleSpeed, "id, speed, variance",
                "Sets the start speed of new particles in a gravity-mode emitter, in points per second, plus "
                "or minus the variance. A stale ID does nothing."),
        QN_GLUE("qn_SetParticleTangentialAccel", LuaGlue_SetParticleTangentialAccel, "id, accel, variance",
                "Sets the acceleration across the direction from the emitter (gravity mode), in points per "
                "second squared, plus or minus the variance. A stale ID does nothing."),
        QN_GLUE("qn_SetParticleRadialAccel", LuaGlue_SetParticleRadialAccel, "id, accel, variance",
                "Sets the acceleration away from the emitter (negative: towards it; gravity mode), in points "
                "per second squared, plus or minus the variance. A stale ID does nothing."),
        QN_GLUE("qn_SetParticleRotationIsDir", LuaGlue_SetParticleRotationIsDir, "id, on",
                "When on, each particle of a gravity-mode emitter keeps facing its direction of travel "
                "(its spin is then ignored). A stale ID does nothing."),
        QN_GLUE("qn_SetParticleStartRadius", LuaGlue_SetParticleStartRadius, "id, radius, variance",
                "Sets the distance from the emitter at which particles of a radius-mode emitter start, in "
                "points, plus or minus the variance. A stale ID does nothing."),
        QN_GLUE("qn_SetParticleEndRadius", LuaGlue_SetParticleEndRadius, "id, radius, variance",
                "Sets the distance from the emitter at which particles of a radius-mode emitter end their "
                "life, in points, plus or minus the variance. A stale ID does nothing."),
        QN_GLUE("qn_SetParticleRotatePerSecond", LuaGlue_SetParticleRotatePerSecond, "id, degrees, variance",
                "Sets how fast particles of a radius-mode emitter circle the emitter, in degrees per second "
                "(positive counter-clockwise), plus or minus the variance. A stale ID does nothing."),
        QN_GLUE("qn_SetParticleBlendAdditive", LuaGlue_SetParticleBlendAdditive, "id",
                "Draws the particles with additive blending (glows, fire). A stale ID does nothing."),
        QN_GLUE("qn_SetParticleBlendNormal", LuaGlue_SetParticleBlendNormal, "id",
                "Draws the particles with normal alpha blending. A stale ID does nothing."),
        QN_GLUE("qn_SetParticleModeGravity", LuaGlue_SetParticleModeGravity, "id",
                "Switches the emitter to gravity mode: particles fly out with a speed and fall with gravity. "
                "A stale ID does nothing."),
        QN_GLUE("qn_SetParticleModeRadius", LuaGlue_SetParticleModeRadius, "id",
                "Switches the emitter to radius mode: particles circle the emitter between a start and an "
                "end radius. A stale ID does nothing."),
        QN_GLUE("qn_SetParticleDuration", LuaGlue_SetParticleDuration, "id, seconds",
                "Sets how long the emitter goes on emitting, in seconds (-1: endless). The ID still stops "
                "naming the effect after the duration it had when played. A stale ID does nothing."),
        QN_GLUE("qn_SetParticleEmissionRate", LuaGlue_SetParticleEmissionRate, "id, perSecond",
                "Sets how many particles are born per second. A stale ID does nothing."),
        QN_GLUE("qn_SetParticleMaxParticles", LuaGlue_SetParticleMaxParticles, "id, count",
                "Sets how many particles may be alive at once (clamped to 0..1048576); lowering it drops the "
                "extra ones. A stale ID does nothing."),
        QN_GLUE("qn_SetParticleSourcePosition", LuaGlue_SetParticleSourcePosition, "id, x, y, varX, varY",
                "Sets where particles are born relative to the emitter's position, in points, plus or minus "
                "varX and varY. A stale ID does nothing."),
        QN_GLUE("qn_SetParticleLife", LuaGlue_SetParticleLife, "id, seconds, variance",
                "Sets how long each new particle lives, in seconds, plus or minus the variance. A stale ID "
                "does nothing."),
        QN_GLUE("qn_SetParticleAngle", LuaGlue_SetParticleAngle, "id, degrees, variance",
                "Sets the direction new particles are sent in, in degrees counter-clockwise from the right "
                "(90 is up), plus or minus the variance. A stale ID does nothing."),
        QN_GLUE("qn_SetParticleStartSize", LuaGlue_SetParticleStartSize, "id, size, variance",
                "Sets the size of particles at birth, in points, plus or minus the variance. A stale ID does "
                "nothing."),
        QN_GLUE("qn_SetParticleEndSize", LuaGlue_SetParticleEndSize, "id, size, variance",
                "Sets the size of particles at the end of their life, in points, plus or minus the variance. "
                "A stale ID does nothing."),
        QN_GLUE("qn_SetParticleStartColor", LuaGlue_SetParticleStartColor, "id, r, g, b, varR, varG, varB",
                "Sets the colour of particles at birth, components 0-255, each plus or minus its variance "
                "(0-255); the alpha is kept. A stale ID does nothing."),
        QN_GLUE("qn_SetParticleEndColor", LuaGlue_SetParticleEndColor, "id, r, g, b, varR, varG, varB",
                "Sets the colour of particles at the end of their life, components 0-255, each plus or minus "
                "its variance (0-255); the alpha is kept. A stale ID does nothing."),
        QN_GLUE("qn_SetParticleStartAlpha", LuaGlue_SetParticleStartAlpha, "id, alpha, variance",
                "Sets the opacity of particles at birth, 0 (invisible) to 255 (opaque), plus or minus the "
                "variance; the colour is kept. A stale ID does nothing."),
        QN_GLUE("qn_SetParticleEndAlpha", LuaGlue_SetParticleEndAlpha, "id, alpha, variance",
                "Sets the opacity of particles at the end of their life, 0 to 255, plus or minus the "
                "variance; the colour is kept. A stale ID does nothing."),
        QN_GLUE("qn_SetParticleStartSpin", LuaGlue_SetParticleStartSpin, "id, degrees, variance",
                "Sets each particle's own rotation at birth, in degrees clockwise, plus or minus the "
                "variance. A stale ID does nothing."),
        QN_GLUE("qn_SetParticleEndSpin", LuaGlue_SetParticleEndSpin, "id, degrees, variance",
                "Sets each particle's own rotation at the end of its life, in degrees clockwise, plus or "
                "minus the variance. A stale ID does nothing."),
        QN_GLUE("qn_SetParticleTexture", LuaGlue_SetParticleTexture, "id, fileName",
                "Draws the particles with the image file instead; an image that cannot be loaded leaves the "
                "old one. A stale ID does nothing."),
    };
    return entries;
}
