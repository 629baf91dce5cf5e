-- Text windows given outline widths, shadow offsets, spacings and font
-- sizes at the ends of what a script can pass: each is measured and drawn
-- within the label's bounds (outline 256, shadow 1024 on each axis, size
-- 1024), a text too wide for any texture is measured but not drawn, and
-- the game goes on.
local function label(name, size, text)
  local g = qn_AddGUI(0, 0, name); qn_SetGUIFont(g, "", size); qn_SetGUIText(g, text)
  return g, qn_GetGUITextWidth(g), qn_GetGUITextHeight(g)
end
local function grown(g, w, h) return (qn_GetGUITextWidth(g) - w) .. " " .. (qn_GetGUITextHeight(g) - h) end

function InitEngine()
  local a, aw, ah = label("a", 20, "outline")
  qn_SetGUITextOutline(a, 255, 0, 0, 2147483647)
  print("outline 2^31-1: grows " .. grown(a, aw, ah))

  local b, bw, bh = label("b", 20, "shadow")
  for _, c in ipairs({
    {"-2^31, -2^31", -2147483648, -2147483648}, {"2^31-1, 1e30", 2147483647, 1e30},
    {"-1e30, math.huge", -1e30, math.huge}, {"0/0, 3", 0 / 0, 3}, {"1023.6, -2", 1023.6, -2},
  }) do
    qn_SetGUITextShadow(b, c[2], c[3], 0, 0, 0)
    print("shadow " .. c[1] .. ": grows " .. grown(b, bw, bh))
  end

  local _, w1024, h1024 = label("c", 1024, "Wi")
  for _, size in ipairs({4096, 2147483647}) do
    local _, w, h = label("size" .. size, size, "Wi")
    print("size " .. size .. " measures as 1024: " .. tostring(w == w1024 and h == h1024))
  end

  for _, space in ipairs({3e38, -3e38}) do
    local d, dw = label("space" .. space, 20, "wide")
    qn_SetGUITextSpace(d, space)
    print("space " .. space .. ": wider than any texture: " .. tostring(qn_GetGUITextWidth(d) > 16777216))
  end
  print("survived")
end
local frames = 0
function UpdateEngine()
  frames = frames + 1
  if frames == 2 then print("drawn") end
end
