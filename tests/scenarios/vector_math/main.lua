-- A turret aims at a target, turns its barrel and fires a shell that reaches
-- the target in five frames; every frame the stretch the shell flew is
-- tested against two drones and a balloon.
-- Numbers are printed as exact single-precision values ("%.9g"): the degree
-- factors are based on 3.14, so a right angle is 90.0456.

function exact(x)
    if x ~= x then return "nan" end
    return string.format("%.9g", x)
end

function show(...)
    local t = {}
    for i, v in ipairs({...}) do
        t[i] = type(v) == "number" and exact(v) or tostring(v)
    end
    print(table.concat(t, " "))
end

turret = {x = 568, y = 80}
drones = {
    {name = "drone on the path", x = 748, y = 320, r = 30},
    {name = "drone beside the path", x = 708, y = 350, r = 30},
    {name = "balloon beside the path", x = 708, y = 350, r = 60},
}

function aim(x, y)
    qn_SetVector2D(turret.x, turret.y, x, y)
    show("aim at", x, y, "length", qn_GetVector2DLength(),
         "normal", qn_GetVector2DNormalX(), qn_GetVector2DNormalY(),
         "degree", qn_GetVectorAngleDegree(), "radian", qn_GetVectorAngleRadian())
end

function InitEngine()
    aim(268, 80)    -- left
    aim(568, 480)   -- straight up: -0
    aim(568, -20)   -- straight down
    aim(568, 80)    -- the turret itself: no direction
    aim(868, 480)   -- the target

    -- The barrel, 40 long, turned clockwise from pointing right (by 0 too:
    -- that is a turn by 360 - 0 of the 3.14-based radians); the current
    -- vector itself is not turned.
    qn_SetVector2D(0, 0, 40, 0)
    for _, degree in ipairs({0, 90, 180, 270, 360}) do
        show("barrel turned", degree, "tip", qn_GetVector2DRotationX(degree), qn_GetVector2DRotationY(degree))
    end
    show("barrel length after turning", qn_GetVector2DLength())

    -- Counterclockwise angles between headings.
    show("angle from right to up", qn_GetVectorAngle(0, 1, 1, 0))
    show("angle from up to right", qn_GetVectorAngle(10, 0, 0, 10))
    show("angle from the aim to itself", qn_GetVectorAngle(300, 400, 3, 4))
    show("angle from left to right", qn_GetVectorAngle(1, 0, -1, 0))

    -- How far each drone is from the flight line.
    for _, d in ipairs(drones) do
        show(d.name, "is", qn_GetDistancePointToLine(d.x, d.y, turret.x, turret.y, 868, 480), "from the path")
    end
    show("a vertical line is measured as a steep one:", qn_GetDistancePointToLine(3, 0, 0, 0, 0, 10))

    shellX, shellY = turret.x, turret.y
    stepX, stepY = (868 - turret.x) / 5, (480 - turret.y) / 5
end

function test(name, cx, cy, r, x1, y1, x2, y2)
    qn_SetSegmentToCircle(cx, cy, r, x1, y1, x2, y2)
    local count = qn_GetCrossCountSegmentToCircle()
    local line = {name, "cross", qn_IsCrossSegmentToCircle(), "count", count}
    for point = 1, count do
        line[#line + 1] = "point" .. point
        line[#line + 1] = qn_GetCrossPositionXSegmentToCircle(point)
        line[#line + 1] = qn_GetCrossPositionYSegmentToCircle(point)
    end
    show(unpack(line))
end

frame = 0
function UpdateEngine(ms)
    frame = frame + 1
    if frame <= 5 then
        local x, y = shellX + stepX, shellY + stepY
        show("frame", frame, "shell from", shellX, shellY, "to", x, y)
        for _, d in ipairs(drones) do test("  " .. d.name, d.x, d.y, d.r, shellX, shellY, x, y) end
        shellX, shellY = x, y
    elseif frame == 6 then
        -- Touching at an end: counts for a level stretch, not for an upright one.
        test("level stretch ending on the circle", 0, 0, 5, 5, 0, 10, 0)
        test("upright stretch ending on the circle", 0, 0, 5, 0, 5, 0, 10)
        test("tangent line", 0, 0, 5, -10, 5, 10, 5)
        test("upright tangent line", 0, 0, 5, 5, -10, 5, 10)
        test("stretch inside the circle", 0, 0, 5, -1, 0, 1, 0)
        test("stretch short of the circle", 0, 0, 5, 6, 0, 10, 0)
        test("a point inside the circle", 0, 0, 5, 1, 1, 1, 1)
        test("negative radius", 0, 0, -5, -1, 0, 1, 0)
        show("point 3 is", qn_GetCrossPositionXSegmentToCircle(3), qn_GetCrossPositionYSegmentToCircle(3))
    end
end
