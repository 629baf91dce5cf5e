-- Error reporting: the listing of a runtime error, the not-a-function line,
-- errors that are tables, over-long messages, and _ALERT taking the lines.
print("qn_Log at top level:", qn_Log)

function inner()
    error("deep trouble")
end

frame = 0
function InitEngine() end

function UpdateEngine(ms)
    frame = frame + 1
    if frame == 1 then
        inner()
    elseif frame == 2 then
        error({})
    elseif frame == 3 then
        -- Lines are cut to fit their 4096-byte buffer (4095 bytes and a NUL).
        _ALERT = function(line) print("line length", #line) end
        error(string.rep("x", 10000))
    elseif frame == 4 then
        _ALERT = nil
        OnTouchBegan = 5
    elseif frame == 5 then
        _ALERT = function(line) print("ALERT[" .. line .. "]") end
        error("caught by alert")
    elseif frame == 6 then
        _ALERT = "not a function"
        error("back to the log")
    elseif frame == 7 then
        -- An _ALERT that fails itself: inside a protected call, and for a
        -- line that comes from no protected call (a missing callback).
        _ALERT = function(line) error("alert broke") end
        error("first")
    elseif frame == 8 then
        print("still running")
    end
end
