-- Frames whose time is far beyond any range: a time scale of 1e30 (each
-- update gets the largest int), and armatures driven backwards without end.
-- The particle effect ends, the armatures stop at their first frame.
frame = 0
function InitEngine()
  particle = qn_PlayParticle(568, 320, "two_seconds.plist", 1)
  for i, speed in ipairs({ -math.huge, -1e30, math.huge }) do
    local a = qn_AddActor()
    qn_SetActorAnimation(a, "blob")
    qn_PlayActorAnimation(a, "walk")
    qn_SetAnimationSpeed(a, speed)
  end
  qn_SetEngineTimeScale(1e30)
end

function UpdateEngine(ms)
  frame = frame + 1
  if frame == 1 then qn_SetEngineTimeScale(-1e30) end
  if frame == 3 then print("alive particle effects", qn_GetAliveParticleCount()) end
end
