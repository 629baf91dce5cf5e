-- The game the JNI host test plays. Every callback reports to the host with
-- qn_JniCall, and also to a journal file once the host has opened one, so
-- that a host without Jni_Call can still see that the script went on.
local journal = nil

local function hex(s)
    return (s:gsub(".", function(c) return string.format("%02X", c:byte()) end))
end

local function unhex(h)
    return (h:gsub("%x%x", function(x) return string.char(tonumber(x, 16)) end))
end

local function report(code, text)
    qn_JniCall(code, text)
    if journal then
        journal:write(code, " ", text, "\n")
        journal:flush()
    end
end

function InitEngine()
    report(7, "hello")
    qn_Log("abc", 7)
end

-- "journal:PATH" opens the journal; "bytes:HEX" sends those bytes back as
-- one text with code 200; anything else is echoed with code 100 and its
-- bytes in hexadecimal with code 101.
function FromNative(text)
    local cmd, arg = text:match("^(%a+):(.*)$")
    if cmd == "journal" then
        journal = io.open(arg, "w")
        report(99, "journal open")
    elseif cmd == "bytes" then
        report(200, unhex(arg))
    else
        report(100, text)
        report(101, hex(text))
    end
end

function UpdateEngine(ms) end

function OnCompletedUnityAds() report(102, "ads") end
function OnBackButtonEvent() report(103, "back") end
function OnPause() report(104, "pause") end
function OnResume() report(105, "resume") end
