-- The demo: catch the spinning arrow. Tap it as often as you can in ten
-- seconds; it jumps somewhere else at every catch. Every tap leaves a dot
-- that fades away, green for a catch and red for a miss, and the row at the
-- top counts the catches. When time is up the score is told to the host and
-- a new round starts from a fresh engine.
--
-- main.lua runs before the qn_* functions exist: define things here and
-- start using the API in InitEngine.

ROUND_MS = 10000
DOT_MS = 700
CATCH_RADIUS = 48

local function placeTarget()
    targetX = qn_GetRandomNumber(120, 1016)
    targetY = qn_GetRandomNumber(120, 480)
    qn_SetRenderImagePosition(target, targetX, targetY)
    print(string.format("the arrow is at (%d, %d)", targetX, targetY))
end

function InitEngine()
    -- Render images outlive an engine restart: clear the last round's.
    qn_RemoveAllRenderImage()
    taps, catches, angle, clock = 0, 0, 0, 0
    dots, medals = {}, {}
    secondsLeft = ROUND_MS / 1000
    startedAt = qn_GetCurrentTime()
    secondTimer = qn_AddTimer(1000, true)
    roundTimer = qn_AddTimer(ROUND_MS, false)

    target = qn_AddRenderImage("arrow.png")
    qn_SetRenderImageZOrder(target, 1)
    placeTarget()
    qn_Log("demo: new round, screen " .. qn_GetScreenWidth() .. "x" .. qn_GetScreenHeight(), 0)
    print("Catch the arrow! You have " .. secondsLeft .. " seconds.")
end

function UpdateEngine(ms)
    clock = clock + ms
    angle = (angle + ms * 0.2) % 360
    qn_SetRenderImageRotation(target, angle)
    qn_SetRenderImageScale(target, 1 + 0.15 * math.sin(clock / 150))
    for i = #dots, 1, -1 do
        local d = dots[i]
        d.left = d.left - ms
        if d.left <= 0 then
            qn_RemoveRenderImage(d.id)
            table.remove(dots, i)
        else
            local t = d.left / DOT_MS
            qn_SetRenderImageOpacity(d.id, math.floor(255 * t))
            qn_SetRenderImageScale(d.id, 1 + 2 * (1 - t))
        end
    end
end

function OnTouchBegan(x, y)
    taps = taps + 1
    local caught = (x - targetX) ^ 2 + (y - targetY) ^ 2 <= CATCH_RADIUS ^ 2
    local dot = qn_AddRenderImage("dot.png")
    qn_SetRenderImagePosition(dot, x, y)
    qn_SetRenderImageZOrder(dot, 2)
    if caught then
        catches = catches + 1
        qn_SetRenderImageColor(dot, 80, 230, 90)
        local medal = qn_AddRenderImage("dot.png")
        qn_SetRenderImagePosition(medal, 20 + 22 * #medals, 620)
        qn_SetRenderImageColor(medal, 255, 210, 60)
        medals[#medals + 1] = medal
        placeTarget()
    else
        qn_SetRenderImageColor(dot, 230, 70, 60)
    end
    dots[#dots + 1] = {id = dot, left = DOT_MS}
    print(string.format("tap %d at (%.0f, %.0f): %s", taps, x, y, caught and "caught!" or "missed"))
end

function OnTouchMoved(x, y) end
function OnTouchEnded(x, y) end

function OnTimer(id)
    if id == secondTimer then
        secondsLeft = secondsLeft - 1
        print(secondsLeft .. " s left, " .. catches .. " caught in " .. taps .. " taps")
    elseif id == roundTimer then
        local elapsed = qn_GetCurrentTime() - startedAt
        print(string.format("Time! %d caught in %d taps, %.1f s", catches, taps, elapsed / 1000))
        qn_JniCall(1, "score:" .. catches)
        qn_RemoveTimer(secondTimer)
        qn_RestartEngine()
    end
end

-- Messages from the host activity.
function FromNative(text) print("host says: " .. text) end
function OnBackButtonEvent() print("back pressed: bye") qn_PopScene() end
function OnPause() qn_PauseEngine() end
function OnResume() qn_ResumeEngine() end
function OnCompletedUnityAds() end
