-- Calls to and from the host activity. OnBackButtonEvent is left undefined
-- on purpose: the back button then gives the not-a-function line only.
function InitEngine()
    qn_Log("abc", 7)
    qn_JniCall(7, "some text")
    qn_JniCall(3.9, 12)          -- code truncated, number as text
    qn_JniCall(-2^40, nil)       -- code clamped, no string: an empty text
    qn_JniCall("0x10", "two\nlines")
    qn_Log(nil, 0)
end
function UpdateEngine(ms) end
function FromNative(text) print("FromNative[" .. text .. "]") qn_JniCall(2, "echo:" .. text) end
function OnCompletedUnityAds() print("OnCompletedUnityAds") end
function OnPause() print("OnPause") end
function OnResume() print("OnResume") end
