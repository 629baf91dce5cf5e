-- A game paused as a 0.2 s transition starts: no update runs while paused,
-- the transition plays out anyway (touches are off during it), and the
-- first tap after it reaches the script and resumes the game. A tap comes
-- in every one of the 25 frames; the 13 frames of the transition hear none.
taps = 0
function InitEngine() end

function UpdateEngine(ms)
    print("update", ms)
end

function OnTouchBegan(x, y)
    taps = taps + 1
    print("tap", taps)
    if taps == 2 then
        qn_ReplaceScene(0.2, 13)
        qn_PauseEngine()
        print("paused")
    elseif taps == 3 then
        qn_ResumeEngine()
        print("resumed")
    end
end

function OnTouchEnded(x, y) end
