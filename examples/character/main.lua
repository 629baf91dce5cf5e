-- A knight made of bones: he breathes in an idle loop; tap him (or anywhere
-- on the right half) and he swings his sword. The swing's frame events say
-- when the blade moves and when it hits; when the swing ends he goes back to
-- breathing. Tap the left half to put a red tint on his sword for the next
-- swing, or take it off again.

function InitEngine()
    qn_RemoveAllActor()
    knight = qn_AddActor()
    qn_SetActorPosition(knight, 568, 200)
    qn_SetActorScale(knight, 2)
    qn_SetActorAnimation(knight, "character")
    qn_PlayActorAnimation(knight, "idle")
    redSword = qn_CreateTextureTint("sword.png", 220, 40, 40)
    tinted = false
    print("idle for " .. qn_GetActorAnimationDuration(knight) .. " ms a breath; tap to swing")
end

function UpdateEngine(ms) end

function OnTouchBegan(x, y)
    if x < 568 then
        tinted = not tinted
        if tinted then
            qn_ChangeActorAnimationImageTint(knight, "sword", redSword)
        else
            qn_ChangeActorAnimationImage(knight, "sword", "sword.png")
        end
        print(tinted and "red sword" or "plain sword")
    elseif qn_GetActorAnimationName(knight) ~= "attack" then
        qn_PlayActorAnimation(knight, "attack")
        print("swing! (" .. qn_GetActorAnimationDuration(knight) .. " ms)")
    end
end

function OnTouchMoved(x, y) end
function OnTouchEnded(x, y) end

function OnFrameEventActorAnimation(id, name)
    print("  " .. name)
end

function OnFinishActorAnimation(id, action)
    print(action .. " done, back to idle")
    qn_PlayActorAnimation(knight, "idle")
end
