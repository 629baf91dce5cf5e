-- The input file's frame deltas, editing keys and reloads. Frames 2 and 3
-- run with the deltas the file gives (40 ms and 0.5 ms), the others with the
-- default. The edit box is tapped and typed into, and frame 10 shows what
-- the keys did: backspace took the last letter and enter ended the typing
-- (no caret), so the text typed after it and the backspace after that reach
-- no box. A reload runs this file again: the top level counts its runs, the
-- frame count lives on in its global.

runs = (runs or 0) + 1
print("main.lua run", runs)

function InitEngine()
    box = qn_AddGUI(6, 0, "box")
    qn_SetGUIPosition(box, 100, 440)
    qn_SetGUISize(box, 420, 60)
    qn_SetGUIFont(box, "", 32)
end

frame = frame or 0
function UpdateEngine(ms)
    frame = frame + 1
    print("frame", frame, ms)
end
