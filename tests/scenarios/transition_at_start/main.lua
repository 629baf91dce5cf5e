-- A cross-fade asked for in InitEngine, before the first frame: the first
-- scene never shows, and for the 0.1 s of the fade (six frames at the
-- default frame time) the new scene comes in from black, one UpdateEngine a
-- frame, with no tap heard until it is over. Frame 3 shows the day at half
-- strength.
frame = 0

function InitEngine()
    qn_AddRenderImage("day.png")  -- into the first scene, never shown
    qn_ReplaceScene(0.1, 2)
    local day = qn_AddRenderImage("day.png")
    qn_SetRenderImagePosition(day, 568, 320)
end

function UpdateEngine(ms)
    frame = frame + 1
    print("update", frame)
end

function OnTouchBegan(x, y)
    print("tap in frame", frame + 1)
end

function OnTouchEnded(x, y) end
