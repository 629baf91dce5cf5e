-- Particles: a camp fire on the left, a swirl on the right, and a burst of
-- sparks wherever the finger taps. Dragging moves the swirl; the sparks it
-- already gave off stay where they were born and finish their spiral there.
--
-- fire.plist is a gravity-mode emitter with additive blending, swirl.plist a
-- radius-mode one carrying its own image; burst.plist lasts 0.3 seconds and
-- takes itself away once its last spark has died.

local fire, swirl
local dragging = false

function InitEngine()
    qn_StopAllParticle()
    fire = qn_PlayParticle(330, 150, "fire.plist", 1)
    swirl = qn_PlayParticle(820, 340, "swirl.plist", 0)
    print("Tap for sparks; drag the swirl.")
end

function UpdateEngine(ms)
end

function OnTouchBegan(x, y)
    local dx, dy = x - swirlX(), y - swirlY()
    if dx * dx + dy * dy < 200 * 200 then
        dragging = true
    else
        qn_PlayParticle(x, y, "burst.plist", 2)
    end
end

function OnTouchMoved(x, y)
    if dragging then
        swirlAt = {x, y}
        qn_SetParticlePosition(swirl, x, y)
    end
end

function OnTouchEnded(x, y)
    dragging = false
end

function swirlX() return swirlAt and swirlAt[1] or 820 end
function swirlY() return swirlAt and swirlAt[2] or 340 end
