-- The fuzz game: every frame it calls qn_* functions picked at random with
-- hostile arguments, and now and then runs a sequence that hurts in a known
-- way: GUI trees built and torn down while their children are still used,
-- scenes replaced, pushed and popped in the middle of transitions, restarts,
-- actors with armatures, colliders, effects and particles removed in bulk.
-- Every callback the runtime raises removes what it is told about and calls
-- back into the API.
--
-- QN_FUZZ_SEED chooses the run (default 1); QN_FUZZ_SECONDS bounds the
-- processor time spent calling (default 20): after it the frames go on
-- quietly to the end the runner was given. A line "fuzz ..." is printed every
-- 100 frames; the runner's exit code and the sanitizers judge the run.

local SEED = tonumber(os.getenv("QN_FUZZ_SEED") or "") or 1
local BUDGET = tonumber(os.getenv("QN_FUZZ_SECONDS") or "") or 20

-- Survives qn_RestartEngine and qn_ReloadLuaFiles (main.lua runs again).
fz = fz or { frame = 0, calls = 0, depth = 0, restarts = 0, ids = { 0, 1, 2, 3 }, pushes = 0, timers = 0 }

-- Park-Miller: exact in doubles, the same sequence on every machine.
local state = (SEED * 48271 + fz.restarts * 7919) % 2147483647
if state <= 0 then state = state + 2147483646 end
local function rnd(n)
    state = (state * 16807) % 2147483647
    return state % n + 1
end
local function pick(t) return t[rnd(#t)] end

local names = {}
local files = { "box.png", "empty.png", "star.png", "blob", "spark", "endless.plist", "two_seconds.plist",
                "music440.wav", "sheet.csv", "strings.txt", "missing.png", "main.lua", "", "../outside.png" }
local long = string.rep("w", 20000)
local values = {
    function() return nil end, function() return true end, function() return false end,
    function() return 0 end, function() return -1 end, function() return 1 end, function() return 2 end,
    function() return 7 end, function() return 255 end, function() return 256 end, function() return 1004 end,
    function() return 2147483647 end, function() return -2147483648 end, function() return 4294967295 end,
    function() return 4294967296 end, function() return 2 ^ 53 end, function() return 1e300 end,
    function() return -1e300 end, function() return 0 / 0 end, function() return math.huge end,
    function() return -math.huge end, function() return 0.5 end, function() return -0.75 end,
    function() return 1e-300 end, function() return 1136 end, function() return 640 end,
    function() return "" end, function() return "12" end, function() return "-3.5" end, function() return "nan" end,
    function() return "%s%n%d%%" end, function() return "\0hidden" end, function() return long end,
    function() return "a\nb\255\254" end, function() return "walk" end, function() return "burst" end,
    function() return {} end, function() return print end, function() return coroutine.create(function() end) end,
    function() return pick(files) end, function() return pick(files) end,
    function() return pick(fz.ids) end, function() return pick(fz.ids) end, function() return pick(fz.ids) end,
    function() return rnd(1200) - 30 end, function() return (rnd(4000) - 2000) / 3 end,
}
local function any() return values[rnd(#values)]() end

-- IDs the runtime handed back become arguments later.
local function remember(r)
    if type(r) == "number" and r == r and r > 0 and r < 1e6 then
        if #fz.ids < 200 then fz.ids[#fz.ids + 1] = r else fz.ids[rnd(#fz.ids)] = r end
    end
end

local function call(name, ...)
    local f = _G[name]
    if type(f) ~= "function" then return nil end
    fz.calls = fz.calls + 1
    local ok, r = pcall(f, ...)
    if ok then remember(r) end
    return r
end

-- Functions that would end the run or make it grow without bound are
-- called with care; the rest get eight arguments from the pool.
local careful = {
    qn_PushScene = function(f) if fz.pushes < 4 then fz.pushes = fz.pushes + 1; return f() end end,
    -- Popping the last scene ends the run.
    qn_PopScene = function(f) if fz.pushes > 0 then fz.pushes = fz.pushes - 1; return f() end end,
    qn_PauseEngine = function(f) f(); qn_ResumeEngine() end,
    qn_RestartEngine = function(f)
        if rnd(80) == 1 then fz.restarts = fz.restarts + 1; return f() end
    end,
    qn_ReloadLuaFiles = function(f) if rnd(40) == 1 then return f() end end,
    qn_RegisterLuaUserFile = function(f) if rnd(40) == 1 then return f("main.lua") end end,
    qn_AddTimer = function(f)
        if fz.timers < 40 then fz.timers = fz.timers + 1; return f(rnd(3) == 1 and 0 or rnd(400), any()) end
    end,
    -- Particle emission still loops without end on an unbounded frame time
    -- (a time scale of 1e30 with particles of no life): scales stay finite
    -- and below 1000 until it is bounded.
    qn_SetEngineTimeScale = function(f)
        local s = any()
        if type(s) == "number" and s == s and math.abs(s) > 1000 then s = 1000 end
        return f(s)
    end,
    qn_SendHttpGet = function(f) if rnd(4) == 1 then return f(any(), "http://127.0.0.1:9/fuzz") end end,
    qn_SendHttpPost = function(f) if rnd(4) == 1 then return f(any(), "http://127.0.0.1:9/fuzz", any()) end end,
}

local function randomCall()
    local name = names[rnd(#names)]
    local f = _G[name]
    if type(f) ~= "function" then return end
    fz.calls = fz.calls + 1
    local ok, r
    if careful[name] then
        ok, r = pcall(careful[name], f)
    else
        ok, r = pcall(f, any(), any(), any(), any(), any(), any(), any(), any())
    end
    if ok then remember(r) end
end

local sequences = {}

-- A tree of every kind of window, one of its windows removed in the middle,
-- then every window of it used again.
function sequences.guiTree()
    local made, parent = {}, 0
    for i = 1, rnd(16) do
        local kind = pick({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 1004, 42 })
        local under = rnd(3) == 1 and made[rnd(#made + 1)] or parent
        local id = call("qn_AddGUI", kind, under, "w" .. i)
        if id and id ~= 0 then
            made[#made + 1] = id
            parent = id
            call("qn_SetGUIPosition", id, rnd(1136), rnd(640))
            call("qn_SetGUISize", id, rnd(500), rnd(400))
            if rnd(2) == 1 then call("qn_SetGUITexture", id, pick(files)) end
            if rnd(3) == 1 then call("qn_SetGUIText", id, any()) end
            if rnd(4) == 1 then call("qn_SetGUIAnimation", id, "blob"); call("qn_PlayGUIAnimation", id, "wave") end
            if rnd(4) == 1 then call("qn_PlayParticleOnGUI", 5, 5, "endless.plist", id) end
            if rnd(4) == 1 then call("qn_SetScrollSize", id, rnd(3000), rnd(3000)) end
            if rnd(4) == 1 then call("qn_ScrollPageView", id, rnd(4)) end
            if rnd(5) == 1 then call("qn_SetClippingTextureMask", id, "box.png", "star.png") end
            if rnd(5) == 1 then call("qn_PlayProgressToRadial", id, rnd(3), rnd(100), "box.png") end
        end
    end
    if #made > 0 then call("qn_RemoveGUI", pick(made)) end
    for _, id in ipairs(made) do
        call("qn_SetGUIText", id, "again")
        call("qn_SetGUIScale", id, pick({ 0, 1.5, -2, 0 / 0 }))
        call("qn_ShowGUI", id)
    end
    if rnd(5) == 1 then call("qn_RemoveAllGUI") end
end

-- Scene changes stacked on one another, while a transition runs.
function sequences.scenes()
    local r = rnd(7)
    if r == 1 then
        call("qn_ReplaceScene", rnd(10) / 10, rnd(24) - 1)
    elseif r == 2 then
        call("qn_ReplaceScene", 0.4, rnd(22)); call("qn_ReplaceScene", 0.2, rnd(22))
    elseif r == 3 and fz.pushes < 4 then
        fz.pushes = fz.pushes + 1; call("qn_PushScene")
    elseif r == 4 and fz.pushes > 0 then
        fz.pushes = fz.pushes - 1; call("qn_PopScene")
    elseif r == 5 then
        call("qn_ReplaceScene", 0.5, rnd(22)); call("qn_RemoveAllGUI"); sequences.guiTree()
    elseif r == 6 then
        call("qn_ReplaceScene", 0.3, rnd(22)); careful.qn_RestartEngine(qn_RestartEngine)
    else
        call("qn_SetEngineTimeScale", pick({ 0, 0.25, 1, 3, -1, 0 / 0, 1000 }))
    end
end

-- Actors with armatures, sprites and colliders, effects and particles,
-- removed one by one or all at once.
function sequences.world()
    local actors = {}
    for _ = 1, rnd(6) do
        local a = call("qn_AddActor")
        if a and a ~= 0 then
            actors[#actors + 1] = a
            call("qn_SetActorPosition", a, rnd(1136), rnd(640))
            call("qn_SetActorAnimation", a, "blob")
            call("qn_PlayActorAnimationWithStartPosition", a, pick({ "walk", "wave", "none" }), any())
            call("qn_AddActorSprite", a, "box.png")
            call("qn_ShowActorSprite", a, any())
            call("qn_SetActorOpacity", a, any())
            call("qn_AddColliderCircle", a, 0, 0, rnd(60))
            call("qn_AddColliderRect", a, 0, 0, rnd(60), rnd(60))
        end
    end
    call("qn_PlayEffect", rnd(1136), rnd(640), "spark", pick({ "burst", "glow" }), rnd(3) - 1)
    call("qn_PlayClippingEffect", rnd(1136), rnd(640), "spark", "burst", 0, 0, rnd(200), rnd(200), 1)
    call("qn_PlayParticle", rnd(1136), rnd(640), pick({ "endless.plist", "two_seconds.plist" }), rnd(4))
    local image = call("qn_AddRenderImage", "box.png")
    call("qn_SetRenderImagePosition", image, any(), any())
    local d = call("qn_AddDiagram")
    call("qn_DiagramRenderCircle", d, any())
    call("qn_SetDiagramPosition", d, any(), any())
    if #actors > 0 then call("qn_RemoveActor", pick(actors)) end
    if rnd(4) == 1 then call("qn_RemoveAllActor") end
    if rnd(4) == 1 then call("qn_StopAllEffect") end
    if rnd(4) == 1 then call("qn_StopAllParticle") end
    if rnd(3) == 1 then call("qn_RemoveRenderImage", image) end
end

function sequences.data()
    local key = "k" .. rnd(20)
    call(pick({ "qn_SaveUserInteger", "qn_SaveUserFloat", "qn_SaveUserBool", "qn_SaveUserString" }), key, any())
    call(pick({ "qn_GetUserInteger", "qn_GetUserFloat", "qn_GetUserBool", "qn_GetUserString" }), key)
    local sheet = call("qn_MakeDataSheet", "sheet.csv", any())
    call("qn_GetDataSheetValue", sheet, any(), any())
    call("qn_DeleteDataSheet", sheet)
    call("qn_LoadStringTable", "strings.txt")
    call("qn_PlaySoundEffect", "music440.wav")
    if rnd(8) == 1 then call("qn_PlayBGM", "music440.wav", rnd(2) == 1) end
end

local sequenceList = { sequences.guiTree, sequences.scenes, sequences.world, sequences.data }

local function active() return os.clock() < BUDGET end

-- Calls nest at most a few callbacks deep.
local function burst(n)
    if fz.depth > 3 or not active() then return end
    fz.depth = fz.depth + 1
    local ok, err = pcall(function()
        for _ = 1, n do randomCall() end
        if rnd(3) == 1 then pick(sequenceList)() end
    end)
    fz.depth = fz.depth - 1
    if not ok then print("fuzz: sequence error " .. tostring(err)) end
end

-- What the game made is let go every 30 frames, so the live set stays small.
local function tidy()
    for _, id in ipairs(fz.ids) do
        pcall(qn_RemoveDiagram, id); pcall(qn_RemovePixelMap, id); pcall(qn_RemoveTimer, id)
        pcall(qn_RemoveCollider, id); pcall(qn_DeleteTextureHSL, id); pcall(qn_DeleteTextureTint, id)
        pcall(qn_DeleteDataSheet, id)
    end
    fz.ids = { 0, 1, 2, 3 }
    fz.timers = 0
    pcall(qn_RemoveAllActor); pcall(qn_RemoveAllRenderImage); pcall(qn_RemoveAllGUI)
    pcall(qn_StopAllParticle); pcall(qn_StopAllEffect)
end

function InitEngine()
    -- A restart leaves one scene, whenever in the frame it was asked for.
    fz.depth = 0
    fz.pushes = 0
    for k, v in pairs(_G) do
        if type(k) == "string" and k:sub(1, 3) == "qn_" and type(v) == "function" then names[#names + 1] = k end
    end
    table.sort(names)
    burst(30)
end

function UpdateEngine(ms)
    fz.frame = fz.frame + 1
    if #names == 0 then InitEngine() end  -- main.lua ran again without a restart
    burst(30)
    if fz.frame % 30 == 0 then tidy() end
    if fz.frame % 100 == 0 then
        print(string.format("fuzz: seed %d frame %d calls %d restarts %d%s", SEED, fz.frame, fz.calls,
            fz.restarts, active() and "" or " (time budget spent)"))
    end
end

-- Every other callback: drop what it names, sometimes run a sequence, call in.
local removers = {
    OnButtonDown = "qn_RemoveGUI", OnButtonUp = "qn_RemoveGUI", OnCheckButton = "qn_RemoveAllGUI",
    OnTouchBeganGUI = "qn_RemoveGUI", OnTouchMovedGUI = "qn_RemoveAllGUI", OnTouchEndedGUI = "qn_RemoveGUI",
    OnFinishGUIAnimation = "qn_RemoveGUI", OnFrameEventGUIAnimation = "qn_RemoveAllGUI",
    OnScrollViewDidScroll = "qn_RemoveGUI", OnFinishScrollPageView = "qn_RemoveGUI",
    OnFinishTextboxTyping = "qn_RemoveGUI", OnFinishActorAnimation = "qn_RemoveActor",
    OnFrameEventActorAnimation = "qn_RemoveAllActor", OnCollisionBegin = "qn_RemoveActor",
    OnCollisionEnd = "qn_RemoveCollider", OnFinishEffect = "qn_StopEffect", OnFrameEventEffect = "qn_StopAllEffect",
    OnTimer = "qn_RemoveTimer",
}
for _, name in ipairs({ "OnTouchBegan", "OnTouchMoved", "OnTouchEnded", "OnTimer", "FromNative",
    "OnCompletedUnityAds", "OnBackButtonEvent", "OnPause", "OnResume", "OnHttpRequestCompleted",
    "OnFinishActorAnimation", "OnFinishEffect", "OnFinishGUIAnimation", "OnFrameEventActorAnimation",
    "OnFrameEventEffect", "OnFrameEventGUIAnimation", "OnCollisionBegin", "OnCollisionEnd", "OnTouchBeganGUI",
    "OnTouchMovedGUI", "OnTouchEndedGUI", "OnButtonDown", "OnButtonUp", "OnCheckButton",
    "OnFinishTextboxTyping", "OnScrollViewDidScroll", "OnFinishScrollPageView" }) do
    _G[name] = function(a, b)
        remember(a); remember(b)
        if not active() then return end
        if removers[name] and rnd(3) == 1 then call(removers[name], a) end
        if rnd(6) == 1 then pick(sequenceList)() end
        burst(2)
    end
end
