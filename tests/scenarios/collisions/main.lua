-- Colliders on actors. Each case stands in its own stretch of the world so
-- the cases never touch each other. The pass runs before UpdateEngine, so a
-- change made in UpdateEngine shows in the next frame's pass, and the other
-- collider of a pair is tested where its own last turn left it.
local function say(what, a, b)
    print("frame " .. (frame + 1), what, a, b)
end

function OnCollisionBegin(a, b)
    say("begin", a, b)
    if a == h1 then
        qn_RemoveCollider(h1)  -- its own turn: no more tests of h1 this pass
        print("removed inside its callback", qn_GetColliderOwner(h1))
    end
end

function OnCollisionEnd(a, b)
    say("end", a, b)
end

local function actorAt(x, y)
    local id = qn_AddActor()
    qn_SetActorPosition(id, x, y)
    return id
end

function InitEngine()
    frame = 0
    print("circles 20 apart", qn_IsCollisionCircleToCircle(0, 0, 10, 20, 0, 10))
    print("circles 20.001 apart", qn_IsCollisionCircleToCircle(0, 0, 10, 20.001, 0, 10))
    print("segment ending on the circle", qn_IsCollisionSegmentToCircle(0, 0, 5, 5, 0, 10, 0))
    print("vertical segment ending on it", qn_IsCollisionSegmentToCircle(0, 0, 5, 0, 5, 0, 10))
    print("segment inside", qn_IsCollisionSegmentToCircle(0, 0, 5, -1, 0, 1, 0))
    print("segment outside", qn_IsCollisionSegmentToCircle(0, 0, 5, 6, 0, 10, 0))
    print("negative radius", qn_IsCollisionSegmentToCircle(0, 0, -5, -1, 0, 1, 0))

    -- A failed add takes no ID.
    print("no such actor", qn_AddColliderCircle(99, 0, 0, 10), qn_AddColliderRect(0, 0, 0, 5, 5))
    a, b = actorAt(100, 100), actorAt(200, 100)
    c1 = qn_AddColliderCircle(a, 0, 0, 10)
    c2 = qn_AddColliderCircle(b, -80, 0, 10)  -- centre (120, 100): 20 from c1, touching
    print("first ids", c1, c2, "owners", qn_GetColliderOwner(c1), qn_GetColliderOwner(c2),
          qn_GetColliderOwner(99))

    -- Rectangles whose edges touch; circles inside a rectangle.
    local r = actorAt(1000, 100)
    print("rects", qn_AddColliderRect(r, 0, 0, 10, 10), qn_AddColliderRect(r, 10, 0, 10, 10))
    local box = actorAt(2000, 100)
    print("box, small and big circle", qn_AddColliderRect(box, 0, 0, 100, 100),
          qn_AddColliderCircle(box, 0, 0, 5), qn_AddColliderCircle(box, 0, 0, 80))

    -- Contacts made by hand before the first pass: only the lower ID's counts.
    e1, e2 = actorAt(3000, 100), actorAt(3005, 100)
    ce1, ce2 = qn_AddColliderCircle(e1, 0, 0, 10), qn_AddColliderCircle(e2, 0, 0, 10)
    qn_SetCollisionBegin(ce1, ce2)
    local f1, f2 = actorAt(4000, 100), actorAt(4005, 100)
    local cf1, cf2 = qn_AddColliderCircle(f1, 0, 0, 10), qn_AddColliderCircle(f2, 0, 0, 10)
    qn_SetCollisionBegin(cf2, cf1)
    print("by hand", ce1, ce2, cf1, cf2)

    -- Removed while touching: nothing fires.
    local g = actorAt(5000, 100)
    g1, g2 = qn_AddColliderCircle(g, 0, 0, 10), qn_AddColliderCircle(g, 0, 0, 10)

    -- Three on one spot; the first is removed inside its own begin callback.
    local h = actorAt(6000, 100)
    h1, h2, h3 = qn_AddColliderCircle(h, 0, 0, 10), qn_AddColliderCircle(h, 0, 0, 10),
                 qn_AddColliderCircle(h, 0, 0, 10)
    print("removal", g1, g2, h1, h2, h3)

    -- An owner removed: its collider stays where it was, and is tested from
    -- the side of the other collider.
    k = actorAt(7000, 100)
    m = actorAt(7000, 300)
    k1, m1 = qn_AddColliderCircle(k, 0, 0, 10), qn_AddColliderRect(m, 0, 0, 10, 10)
    print("orphan", k1, m1)
end

function UpdateEngine(ms)
    frame = frame + 1
    if frame == 1 then
        qn_SetActorPosition(b, 300, 100)  -- c2 to (220, 100)
        qn_RemoveCollider(g2)
        print("removed", g2, "owner now", qn_GetColliderOwner(g2))
        qn_RemoveActor(k)
        qn_SetActorPosition(m, 7005, 100)
    elseif frame == 2 then
        qn_SetActorPosition(e2, 3100, 100)
    end
end
