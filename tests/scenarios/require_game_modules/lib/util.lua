utilLoads = (utilLoads or 0) + 1
print("util runs as", ...)
return {twice = function(x) return 2 * x end}
