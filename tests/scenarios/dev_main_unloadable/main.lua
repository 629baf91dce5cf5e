-- main.lua that does not load: with --dev the start says so, once.
function InitEngine()
    print("never"
end
