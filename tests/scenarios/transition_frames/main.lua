-- A one-second cross-fade at 16 ms frames. While it runs both scenes' hooks
-- drive the engine, so UpdateEngine runs twice a frame, and no touch reaches
-- the script (a tap comes every frame); once it is over, one update a frame
-- and the taps are heard again.
function InitEngine() end

function UpdateEngine(ms)
    print("update", ms)
end

taps = 0
function OnTouchBegan(x, y)
    taps = taps + 1
    print("tap", taps)
    if taps == 3 then qn_ReplaceScene(1.0, 2) end
end

function OnTouchEnded(x, y) end
