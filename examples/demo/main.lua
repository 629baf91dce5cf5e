-- Slime Knight, the demo game.
--
-- Slimes hop in from both sides of the meadow; tap the left or the right
-- half of the screen to swing the knight's sword that way. Every slime that
-- reaches him costs health; every one he strikes scores, and enough of them
-- take him to the next, faster level. The game has four scenes: the title,
-- a paged help, the play and the results.
--
-- How the runtime works, as far as this game needs it:
--   * The screen is 1136 x 640 design points, origin at the bottom left.
--   * main.lua runs before the qn_* functions exist; InitEngine is where the
--     game starts. The runtime then calls UpdateEngine(ms) every frame and
--     the On... callbacks as things happen.
--   * A scene has an object layer (render images, actors, particles) and a
--     GUI layer (windows). qn_ReplaceScene makes a new, empty scene current
--     at once; what is made from then on goes into it, while the old scene
--     stays on screen until the transition ends.
--   * The runtime does not remove the old scene's objects: the game does.
--   * Everything the player reads comes from strings.txt (qn_GetString), and
--     the levels from the data sheet levels.csv.

local PLAIN, BUTTON, PROGRESSBAR, PAGEVIEW = 0, 1, 4, 8 -- qn_AddGUI types
local GROUND = 130          -- the y of the grass line
local TRANSITION = 0.5      -- seconds a scene change takes
local FADE, SLIDE_LEFT, SLIDE_RIGHT, CROSS = 1, 11, 10, 2 -- transition types
local HERO_SCALE = 1.6

local scene = {}            -- the handlers of the scene shown (update, button, touch, ...)
local owned                 -- the objects the current scene made
local leftovers             -- the old scene's, until its transition is over
local settleMs = 0          -- time left of a running transition
local levels, best, slimeLooks
local gamesPlayed = 0

---------------------------------------------------------------- helpers

local function text(key) return qn_GetString(key) end

-- The objects a scene makes, kept so that they can be removed when the
-- scene has gone. GUI windows are not listed: qn_RemoveAllGUI clears them.
local function newOwned()
    return { images = {}, actors = {}, colliders = {}, particles = {}, timers = {} }
end

local function keep(list, id) list[#list + 1] = id return id end

local function release(o)
    for _, id in ipairs(o.timers) do qn_RemoveTimer(id) end
    for _, id in ipairs(o.colliders) do qn_RemoveCollider(id) end -- not removed with their actor
    for _, id in ipairs(o.actors) do qn_RemoveActor(id) end
    for _, id in ipairs(o.images) do qn_RemoveRenderImage(id) end
    for _, id in ipairs(o.particles) do qn_StopParticle(id) end
end

local function window(kind, parent, x, y, w, h)
    local id = qn_AddGUI(kind, parent, "")
    qn_SetGUIPosition(id, x, y) -- the lower-left corner, in the parent's coordinates
    qn_SetGUISize(id, w, h)
    qn_HideDefaultOutline(id)   -- a plain window shows a white frame until told not to
    return id
end

local function label(parent, x, y, w, h, words, size, align)
    local id = window(PLAIN, parent, x, y, w, h)
    qn_SetGUIFont(id, "", size) -- "": the system's default font
    qn_SetGUIText(id, words)
    qn_SetGUITextColor(id, 255, 250, 235)
    qn_SetGUITextOutline(id, 50, 35, 30, 2)
    qn_SetGUITextHorizonAlign(id, align or 1)
    qn_SetGUITextVerticalAlign(id, 1)
    return id
end

local function button(x, y, words, small)
    local id = window(BUTTON, 0, x, y, small and 160 or 280, small and 60 or 76)
    local look = small and "small" or "button"
    qn_SetButtonUpTexture(id, look .. "_up.png")
    qn_SetButtonDownTexture(id, look .. "_down.png")
    qn_SetGUIFont(id, "", small and 26 or 32)
    qn_SetGUIText(id, words)
    qn_SetGUITextOutline(id, 110, 50, 10, 2)
    return id
end

local function picture(x, y, w, h, file)
    local id = window(PLAIN, 0, x, y, w, h)
    qn_SetGUITexture(id, file)
    return id
end

-- The meadow fills the screen, behind everything else of the object layer.
local function meadow()
    local id = keep(owned.images, qn_AddRenderImage("meadow.png"))
    qn_SetRenderImagePosition(id, 568, 320) -- the image's centre
    qn_SetRenderImageZOrder(id, -10)
end

local function addHero(x)
    local hero = keep(owned.actors, qn_AddActor())
    qn_SetActorAnimation(hero, "hero") -- hero.csb, written by tools/make-demo.py
    qn_PlayActorAnimation(hero, "idle")
    qn_SetActorPosition(hero, x, GROUND - 4)
    qn_SetActorScale(hero, HERO_SCALE)
    qn_SetActorZOrder(hero, 5)
    return hero
end

-- A slime is an actor with two sprites: standing and squashed for a hop.
local SLIME_SCALE, SLIME_Y = 1.3, GROUND + 30 -- its centre when it sits on the grass

local function addSlime(x, look)
    local id = keep(owned.actors, qn_AddActor())
    qn_AddActorSpriteHSL(id, look.stand)
    qn_AddActorSpriteHSL(id, look.hop)
    qn_ShowActorSprite(id, 1)
    qn_SetActorPosition(id, x, SLIME_Y)
    qn_SetActorScale(id, SLIME_SCALE)
    qn_SetActorZOrder(id, 4)
    return id
end

-- A hop every 600 ms: up and down in the first 360, then a rest, squashed
-- for the first part of it.
local function hop(id, x, clock)
    local t = clock % 600
    local up = t < 360 and math.sin(t / 360 * math.pi) or 0
    qn_ShowActorSprite(id, (t >= 360 and t < 480) and 2 or 1)
    qn_SetActorPosition(id, x, SLIME_Y + 40 * up)
end

---------------------------------------------------------------- scene changes

-- Every change goes through here. While the transition runs, both scenes
-- are running, so UpdateEngine is called twice a frame and touches reach
-- neither: the game waits (settleMs) and then removes what the old scene
-- left.
local function goTo(build, transition)
    qn_ReplaceScene(TRANSITION, transition)
    -- GUI windows hang from one root window in the scene that was current
    -- when it was made: a new root for the new scene, and the old scene's
    -- windows go at once.
    qn_RemoveAllGUI()
    -- Timers belong to no scene: the old scene's stop now.
    for _, id in ipairs(owned.timers) do qn_RemoveTimer(id) end
    owned.timers = {}
    if leftovers then release(leftovers) end
    leftovers = owned
    owned = newOwned()
    settleMs = TRANSITION * 1000 * 2 -- its time comes twice, once for each scene
    scene = build()
end

---------------------------------------------------------------- title

local titleScene, helpScene, playScene, overScene

function titleScene()
    meadow()
    addHero(230)
    local look = slimeLooks[1]
    local slime = addSlime(900, look)
    local title = label(0, 0, 460, 1136, 110, text("title"), 96)
    qn_SetGUITextColor(title, 255, 215, 90)
    qn_SetGUITextOutline(title, 90, 40, 10, 5)
    qn_SetGUITextShadow(title, 4, -5, 40, 30, 60)
    label(0, 0, 400, 1136, 50, text("tagline"), 30)
    -- The start button stays at this place (centre 568, 288): recorded
    -- sessions tap it there.
    local play = button(428, 250, text("play"))
    local help = button(428, 150, text("help"))
    label(0, 0, 70, 1136, 40, string.format(text("best"), best), 26)
    local clock = 0
    return {
        update = function(ms)
            clock = clock + ms
            hop(slime, 900, clock)
        end,
        button = function(id)
            if id == play then goTo(playScene, FADE) end
            if id == help then goTo(helpScene, SLIDE_LEFT) end
        end,
    }
end

---------------------------------------------------------------- help

function helpScene()
    meadow()
    -- A page view shows its children as pages, one at a time: drag them
    -- sideways, or turn them with qn_ScrollPageView.
    local pages = window(PAGEVIEW, 0, 248, 160, 640, 380)
    for i = 1, 3 do
        local page = window(PLAIN, pages, 0, 0, 640, 380)
        qn_SetGUITexture(page, "page.png")
        label(page, 0, 270, 640, 70, text("help" .. i .. "_title"), 44)
        label(page, 20, 160, 600, 40, text("help" .. i .. "_a"), 24)
        label(page, 20, 110, 600, 40, text("help" .. i .. "_b"), 24)
        label(page, 0, 30, 640, 30, i .. " / 3", 20)
    end
    local dots = {}
    for i = 1, 3 do dots[i] = window(PLAIN, 0, 568 - 38 + (i - 1) * 30, 128, 16, 16) end
    local back = button(248, 40, text("back"), true)
    local nextButton = button(728, 40, text("next"), true)
    local page = 1
    local function show(p)
        page = p
        for i, d in ipairs(dots) do qn_SetGUITexture(d, i == p and "dot_on.png" or "dot_off.png") end
        qn_SetGUIText(nextButton, text(p == 3 and "done" or "next"))
    end
    show(1)
    return {
        pageTurned = show,
        button = function(id)
            if id == back then goTo(titleScene, SLIDE_RIGHT) end
            if id == nextButton then
                if page == 3 then goTo(playScene, FADE) else qn_ScrollPageView(pages, page + 1) end
            end
        end,
        back = function() goTo(titleScene, SLIDE_RIGHT) end,
    }
end

---------------------------------------------------------------- play

function playScene()
    -- The slimes of each game follow from its number, so that a scripted
    -- player (autoplay.txt) meets them at the same moments in every run.
    gamesPlayed = gamesPlayed + 1
    qn_SetRandomSeed(2023 + gamesPlayed)
    qn_PlayBGM("music.wav", true) -- a new game, the tune from the top
    meadow()
    local hero = addHero(568)
    local heroX = 568
    -- Colliders are circles fixed to an actor. The hero's body is one; his
    -- blade is another, on an actor of its own with no picture, parked off
    -- screen until a swing reaches its "hit" frame.
    local body = keep(owned.colliders, qn_AddColliderCircle(hero, 0, 44, 40))
    local bladeHolder = keep(owned.actors, qn_AddActor())
    local blade = keep(owned.colliders, qn_AddColliderCircle(bladeHolder, 0, 0, 60))
    qn_HideCollider(body)   -- their outlines show until hidden
    qn_HideCollider(blade)
    local function parkBlade() qn_SetActorPosition(bladeHolder, -500, -500) end
    parkBlade()

    -- The heads-up display.
    picture(26, 578, 308, 34, "health_frame.png")
    local health = window(PROGRESSBAR, 0, 30, 582, 300, 26)
    qn_SetGUITexture(health, "health.png") -- the bar shows the part of it the value covers
    label(0, 344, 578, 200, 34, text("health"), 22, 0)
    picture(26, 520, 308, 20, "progress_frame.png")
    local progress = window(PROGRESSBAR, 0, 30, 524, 300, 12)
    qn_SetGUITexture(progress, "progress.png")
    label(0, 344, 518, 200, 30, text("to_next"), 20, 0)
    local levelLabel = label(0, 368, 566, 400, 60, "", 44)
    label(0, 826, 612, 280, 26, text("score"), 20, 2)
    local scoreBox = window(PLAIN, 0, 826, 556, 280, 56)
    for d = 0, 9 do qn_RegisterImageNumber(scoreBox, d, "digit" .. d .. ".png") end
    qn_SetImageNumberHorizonAlign(scoreBox, 2) -- the number ends at its x
    qn_SetImageNumberPosition(scoreBox, 280, 28)

    local hp, score, kills, levelNo, level = 100, 0, 0, 0, nil
    local slimes, spawnTimer, endTimer, over = {}, nil, nil, false
    local facing, swinging, clock = 1, false, 0
    qn_SetProgressbarCurValue(health, hp)
    qn_SetImageNumber(scoreBox, score)

    local function startLevel(n)
        levelNo = math.min(n, #levels)
        level = levels[levelNo]
        kills = 0
        qn_SetGUIText(levelLabel, string.format(text("level"), levelNo))
        qn_PlayGUIActionSequenceScale(levelLabel, 0.2, 0.25, 1.3, 0.15, 1)
        qn_SetProgressbarMaxValue(progress, level.kills)
        qn_SetProgressbarCurValue(progress, 0)
        if spawnTimer then qn_RemoveTimer(spawnTimer) end
        spawnTimer = keep(owned.timers, qn_AddTimer(level.spawnMs, true))
    end
    local function spawn()
        local side = qn_GetRandomNumber(0, 1) == 0 and -1 or 1
        local s = { x = 568 + side * 620, dir = -side, born = clock }
        s.actor = addSlime(s.x, slimeLooks[levelNo])
        qn_SetActorScaleX(s.actor, side < 0 and -SLIME_SCALE or SLIME_SCALE) -- the picture looks left
        s.collider = keep(owned.colliders, qn_AddColliderCircle(s.actor, 0, 0, 30))
        qn_HideCollider(s.collider)
        slimes[s.collider] = s
    end

    -- A slime struck or through: the splash, the sound, and the slime goes.
    -- It is removed in UpdateEngine, not here: collisions are reported
    -- while the runtime walks its colliders.
    local function splat(s)
        s.dead = true
        local x, y = qn_GetActorPositionX(s.actor), qn_GetActorPositionY(s.actor)
        keep(owned.particles, qn_PlayParticle(x, y, "splash.plist", 8))
    end

    local function strike(s)
        splat(s)
        qn_PlaySoundEffect("hit.wav")
        score = score + 10 * levelNo
        kills = kills + 1
        qn_SetImageNumber(scoreBox, score)
        qn_SetProgressbarCurValue(progress, kills)
        if kills >= level.kills and levelNo < #levels then
            qn_PlaySoundEffect("levelup.wav")
            keep(owned.particles, qn_PlayParticle(heroX, GROUND + 60, "stars.plist", 9))
            startLevel(levelNo + 1)
        end
        print(string.format("strike: score %d, level %d", score, levelNo))
    end

    startLevel(1)
    spawn() -- the first slime at once, the others by the timer

    local function ouch(s)
        splat(s)
        qn_PlaySoundEffect("hurt.wav")
        hp = math.max(0, hp - 20)
        qn_SetProgressbarCurValue(health, hp)
        swinging = false
        parkBlade()
        qn_PlayActorAnimation(hero, "hurt")
        print("ouch: health " .. hp)
        if hp == 0 and not over then
            over = true
            qn_StopBGM()
            qn_PlaySoundEffect("over.wav")
            endTimer = keep(owned.timers, qn_AddTimer(1500, false))
            if score > best then
                best = score
                qn_SaveUserInteger("best", best) -- on disk when the call returns
            end
        end
    end

    return {
        update = function(ms)
            clock = clock + ms
            for id, s in pairs(slimes) do
                if s.dead then
                    slimes[id] = nil
                    qn_RemoveCollider(s.collider)
                    qn_RemoveActor(s.actor)
                elseif not over then
                    s.x = s.x + s.dir * level.speed * ms / 1000
                    hop(s.actor, s.x, clock - s.born)
                end
            end
        end,
        timer = function(id)
            if id == spawnTimer and not over then spawn() end
            if id == endTimer then goTo(function() return overScene(score) end, CROSS) end
        end,
        touch = function(x, y)
            if over or swinging then return end
            facing = x < 568 and -1 or 1
            qn_SetActorScaleX(hero, facing * HERO_SCALE) -- a negative scale mirrors
            qn_PlayActorAnimation(hero, "attack")
            qn_PlaySoundEffect("swing.wav")
            swinging = true
        end,
        frameEvent = function(id, name)
            if id == hero and name == "hit" and swinging then
                qn_SetActorPosition(bladeHolder, heroX + facing * 100, GROUND + 40)
            end
        end,
        animationDone = function(id, action)
            if id ~= hero then return end
            swinging = false
            parkBlade()
            qn_PlayActorAnimation(hero, "idle")
        end,
        -- Both colliders are named, the lower ID first.
        collision = function(a, b)
            local s = slimes[a] or slimes[b]
            local other = slimes[a] and b or a
            if not s or s.dead or over then return end
            if other == blade then strike(s) elseif other == body then ouch(s) end
        end,
    }
end

---------------------------------------------------------------- results

function overScene(score)
    meadow()
    picture(248, 110, 640, 420, "board.png")
    label(0, 0, 440, 1136, 70, text("over"), 60)
    label(0, 0, 390, 1136, 34, text("score"), 26)
    local number = window(PLAIN, 0, 418, 310, 300, 70)
    for d = 0, 9 do qn_RegisterImageNumber(number, d, "digit" .. d .. ".png") end
    qn_SetImageNumberPosition(number, 150, 35)
    qn_SetImageNumberScale(number, 1.2)
    qn_SetImageNumber(number, score)
    local note = (score > 0 and score == best) and text("new_best") or string.format(text("best"), best)
    label(0, 0, 250, 1136, 40, note, 28)
    local again = button(278, 140, text("again"))
    local menu = button(578, 140, text("menu"))
    return {
        button = function(id)
            if id == again then goTo(playScene, FADE) end
            if id == menu then goTo(titleScene, CROSS) end
        end,
        back = function() goTo(titleScene, CROSS) end,
    }
end

---------------------------------------------------------------- the runtime's callbacks

function InitEngine()
    qn_LoadStringTable("strings.txt")
    -- The data sheet: one row a level (a // line is a comment).
    local sheet = qn_MakeDataSheet("levels.csv", 44) -- 44: a comma
    levels = {}
    for row = 1, qn_GetDataSheetRowCount(sheet) do
        local function cell(c) return tonumber(qn_GetDataSheetValue(sheet, row, c)) end
        levels[row] = { kills = cell(2), spawnMs = cell(3), speed = cell(4), hue = cell(5) }
    end
    qn_DeleteDataSheet(sheet)
    -- Each level's slimes are recoloured copies of the green pictures.
    slimeLooks = {}
    for i, l in ipairs(levels) do
        slimeLooks[i] = { stand = qn_CreateTextureHSL("slime.png", l.hue, 0, 0),
                          hop = qn_CreateTextureHSL("slime_hop.png", l.hue, 0, 0) }
    end
    best = qn_GetUserInteger("best") -- 0 the first time
    for _, f in ipairs({ "swing.wav", "hit.wav", "hurt.wav", "levelup.wav", "over.wav" }) do
        qn_PreloadSoundEffect(f)
    end
    qn_SetBGMVolume(0.5)
    qn_PlayBGM("music.wav", true)
    -- The first scene is there already: build the title into it.
    owned = newOwned()
    scene = titleScene()
end

function UpdateEngine(ms)
    if settleMs > 0 then
        settleMs = settleMs - ms
        if settleMs > 0 then return end
        release(leftovers) -- the old scene has gone from the screen
        leftovers = nil
    end
    if scene.update then scene.update(ms) end
end

function OnButtonUp(id) if scene.button then scene.button(id) end end
function OnTimer(id) if scene.timer then scene.timer(id) end end
function OnTouchBegan(x, y) if scene.touch and settleMs <= 0 then scene.touch(x, y) end end
function OnCollisionBegin(a, b) if scene.collision then scene.collision(a, b) end end
function OnFrameEventActorAnimation(id, name) if scene.frameEvent then scene.frameEvent(id, name) end end
function OnFinishActorAnimation(id, action) if scene.animationDone then scene.animationDone(id, action) end end
function OnFinishScrollPageView(id, page) if scene.pageTurned then scene.pageTurned(page) end end
function OnBackButtonEvent() if scene.back and settleMs <= 0 then scene.back() end end

-- Called by the runtime, not needed by this game.
function OnTouchMoved(x, y) end
function OnTouchEnded(x, y) end
function OnTouchBeganGUI(id) end
function OnTouchMovedGUI(id) end
function OnTouchEndedGUI(id) end
function OnButtonDown(id) end
function OnCollisionEnd(a, b) end
function OnPause() end
function OnResume() end
function FromNative(message) end
