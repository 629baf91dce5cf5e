-- Numbers no actor call can take as they are: sprite indices at the ends of
-- the int range, opacities and start positions that are not numbers or lie
-- beyond [0, 1]. Each is held to the range (NaN as 0) and the actor goes on.
-- NaN prints differently from one C library to another.
local function show(v) return v ~= v and "nan" or tostring(v) end

function InitEngine()
  local a = qn_AddActor()
  qn_AddActorSprite(a, "box.png")
  qn_SetActorAnimation(a, "blob")
  for _, index in ipairs({ -2147483648, 2147483647, 0, 1 }) do
    qn_ShowActorSprite(a, index)
    print("sprite", index)
  end
  for _, opacity in ipairs({ 0 / 0, -math.huge, math.huge, 1e30, -0.5, 0.5 }) do
    qn_SetActorOpacity(a, opacity)
    print("opacity", show(opacity), string.format("%.4f", qn_GetActorOpacity(a)))
  end
  for _, position in ipairs({ 0 / 0, math.huge, -math.huge, 1e30, 0.5 }) do
    qn_PlayActorAnimationWithStartPosition(a, "walk", position)
    print("start", show(position))
  end
end

function UpdateEngine(ms) end
