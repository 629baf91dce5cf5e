-- Every point of a batch reaches the script, in batch order; points outside
-- the design area are passed on as they are.
function InitEngine() end
function UpdateEngine(ms) end
function OnTouchBegan(x, y) print("began", x, y) end
function OnTouchMoved(x, y) print("moved", x, y) end
function OnTouchEnded(x, y) print("ended", x, y) end
