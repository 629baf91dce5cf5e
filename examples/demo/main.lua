-- The demo: a tap game against the clock. Tap as often as you can in ten
-- seconds; each second a timer reports the taps so far, and when time is up
-- the score is told to the host and a new round starts from a fresh engine.
--
-- main.lua runs before the qn_* functions exist: define things here and
-- start using the API in InitEngine.

ROUND_MS = 10000

function InitEngine()
    taps = 0
    secondsLeft = ROUND_MS / 1000
    startedAt = qn_GetCurrentTime()
    secondTimer = qn_AddTimer(1000, true)
    roundTimer = qn_AddTimer(ROUND_MS, false)
    qn_Log("demo: new round, screen " .. qn_GetScreenWidth() .. "x" .. qn_GetScreenHeight(), 0)
    print("Tap anywhere! You have " .. secondsLeft .. " seconds.")
end

function UpdateEngine(ms)
end

function OnTouchBegan(x, y)
    taps = taps + 1
    print(string.format("tap %d at (%.0f, %.0f)", taps, x, y))
end

function OnTouchMoved(x, y) end
function OnTouchEnded(x, y) end

function OnTimer(id)
    if id == secondTimer then
        secondsLeft = secondsLeft - 1
        print(secondsLeft .. " s left, " .. taps .. " taps")
    elseif id == roundTimer then
        local elapsed = qn_GetCurrentTime() - startedAt
        print(string.format("Time! %d taps in %.1f s", taps, elapsed / 1000))
        qn_JniCall(1, "score:" .. taps)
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
