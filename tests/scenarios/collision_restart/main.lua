-- An engine restart keeps every collider, its recorded contacts and the ID
-- counter; the emptied object layer takes the outlines with it, and using
-- them afterwards is harmless. The script state is new after the restart,
-- so the second InitEngine tells the two starts apart by collider 1.
function InitEngine()
    if qn_GetColliderOwner(1) ~= 0 then
        print("after the restart: owner of 1", qn_GetColliderOwner(1), "next id",
              qn_AddColliderCircle(qn_GetColliderOwner(1), 0, 0, 10))
        qn_ShowCollider(1)
        qn_SetColliderZOrder(2, 4)
        qn_SetColliderColor(2, 255, 0, 0)
        return
    end
    local a = qn_AddActor()
    print("first start", qn_AddColliderCircle(a, 0, 0, 10), qn_AddColliderCircle(a, 5, 0, 10))
    frame = 0
end

function UpdateEngine(ms)
    frame = (frame or 0) + 1
    print("frame", frame)
    if frame == 1 and qn_GetColliderOwner(3) == 0 then qn_RestartEngine() end
end

function OnCollisionBegin(a, b)
    print("begin", a, b)
end
