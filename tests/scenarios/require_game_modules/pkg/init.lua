return {name = "pkg/init.lua"}
