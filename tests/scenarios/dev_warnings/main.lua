-- One of each mistake --dev warns of, most of them made every frame: each
-- call site is warned of once. Without --dev the game plays exactly the same,
-- without a word more (off/ holds that run's expectations).
function InitEngine()
    qn_RegisterLuaUserFile("helpers.lua")
    qn_RegisterLuaUserFile("levels.lua")          -- no such file
    ship = qn_AddRenderImage("ship.png")          -- no such image: 0
    hero = qn_AddActor()
    qn_RemoveActor(hero)
    tick = qn_AddTimer(500)                       -- the loop flag left out
    panel = qn_AddGUI(42, 0, "panel")             -- no widget type 42
    qn_ReplaceScene(0.5, 30)                      -- no transition 30
    print("made", ship, hero, tick, panel)
end

frames = 0
function UpdateEngine(ms)
    frames = frames + 1
    for i = 1, 3 do
        qn_SetActorPosition(hero, 10 * i, 20)     -- the removed actor
    end
    qn_SetRenderImagePosition(ship, 100, 100)     -- ID 0
    qn_SetGUIPosition(panel, "left", 10)          -- a word for a number
    qn_SetGUITextHorizonAlign(panel, 5)
    helperMistake()
    print("frame", frames, qn_GetActorPositionX(hero))
    if frames == 2 then
        local nothing = nil
        print(nothing.field)                      -- a script error, as ever
    end
end
