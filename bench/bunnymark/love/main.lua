-- Bunnymark on the peer: the same bunnies, image and motion as
-- ../game/main.lua, drawn with one love.graphics.draw per bunny, or with one
-- SpriteBatch when BENCH_MODE=batch. The same environment settings, the same
-- frame times (between two love.update calls, ten-frame means), the same
-- main-thread CPU time and the same lines, its report ending with the GL
-- draw calls of the last frame (draws=); it quits by itself once it has
-- printed its report. With BENCH_SPLIT=1
-- it also prints the milliseconds per measured frame spent in love.update's
-- loop and in love.draw.

local W, H, SIZE = 1136, 640, 32
local MAX_X, MAX_Y = W - SIZE, H - SIZE
local GRAVITY = 0.5  -- px per frame per frame, frames of 1/60 s
local FRAME_S = 1 / 60

local function setting(name, default)
    return tonumber(os.getenv(name) or "") or default
end

local count, warmupFrames, measureFrames, measureMs, warmupMs, batched
local bx, by, vx, vy
local image, batch
local frame, stamps, warmupStart
local split, updateMs, drawMs = os.getenv("BENCH_SPLIT") == "1", 0, 0
local clock = love.timer.getTime
local cpuStart, draws

-- Nanoseconds of CPU time the calling thread has used, or nil.
local function threadCpuNs()
    local f = io.open("/proc/thread-self/schedstat")
    if not f then return nil end
    local ns = f:read("*n")
    f:close()
    return ns
end

function love.load()
    count = math.floor(setting("BUNNIES", 1000))
    warmupFrames = setting("BENCH_WARMUP", 60)
    measureFrames = setting("BENCH_FRAMES", 300)
    measureMs = setting("BENCH_SECONDS", 4) * 1000
    warmupMs = setting("BENCH_WARMUP_SECONDS", 1.5) * 1000
    batched = os.getenv("BENCH_MODE") == "batch"

    -- The very file our side draws, read from beside this folder.
    local path = love.filesystem.getSource() .. "/../game/bunny.png"
    local f = assert(io.open(path, "rb"), "cannot read " .. path)
    local bytes = f:read("*a")
    f:close()
    image = love.graphics.newImage(love.filesystem.newFileData(bytes, "bunny.png"))
    if batched then batch = love.graphics.newSpriteBatch(image, count, "stream") end

    bx, by, vx, vy = {}, {}, {}, {}
    for i = 1, count do
        bx[i] = math.random() * MAX_X
        by[i] = math.random() * MAX_Y
        vx[i] = math.random() * 10
        vy[i] = math.random() * 10 - 5
        if batched then batch:add(bx[i], by[i]) end
    end
    frame, stamps = 0, {}
end

local function report()
    local k = #stamps - 1
    local total = stamps[#stamps] - stamps[1]
    local blocks = {}
    for b = 1, math.floor(k / 10) do
        blocks[b] = (stamps[b * 10 + 1] - stamps[(b - 1) * 10 + 1]) / 10
    end
    table.sort(blocks)
    local median = #blocks > 0 and blocks[math.floor((#blocks + 1) / 2)] or total / k
    local low = #blocks > 0 and blocks[1] or median
    local high = #blocks > 0 and blocks[#blocks] or median
    local cpuEnd = threadCpuNs()
    local cpu = (cpuStart and cpuEnd) and string.format("%.4f", (cpuEnd - cpuStart) / 1e6 / k) or "-"
    print(string.format("bunnymark N=%d frames=%d mean_ms=%.3f median10_ms=%.3f min10_ms=%.3f max10_ms=%.3f cpu_ms=%s"
                        .. " draws=%d", count, k, total / k, median, low, high, cpu, draws or 0))
    if split then
        print(string.format("bunnymark-split update_ms=%.3f draw_ms=%.3f", updateMs / k, drawMs / k))
    end
    io.stdout:flush()
end

function love.update(dt)
    local started = split and clock()
    frame = frame + 1
    local k = dt / FRAME_S  -- how many 60 Hz frames have passed
    local random = math.random
    for i = 1, count do
        local x, y = bx[i] + vx[i] * k, by[i] + vy[i] * k
        local dy = vy[i] + GRAVITY * k
        if x > MAX_X then
            vx[i] = -vx[i]
            x = MAX_X
        elseif x < 0 then
            vx[i] = -vx[i]
            x = 0
        end
        if y > MAX_Y then
            dy = dy * -0.85
            y = MAX_Y
            if random() > 0.5 then dy = dy - random() * 6 end
        elseif y < 0 then
            dy = 0
            y = 0
        end
        bx[i], by[i], vy[i] = x, y, dy
    end
    if started and #stamps > 0 then updateMs = updateMs + (clock() - started) * 1000 end

    local now = love.timer.getTime() * 1000
    if not warmupStart then warmupStart = now end
    if #stamps == 0 then
        if frame > warmupFrames or now - warmupStart >= warmupMs then
            stamps[1] = now
            cpuStart = threadCpuNs()
            print("bunnymark measuring")
            io.stdout:flush()
        end
        return
    end
    stamps[#stamps + 1] = now
    if #stamps - 1 >= measureFrames or (now - stamps[1] >= measureMs and #stamps > 10) then
        report()
        love.event.quit()
    end
end

-- The usual main loop less its 1 ms sleep after every frame, the peer's
-- counterpart of our runner's --uncapped: frames run back to back.
function love.run()
    if love.load then love.load(love.arg.parseGameArguments(arg), arg) end
    love.timer.step()
    return function()
        love.event.pump()
        for name, a, b, c, d, e, f in love.event.poll() do
            if name == "quit" then return a or 0 end
            love.handlers[name](a, b, c, d, e, f)
        end
        love.update(love.timer.step())
        if love.graphics.isActive() then
            love.graphics.origin()
            love.graphics.clear(love.graphics.getBackgroundColor())
            love.draw()
            love.graphics.present()
        end
    end
end

function love.draw()
    local started = split and clock()
    if batched then
        for i = 1, count do batch:set(i, bx[i], by[i]) end
        love.graphics.draw(batch)
    else
        local draw = love.graphics.draw
        for i = 1, count do draw(image, bx[i], by[i]) end
    end
    if started and #stamps > 0 then drawMs = drawMs + (clock() - started) * 1000 end
    -- The GL draw calls of this frame so far: all of them, as nothing is
    -- drawn after the bunnies.
    draws = love.graphics.getStats().drawcalls
end
