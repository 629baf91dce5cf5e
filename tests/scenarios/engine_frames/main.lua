-- InitEngine runs once; UpdateEngine gets whole milliseconds every frame.
inits = 0
frames = 0
function InitEngine()
    inits = inits + 1
    print("InitEngine", inits)
end
function UpdateEngine(ms)
    frames = frames + 1
    print("UpdateEngine", frames, ms)
end
