-- The peer's side of bunnymark: a 1136 x 640 window, vsync off, and only the
-- modules drawing needs.
function love.conf(t)
    t.window.title = "bunnymark"
    t.window.width = 1136
    t.window.height = 640
    t.window.vsync = 0
    t.window.resizable = false
    t.window.highdpi = false
    t.window.msaa = 0
    t.accelerometerjoystick = false
    t.modules.audio = false
    t.modules.sound = false
    t.modules.joystick = false
    t.modules.physics = false
    t.modules.video = false
    t.modules.touch = false
    t.modules.mouse = false
    t.modules.keyboard = false
    t.modules.thread = false
    t.modules.system = false
    t.modules.data = false
end
