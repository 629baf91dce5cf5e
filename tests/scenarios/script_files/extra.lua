extraRuns = (extraRuns or 0) + 1
print("extra.lua runs", extraRuns)
