-- In the background no frame updates; events of those ticks still arrive.
-- The script hears of it only through the host's OnPause and OnResume.
frame = 0
function InitEngine() qn_AddTimer(0, true) end
function UpdateEngine(ms)
    frame = frame + 1
    print("update", frame)
end
function OnTimer(id) print("timer") end
function OnTouchBegan(x, y) print("touch in the background", x, y) end
function OnPause() print("OnPause") end
function OnResume() print("OnResume") end
