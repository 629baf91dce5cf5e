-- Modules come from the game folder whatever the working directory (the
-- suite plays this from the build folder): dots are folders, package.loaded
-- keeps each module, and a miss lists every name tried.
local util = require "lib.util"
print("twice", util.twice(21))
print("cached", require("lib.util") == util, package.loaded["lib.util"] == util, utilLoads)
print("package", require("pkg").name)
print("missing", pcall(require, "lib.nothing"))
local ok, err = pcall(require, "lib.broken")
print("broken", ok, err)
ok, err = pcall(require, "lib.raises")
print("raises", ok, err)
package.preload["made.here"] = function(name) return {from = name} end
print("preload", require("made.here").from)
