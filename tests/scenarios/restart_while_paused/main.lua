-- A restart from the paused state: main.lua and InitEngine run again at the
-- start of the next frame, but the director stays paused, so no update runs
-- until the script resumes the engine.
print("main.lua runs")
function InitEngine() print("InitEngine") end
function UpdateEngine(ms)
    print("UpdateEngine", ms)
    if not asked then
        asked = true
        qn_PauseEngine()
        qn_RestartEngine()
    end
end
function OnTouchBegan(x, y)
    print("touch: resume")
    asked = true  -- the new state must not pause again
    qn_ResumeEngine()
end
