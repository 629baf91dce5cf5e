-- Pixel maps: x from the left, y upward from the bottom, both from 0; the
-- same image with and without alpha reads the same colours; anything outside
-- the map, or a stale ID, reads 0; IDs keep growing.
local function rgb(id, x, y)
    return qn_GetPixelMapR(id, x, y) .. "," .. qn_GetPixelMapG(id, x, y) .. "," .. qn_GetPixelMapB(id, x, y)
end

function InitEngine()
    local a = qn_AddPixelMap("map_rgba.png")
    local b = qn_AddPixelMap("map_rgb.png")
    print("ids", a, b)
    for _, p in ipairs({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {0, 0}, {1, 0}, {2, 0}, {3, 0}}) do
        print(p[1], p[2], rgb(a, p[1], p[2]), rgb(b, p[1], p[2]))
    end
    print("outside", rgb(a, 4, 0), rgb(a, 0, 2))
    local missing = qn_AddPixelMap("missing.png")
    print("missing", missing, rgb(missing, 0, 0))
    qn_RemovePixelMap(a)
    qn_RemovePixelMap(a)
    print("removed", rgb(a, 0, 1), "stale", rgb(0, 0, 0), rgb(99, 0, 0))
    print("next", qn_AddPixelMap("map_rgb.png"))
end
