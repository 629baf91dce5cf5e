-- Progress bars and radial progress. Left: bars drawn with the outline
-- layers, growing from each side, with values below zero and above the
-- maximum, a maximum lowered under the value (the bar runs past its frame)
-- and a red bar. Middle: a 200 x 40 texture cut to the value from each
-- side. Right: a radial countdown of two seconds from 100 per cent, paused
-- for half a second, set to 80 per cent and run out; and one held at 62.5.
local function bar(name, x, y, w, h, kind, value)
    local id = qn_AddGUI(4, 0, name)
    qn_SetGUIPosition(id, x, y)
    qn_SetGUISize(id, w, h)
    qn_SetProgressbarType(id, kind)
    if value then qn_SetProgressbarCurValue(id, value) end
    return id
end

local frame = 0

local function remaining(what)
    print(frame, what, string.format("%.2f", qn_GetRemainPercentageProgressToRadial(countdown)))
end

function InitEngine()
    -- A blue-grey backdrop, so the bars' black frames show.
    local backdrop = qn_AddGUI(0, 0, "backdrop")
    qn_SetGUIPosition(backdrop, 0, 0)
    qn_SetGUISize(backdrop, 1136, 640)
    qn_SetGUIColor(backdrop, 60, 80, 110, 255)

    bar("full", 40, 580, 200, 24, 0)
    bar("left half", 40, 540, 200, 24, 0, 50)
    bar("right quarter", 40, 500, 200, 24, 1, 25)
    bar("below zero", 40, 460, 200, 24, 0, -5)
    bar("above max", 40, 420, 200, 24, 0, 150)
    local over = bar("max under value", 40, 380, 100, 24, 0)
    qn_SetProgressbarMaxValue(over, 50)
    qn_SetProgressbarMaxValue(over, 0)  -- ignored
    local red = bar("red", 40, 340, 200, 24, 0, 70)
    qn_SetGUIColor(red, 255, 0, 0, 255)
    bar("bottom half", 40, 160, 24, 160, 2, 50)
    bar("top half", 80, 160, 24, 160, 3, 50)
    bar("unknown type", 120, 160, 24, 160, 7, 50)

    for kind = 0, 3 do
        local id = bar("textured " .. kind, 330, 560 - kind * 70, 220, 50, kind)
        qn_SetGUITexture(id, "bar.png")
        qn_SetProgressbarCurValue(id, 60)
    end
    local down = bar("textured bottom", 330, 120, 220, 50, 2)
    qn_SetGUITexture(down, "bar.png")
    qn_SetProgressbarCurValue(down, 0)

    countdown = qn_AddGUI(1004, 0, "countdown")
    qn_SetGUIPosition(countdown, 700, 440)
    qn_SetGUISize(countdown, 120, 120)
    qn_HideDefaultOutline(countdown)
    remaining("before a play")
    qn_PlayProgressToRadial(countdown, 2, 100, "cooldown.png")
    remaining("just played")

    local held = qn_AddGUI(1004, 0, "held")
    qn_SetGUIPosition(held, 880, 440)
    qn_SetGUISize(held, 120, 120)
    qn_PlayProgressToRadial(held, 1000, 100, "cooldown.png")
    qn_PauseProgressToRadial(held)
    qn_SetProgressToRadialPercentage(held, 62.5)
    print("held", string.format("%.2f", qn_GetRemainPercentageProgressToRadial(held)))

    -- Functions of one kind on another kind, and on no window, do nothing.
    local plain = qn_AddGUI(0, 0, "plain")
    qn_SetGUIPosition(plain, 700, 200)
    qn_PlayProgressToRadial(plain, 1, 100, "cooldown.png")
    qn_SetProgressbarCurValue(countdown, 10)
    qn_SetProgressbarType(plain, 1)
    print("plain", qn_GetRemainPercentageProgressToRadial(plain))
    print("bar", qn_GetRemainPercentageProgressToRadial(over))
    print("none", qn_GetRemainPercentageProgressToRadial(999))
end

function UpdateEngine(ms)
    frame = frame + 1
    if frame % 15 == 0 then remaining("running") end
    if frame == 60 then
        qn_PauseProgressToRadial(countdown)
        remaining("paused")
    elseif frame == 90 then
        qn_ResumeProgressToRadial(countdown)
        qn_PlayProgressToRadial(countdown, 1, 100, "no_such.png")  -- changes nothing
    elseif frame == 105 then
        qn_SetProgressToRadialPercentage(countdown, 80)
        remaining("set to 80")
    elseif frame == 155 then
        qn_StopProgressToRadial(countdown)
        remaining("stopped")
    end
end
