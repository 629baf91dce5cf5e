-- Images: a row of arrows showing what a render image can do (placed,
-- turned, scaled, mirrored, tinted, half transparent, layered), and every
-- one of them can be dragged with the finger. The image under the finger is
-- the topmost one: the highest z-order, then the newest.
--
-- qn_GetTextureWidth tells each image's size, so the hit test follows the
-- scale of the image.

local images = {}   -- {id, x, y, z, scale, order}
local held, offsetX, offsetY

local function add(x, y, setup)
    local id = qn_AddRenderImage("arrow.png")
    local image = {id = id, x = x, y = y, z = 0, scale = 1, order = #images + 1}
    qn_SetRenderImagePosition(id, x, y)
    if setup then setup(image) end
    images[#images + 1] = image
    return image
end

local function scale(image, s)
    image.scale = s
    qn_SetRenderImageScale(image.id, s)
end

function InitEngine()
    qn_RemoveAllRenderImage()
    images = {}
    half = qn_GetTextureWidth("arrow.png") / 2
    add(120, 320)
    add(280, 320, function(i) qn_SetRenderImageRotation(i.id, 90) end)
    add(450, 320, function(i) scale(i, 1.6) end)
    add(620, 320, function(i) qn_SetRenderImageScaleY(i.id, -1) end)
    add(780, 320, function(i) qn_SetRenderImageColor(i.id, 120, 255, 160) end)
    add(930, 300, function(i) qn_SetRenderImageOpacity(i.id, 128) end)
    add(960, 340, function(i)
        i.z = -1
        qn_SetRenderImageZOrder(i.id, -1)  -- added later, drawn below its neighbour
    end)
    for k = 0, 9 do
        add(118 + k * 100, 110, function(i)
            scale(i, 0.5)
            qn_SetRenderImageRotation(i.id, k * 36)
            qn_SetRenderImageColor(i.id, 255, 255 - k * 20, 80 + k * 17)
        end)
    end
    print("Drag any arrow with your finger.")
end

local function topmostAt(x, y)
    local best
    for _, image in ipairs(images) do
        local r = half * image.scale
        if math.abs(x - image.x) <= r and math.abs(y - image.y) <= r then
            if not best or image.z > best.z or (image.z == best.z and image.order > best.order) then
                best = image
            end
        end
    end
    return best
end

function OnTouchBegan(x, y)
    held = topmostAt(x, y)
    if held then
        offsetX, offsetY = held.x - x, held.y - y
        print(string.format("picked arrow %d at (%.0f, %.0f)", held.id, x, y))
    end
end

function OnTouchMoved(x, y)
    if not held then return end
    held.x, held.y = x + offsetX, y + offsetY
    qn_SetRenderImagePosition(held.id, held.x, held.y)
end

function OnTouchEnded(x, y)
    if held then
        print(string.format("dropped arrow %d at (%.0f, %.0f)", held.id, held.x, held.y))
        held = nil
    end
end

function UpdateEngine(ms) end
