-- package.path still says where to look, but every name is a file of the game
-- folder: one that climbs out of it or is absolute is refused like a missing
-- file (with the usual log line), even though the file exists, and native
-- modules are not searched at all.
package.path = "../script_files/?.lua;/etc/?"
print(pcall(require, "extra"))
print(pcall(require, "passwd"))
print("cpath", package.cpath, "searchers", #package.loaders)
print("extra ran", extraRuns)
