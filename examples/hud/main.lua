-- A game's heads-up display: a round portrait cut from a square picture, a
-- health bar that drains and is topped up, an experience bar, a score drawn
-- with digit images at the top right, and a skill with a radial cooldown.
-- Tap the skill (the orange disc) to use it: it scores 250 and heals, then
-- cools down for three seconds, when taps do nothing.

local PLAIN, PROGRESSBAR, CLIPPING, RADIAL = 0, 4, 7, 1004
local COOLDOWN_SECONDS = 3

local function window(kind, name, x, y, w, h)
    local id = qn_AddGUI(kind, 0, name)
    qn_SetGUIPosition(id, x, y)
    qn_SetGUISize(id, w, h)
    return id
end

local function label(name, x, y, w, words, align)
    local id = window(PLAIN, name, x, y, w, 30)
    qn_HideDefaultOutline(id)
    qn_SetGUIFont(id, "", 22)
    qn_SetGUIText(id, words)
    qn_SetGUITextColor(id, 230, 230, 240)
    qn_SetGUITextHorizonAlign(id, align or 0)
    return id
end

function InitEngine()
    local backdrop = window(PLAIN, "backdrop", 0, 0, 1136, 640)
    qn_SetGUIColor(backdrop, 28, 34, 52, 255)

    -- The portrait: a 160 x 160 picture seen through a round mask, on a
    -- light ring.
    local ring = window(PLAIN, "ring", 26, 446, 168, 168)
    qn_SetGUIColor(ring, 200, 200, 215, 255)
    local portrait = window(CLIPPING, "portrait", 30, 450, 160, 160)
    qn_HideDefaultOutline(portrait)
    qn_SetClippingTextureMask(portrait, "portrait.png", "round_mask.png")
    label("name", 210, 580, 300, "Captain Mira")

    -- Health: a textured bar that shows the part the value covers.
    health = window(PROGRESSBAR, "health", 210, 530, 300, 28)
    qn_SetGUITexture(health, "health.png")
    qn_SetProgressbarMaxValue(health, 1000)
    hp = 1000
    qn_SetProgressbarCurValue(health, hp)

    -- Experience: the plain bar, a grey fill in a black frame, tinted.
    xp = window(PROGRESSBAR, "xp", 210, 500, 300, 14)
    qn_SetGUIColor(xp, 120, 90, 230, 255)
    experience = 30
    qn_SetProgressbarCurValue(xp, experience)

    -- The score, ending at the right edge of its window.
    label("score caption", 820, 600, 290, "SCORE", 2)
    scoreBox = window(PLAIN, "score", 700, 540, 410, 56)
    for v = 0, 9 do qn_RegisterImageNumber(scoreBox, v, "digit" .. v .. ".png") end
    qn_SetImageNumberHorizonAlign(scoreBox, 2)
    qn_SetImageNumberPosition(scoreBox, 410, 28)
    qn_SetImageNumberSpace(scoreBox, 3)
    score = 0
    qn_SetImageNumber(scoreBox, score)

    -- The skill: a dark ring with the cooldown's disc on it.
    local base = window(PLAIN, "skill ring", 960, 40, 120, 120)
    qn_HideDefaultOutline(base)
    qn_SetGUITexture(base, "skill_ring.png")
    skill = window(RADIAL, "skill", 965, 45, 110, 110)
    qn_HideDefaultOutline(skill)
    ready()
    label("skill caption", 930, 165, 180, "tap to strike", 1)
end

-- The full disc, held: a countdown paused before it starts, set to 100.
function ready()
    coolingDown = false
    qn_PlayProgressToRadial(skill, 1, 100, "skill.png")
    qn_PauseProgressToRadial(skill)
    qn_SetProgressToRadialPercentage(skill, 100)
end

function OnTouchEndedGUI(id)
    if id ~= skill or coolingDown then return end
    coolingDown = true
    -- The disc runs out counter-clockwise over the cooldown.
    qn_PlayProgressToRadial(skill, COOLDOWN_SECONDS, 100, "skill.png")
    score = score + 250
    qn_SetImageNumber(scoreBox, score)
    hp = math.min(1000, hp + 300)
    qn_SetProgressbarCurValue(health, hp)
    experience = (experience + 20) % 100
    qn_SetProgressbarCurValue(xp, experience)
    qn_Log("skill used, score " .. score, 0)
end

function UpdateEngine(ms)
    hp = math.max(0, hp - ms * 0.2)
    qn_SetProgressbarCurValue(health, hp)
    -- A finished countdown stands at 0: show the full disc again.
    if coolingDown and qn_GetRemainPercentageProgressToRadial(skill) <= 0 then ready() end
end

-- Touches reach the script before the GUI; this screen needs only the GUI's.
function OnTouchBegan(x, y) end
function OnTouchMoved(x, y) end
function OnTouchEnded(x, y) end
function OnTouchBeganGUI(id) end
function OnTouchMovedGUI(id) end
