-- Collider outlines in the object layer: white when new, drawn where the
-- collider is once the pass has moved them; a recoloured one keeps its
-- z-order and hidden state; a hidden one shows nothing; a removed one is
-- gone. A collider recoloured in UpdateEngine (after the pass) shows its
-- new outline at the layer's origin in that frame (shot 2) and in place
-- after the next pass (shot 3).
function InitEngine()
    local a = qn_AddActor()
    qn_SetActorPosition(a, 300, 320)
    qn_AddColliderCircle(a, 0, 0, 60)                 -- white circle at (300, 320)
    local rect = qn_AddColliderRect(a, 400, 0, 200, 100)
    qn_SetColliderZOrder(rect, 2)
    qn_SetColliderColor(rect, 255, 64, 0)             -- orange rectangle at (700, 320)
    local hidden = qn_AddColliderCircle(a, 500, 200, 40)
    qn_HideCollider(hidden)
    qn_SetColliderColor(hidden, 0, 255, 0)            -- rebuilt, still hidden
    local gone = qn_AddColliderRect(a, -200, -200, 50, 50)
    qn_RemoveCollider(gone)
    local b = qn_AddActor()
    qn_SetActorPosition(b, 900, 150)
    blue = qn_AddColliderCircle(b, 0, 0, 30)
    qn_SetColliderColor(blue, 0, 128, 255)            -- blue circle at (900, 150)
    print("owners", qn_GetColliderOwner(rect), qn_GetColliderOwner(gone), qn_GetColliderOwner(blue))
end

frame = 0
function UpdateEngine(ms)
    frame = frame + 1
    if frame == 2 then qn_SetColliderColor(blue, 255, 255, 0) end
end
