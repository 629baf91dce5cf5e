-- The colour and alpha setters change only their own channels: one still,
-- untextured square particle per emitter, born red.
--   1: alpha set to 128 (red kept): dark red over black
--   2: colour set to blue (alpha 1 kept): blue
--   3: born half transparent, colour set to green (alpha kept): dark green
--   4: a red square blended additively over a blue one: magenta where they
--      overlap, the red and blue parts left as they are
function InitEngine()
    local a = qn_PlayParticle(170, 320, "red.plist", 0)
    qn_SetParticleStartAlpha(a, 128, 0)
    qn_SetParticleEndAlpha(a, 128, 0)

    local b = qn_PlayParticle(370, 320, "red.plist", 0)
    qn_SetParticleStartColor(b, 0, 0, 255, 0, 0, 0)
    qn_SetParticleEndColor(b, 0, 0, 255, 0, 0, 0)

    local c = qn_PlayParticle(570, 320, "half.plist", 0)
    qn_SetParticleStartColor(c, 0, 255, 0, 0, 0, 0)
    qn_SetParticleEndColor(c, 0, 255, 0, 0, 0, 0)

    local under = qn_PlayParticle(830, 320, "big.plist", 0)
    qn_SetParticleStartColor(under, 0, 0, 255, 0, 0, 0)
    qn_SetParticleEndColor(under, 0, 0, 255, 0, 0, 0)
    local over = qn_PlayParticle(890, 360, "red.plist", 1)
    qn_SetParticleBlendAdditive(over)
end

function UpdateEngine(ms)
end
