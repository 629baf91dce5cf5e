-- Scene gallery: every tap moves to the other scene through the next of the
-- 22 transitions, one second each. The dots along the bottom count the
-- types; the big yellow one is the transition that brought this scene in.
-- Taps during a transition are not heard: the runtime holds touches back
-- until it ends.

NAMES = {
    "fade through black", "cross-fade",
    "tiles fading from the top", "tiles fading from the bottom",
    "tiles fading from the top right", "tiles fading from the bottom left",
    "jump-zoom",
    "move in from the bottom", "move in from the top", "move in from the left", "move in from the right",
    "roto-zoom", "shrink-grow", "split columns", "split rows", "tiles turning off",
    "horizontal flip", "vertical flip", "angular flip",
    "horizontal flip with zoom", "vertical flip with zoom", "angular flip with zoom",
}

-- What each scene shows, so it can be taken down two scenes later (its
-- scene is released by then; the managers keep their entries until asked).
function build(picture, current)
    local made = { images = {}, diagrams = {} }
    local bg = qn_AddRenderImage(picture)
    qn_SetRenderImagePosition(bg, 568, 320)
    table.insert(made.images, bg)
    for t = 1, #NAMES do
        local dot = qn_AddDiagram()
        if t == current then
            qn_SetDiagramColor(dot, 1.0, 0.85, 0.1, 1.0)
            qn_DiagramRenderCircle(dot, 14)
        else
            qn_SetDiagramColor(dot, 1.0, 1.0, 1.0, 0.8)
            qn_DiagramRenderCircle(dot, 7)
        end
        qn_SetDiagramPosition(dot, 100 + (t - 1) * 44.5, 36)
        table.insert(made.diagrams, dot)
    end
    return made
end

function takeDown(made)
    if not made then return end
    for _, id in ipairs(made.images) do qn_RemoveRenderImage(id) end
    for _, id in ipairs(made.diagrams) do qn_RemoveDiagram(id) end
end

function InitEngine()
    shown = 0
    night = false
    current = build("day.png", 0)
    print("tap to see the first transition: " .. NAMES[1])
end

function UpdateEngine(ms) end

function OnTouchBegan(x, y)
    shown = shown % #NAMES + 1
    night = not night
    takeDown(previous)
    previous = current
    qn_ReplaceScene(1.0, shown)
    -- Made at once in the new scene; the old one stays on screen until the
    -- transition begins at the next frame.
    current = build(night and "night.png" or "day.png", shown)
    print(shown .. ": " .. NAMES[shown])
end

function OnTouchMoved(x, y) end
function OnTouchEnded(x, y) end
