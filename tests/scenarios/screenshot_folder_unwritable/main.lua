-- A screenshot asked for in a folder that cannot take files (the kernel's
-- /proc, also for a user who may write anywhere): the run stops before the
-- game starts, with exit code 2 and one line saying which.
function InitEngine() print("never launched") end
