-- Built against LuaJIT, the state keeps its ffi library from the game: the
-- library calls any C function and reads any memory. Under Lua 5.1 there is
-- none to begin with, so the output is the same for both.
print("require ffi", (pcall(require, "ffi")))
print("preloaded", package.preload.ffi ~= nil, package.loaded.ffi ~= nil, ffi ~= nil)
