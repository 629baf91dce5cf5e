-- A text window at 80 px given the widest outline a float can ask for: the
-- outline is drawn at the widest one a label takes (256), the measured size
-- grows by twice that, and the game goes on drawing.
local g, w, h
local function grown() return (qn_GetGUITextWidth(g) - w) .. " " .. (qn_GetGUITextHeight(g) - h) end
function InitEngine()
  g = qn_AddGUI(0, 0, "label"); qn_SetGUISize(g, 300, 60)
  qn_SetGUIFont(g, "", 80); qn_SetGUIText(g, "abc")
  w, h = qn_GetGUITextWidth(g), qn_GetGUITextHeight(g)
  local cases = {
    {"4", 4}, {"256", 256}, {"257", 257}, {"2^31-1", 2147483647},
    {"1e30", 1e30}, {"math.huge", math.huge}, {"0/0", 0 / 0}, {"-5", -5},
  }
  for _, c in ipairs(cases) do
    qn_SetGUITextOutline(g, 255, 0, 0, c[2])
    print("outline " .. c[1] .. ": grows " .. grown())
  end
  qn_SetGUITextOutline(g, 255, 0, 0, 2147483647)
end
local frames = 0
function UpdateEngine()
  frames = frames + 1
  if frames == 2 then print("drawn, grows " .. grown()) end
end
