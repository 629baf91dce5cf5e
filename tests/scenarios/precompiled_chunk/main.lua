-- greeting.luac is a precompiled Lua 5.1 chunk: string.dump of
--   local runs = 0
--   function PrecompiledGreeting(name)
--       runs = runs + 1
--       return "precompiled " .. name .. " " .. runs
--   end
--   print("precompiled chunk ran")
-- loaded under the chunk name "=script" (written by the runner itself with
-- io.open(...):write(string.dump(loadstring(source, "=script")))).
function InitEngine()
    qn_RegisterLuaUserFile("greeting.luac")
    print(PrecompiledGreeting("one"))
    print(PrecompiledGreeting("two"))
end
