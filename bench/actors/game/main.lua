-- Actors benchmark: ACTORS actors (environment variable, default 200), each
-- a 10-bone figure playing a looping walk with one frame event a pass that
-- reaches the script. Prints the mean wall-clock milliseconds per frame
-- after a warm-up, measured between UpdateEngine calls.
local count = tonumber(os.getenv("ACTORS") or "200")
local warmup, frames = 90, 300
local seen, started, events = 0, nil, 0

function InitEngine()
    for i = 0, count - 1 do
        local a = qn_AddActor()
        qn_SetActorPosition(a, 20 + (i * 37) % 1100, 20 + (i * 53) % 560)
        qn_SetActorAnimation(a, "figure")
        qn_PlayActorAnimationWithStartPosition(a, "walk", (i % 60) / 60)
    end
end

function OnFrameEventActorAnimation(id, name)
    events = events + 1
end

function UpdateEngine(ms)
    seen = seen + 1
    if seen == warmup then
        started = qn_GetCurrentTime()
    elseif seen == warmup + frames then
        local ms = (qn_GetCurrentTime() - started) / frames
        print(string.format("actors N=%d bones=%d frames=%d mean_ms=%.3f events=%d", count, count * 10, frames,
                            ms, events))
    end
end
