-- HTTP requests to the test server the test starts (QN_TEST_SERVER; a port
-- that refuses connections: QN_TEST_REFUSED). Headless frames run far faster
-- than the network, so while it waits the script holds each frame to 3 ms of
-- real time.
local base = os.getenv("QN_TEST_SERVER")
local refused = os.getenv("QN_TEST_REFUSED")
local longTag = string.rep("t", 60)
local expected = 7

function InitEngine()
    -- The timer counter outlives a restart: a second start gets another ID.
    if qn_AddTimer(100000000, false) ~= 1 then
        print("restarted")
        restarted = true
        return
    end
    results = {}
    pair = {}
    qn_SendHttpGet("slow", base .. "/delay/1500/slow")
    qn_SendHttpGet("quick", base .. "/delay/0/quick")
    qn_SendHttpPost("post", base .. "/echo", "name=qn&score=10")
    qn_SendHttpPost("empty", base .. "/echo", "")
    qn_SendHttpPost("cut", base .. "/echo", "ab\0cd")
    qn_SendHttpGet("nul", base .. "/nul")
    qn_SendHttpGet("server-error", base .. "/status/500")
    qn_SendHttpGet("refused", refused)
    qn_SendHttpGet(longTag, base .. "/hello")
    -- Still in flight when the run ends: the runner must exit all the same.
    qn_SendHttpGet("never", base .. "/delay/60000/never")
end

function OnHttpRequestCompleted(tag, body)
    if restarted then
        print("after the restart:", tag, body)
        finished = true
        return
    end
    if tag == "slow" or tag == "quick" then pair[#pair + 1] = tag end
    results[#results + 1] = tag .. "\t" .. body
    if #results == expected then
        print("sent slow then quick, completed " .. table.concat(pair, " then "))
        table.sort(results)
        for _, line in ipairs(results) do print(line) end
        -- Sent before the restart, answered after it.
        qn_SendHttpGet("restart", base .. "/hello")
        qn_RestartEngine()
    end
end

function UpdateEngine(ms)
    if finished then return end
    local t = qn_GetCurrentTime()
    while (qn_GetCurrentTime() - t) % 4294967296 < 3 do end
end
