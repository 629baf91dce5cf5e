function InitEngine() print("never launched") end
