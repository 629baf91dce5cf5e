-- Bunnymark: N bunnies, each one render image, moved by the script every
-- frame and bouncing off the edges of the 1136 x 640 screen.
--
-- The environment sets the run (the harness passes it; defaults in brackets):
--   BUNNIES        how many bunnies [1000]
--   BENCH_WARMUP   frames to skip before measuring, at most this many [60]
--   BENCH_FRAMES   frames to measure, at most this many [300]
--   BENCH_SECONDS  seconds to measure at most, wall clock [4]
--   BENCH_WARMUP_SECONDS  seconds of warm-up at most [1.5]
--
-- Each frame's time is the wall-clock time between two UpdateEngine calls:
-- one whole frame of the runtime (input, script, drawing, present). Once the
-- measuring is over the game prints one line
--   bunnymark N=<n> frames=<k> mean_ms=<m> median10_ms=<d> min10_ms=<a> max10_ms=<b> cpu_ms=<c>
-- where mean is the measured time over the frames and the median, min and
-- max are of the ten-frame means (the wall clock has whole milliseconds, so
-- single frames are too coarse to rank), and cpu is the main thread's CPU
-- time per measured frame as the kernel counts it (the first field of
-- /proc/thread-self/schedstat, read at the first and the last stamp; "-"
-- where that file cannot be read). When the measuring starts the game prints
-- "bunnymark measuring", so that a harness can start a profiler on cue. The
-- run then goes on until the runner's last frame or until the harness stops
-- it.

local W, H, SIZE = 1136, 640, 32
local MAX_X, MAX_Y = W - SIZE, H - SIZE
local GRAVITY = 0.5  -- px per frame per frame, frames of 1/60 s
local FRAME_MS = 1000 / 60

-- Milliseconds from a to b on the runtime's 32-bit wall clock.
local function since(a, b)
    return (b - a) % 4294967296
end

local function setting(name, default)
    return tonumber(os.getenv(name) or "") or default
end

local count, warmupFrames, measureFrames, measureMs, warmupMs
local bx, by, vx, vy, ids
local frame, stamps, warmupStart, done, cpuStart

-- Nanoseconds of CPU time the calling thread has used, or nil.
local function threadCpuNs()
    local f = io and io.open("/proc/thread-self/schedstat")
    if not f then return nil end
    local ns = f:read("*n")
    f:close()
    return ns
end

function InitEngine()
    count = math.floor(setting("BUNNIES", 1000))
    warmupFrames = setting("BENCH_WARMUP", 60)
    measureFrames = setting("BENCH_FRAMES", 300)
    measureMs = setting("BENCH_SECONDS", 4) * 1000
    warmupMs = setting("BENCH_WARMUP_SECONDS", 1.5) * 1000

    -- Positions are kept with the origin at the top left, y down, and drawn
    -- at the bunny's centre in the screen's y-up coordinates.
    bx, by, vx, vy, ids = {}, {}, {}, {}, {}
    for i = 1, count do
        bx[i] = math.random() * MAX_X
        by[i] = math.random() * MAX_Y
        vx[i] = math.random() * 10
        vy[i] = math.random() * 10 - 5
        ids[i] = qn_AddRenderImage("bunny.png")
        qn_SetRenderImagePosition(ids[i], bx[i] + SIZE / 2, H - by[i] - SIZE / 2)
    end
    if ids[1] == 0 then print("bunnymark: bunny.png did not load") end
    frame, stamps, done, cpuStart = 0, {}, false, nil
end

local function report()
    local k = #stamps - 1
    local total = since(stamps[1], stamps[#stamps])
    local blocks = {}
    for b = 1, math.floor(k / 10) do
        blocks[b] = since(stamps[(b - 1) * 10 + 1], stamps[b * 10 + 1]) / 10
    end
    table.sort(blocks)
    local median = #blocks > 0 and blocks[math.floor((#blocks + 1) / 2)] or total / k
    local low = #blocks > 0 and blocks[1] or median
    local high = #blocks > 0 and blocks[#blocks] or median
    local cpuEnd = threadCpuNs()
    local cpu = (cpuStart and cpuEnd) and string.format("%.4f", (cpuEnd - cpuStart) / 1e6 / k) or "-"
    print(string.format("bunnymark N=%d frames=%d mean_ms=%.3f median10_ms=%.3f min10_ms=%.3f max10_ms=%.3f cpu_ms=%s",
                        count, k, total / k, median, low, high, cpu))
    if io and io.stdout then io.stdout:flush() end
end

function UpdateEngine(ms)
    frame = frame + 1
    local k = ms / FRAME_MS  -- how many 60 Hz frames have passed
    local set = qn_SetRenderImagePosition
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
        set(ids[i], x + SIZE / 2, H - y - SIZE / 2)
    end

    if done then return end
    local now = qn_GetCurrentTime()
    if not warmupStart then warmupStart = now end
    if #stamps == 0 then
        if frame > warmupFrames or since(warmupStart, now) >= warmupMs then
            stamps[1] = now
            cpuStart = threadCpuNs()
            print("bunnymark measuring")
            if io and io.stdout then io.stdout:flush() end
        end
        return
    end
    stamps[#stamps + 1] = now
    if #stamps - 1 >= measureFrames or (since(stamps[1], now) >= measureMs and #stamps > 10) then
        done = true
        report()
    end
end
