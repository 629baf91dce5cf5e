-- Image numbers: the widths, centres and heights of the digits 20 x 30
-- (one 7 is 20 x 32) laid out left, centred and right of a marker at
-- x = 100 in each window, scaled, spaced, and what windows without an image
-- number answer.
local function numbered(name, y)
    local id = qn_AddGUI(0, 0, name)
    qn_SetGUIPosition(id, 40, y)
    qn_SetGUISize(id, 400, 70)
    for v = 0, 9 do qn_RegisterImageNumber(id, v, "digit" .. v .. ".png") end
    qn_SetImageNumberPosition(id, 100, 35)
    -- A marker two units wide at x = 100 of the window.
    local mark = qn_AddGUI(0, 0, name .. " mark")
    qn_SetGUIPosition(mark, 139, y)
    qn_SetGUISize(mark, 2, 70)
    return id
end

local function report(name, id)
    print(name, qn_GetImageNumberWidth(id), qn_GetImageNumberHeight(id))
end

function InitEngine()
    local left = numbered("left", 550)
    qn_SetImageNumberSpace(left, 2)
    qn_SetImageNumberHorizonAlign(left, 0)
    qn_SetImageNumber(left, 105)
    report("left 105", left)

    local centred = numbered("centred", 470)
    qn_SetImageNumberSpace(centred, 2)
    qn_SetImageNumberScale(centred, 2)
    qn_SetImageNumber(centred, 105)
    report("centred 105 x2", centred)

    local right = numbered("right", 390)
    qn_SetImageNumberSpace(right, 2)
    qn_SetImageNumberHorizonAlign(right, 2)
    qn_SetImageNumber(right, 105)
    report("right 105", right)

    local tall = numbered("tall", 310)
    qn_RegisterImageNumber(tall, 7, "digit7_tall.png")
    qn_SetImageNumberScaleX(tall, 1)
    qn_SetImageNumberScaleY(tall, 1.5)
    qn_SetImageNumber(tall, 707)
    report("tall 707 y1.5", tall)

    local zero = numbered("zero", 230)
    qn_SetImageNumber(zero, 0)
    report("zero", zero)

    -- Spacing changed after SetNumber moves the digits apart at the next
    -- update but keeps the measured width (and so the centring).
    spread = numbered("spread", 150)
    qn_SetImageNumber(spread, 2026)
    qn_SetImageNumberSpace(spread, 12)
    report("spread before", spread)

    -- Textures registered after SetNumber wait for the next one; a digit
    -- without a texture is left out.
    late = qn_AddGUI(0, 0, "late")
    qn_SetGUIPosition(late, 40, 70)
    qn_SetGUISize(late, 400, 70)
    qn_RegisterImageNumber(late, 1, "digit1.png")
    qn_SetImageNumberPosition(late, 20, 35)
    qn_SetImageNumberHorizonAlign(late, 0)
    -- The two zeros are asked for by their empty name, and logged as
    -- images that cannot be loaded.
    qn_Log("late: 1010 without a zero", 0)
    qn_SetImageNumber(late, 1010)
    qn_Log("late: measured", 0)
    report("late 1010 ones only", late)
    qn_RegisterImageNumber(late, 0, "digit0.png")
    qn_RegisterImageNumber(late, 10, "digit5.png")
    report("late registered", late)
    qn_SetImageNumber(late, 1010)
    report("late again", late)

    local plain = qn_AddGUI(0, 0, "plain")
    qn_SetGUIPosition(plain, 600, 500)
    qn_SetImageNumber(plain, 5)
    report("plain", plain)
    report("no such window", 999)
    qn_SetImageNumber(999, 5)
end

function UpdateEngine(ms)
    report("spread after", spread)
end
