-- What scroll windows and page views draw: a list of six textured, labelled
-- rows scrolled part-way (the rows cut at the view's top and bottom edges),
-- and a page view caught half-way through a turn from page 1 to page 2.
function InitEngine()
    list = qn_AddGUI(3, 0, "list")
    qn_SetGUIPosition(list, 60, 180)
    qn_SetGUISize(list, 320, 260)
    qn_SetScrollSize(list, 320, 6 * 70 + 10)
    for i = 1, 6 do
        local row = qn_AddGUI(0, list, "row" .. i)
        qn_SetGUIPosition(row, 10, 6 * 70 + 10 - i * 70)   -- row 1 at the top
        qn_SetGUISize(row, 300, 60)
        local icon = qn_AddGUI(0, row, "icon" .. i)
        qn_SetGUIPosition(icon, 5, 5)
        qn_SetGUISize(icon, 50, 50)
        qn_SetGUITexture(icon, "quadrants.png")
        qn_OnGUITextureAutoResize(icon)
        qn_SetGUIFont(row, "", 24)
        qn_SetGUIText(row, "Item " .. i)
    end

    pages = qn_AddGUI(8, 0, "pages")
    qn_SetGUIPosition(pages, 560, 160)
    qn_SetGUISize(pages, 400, 300)
    for i = 1, 3 do
        local page = qn_AddGUI(0, pages, "page" .. i)
        qn_SetGUIPosition(page, 20, 20)
        qn_SetGUISize(page, 360, 260)
        qn_SetGUIFont(page, "", 40)
        qn_SetGUIText(page, "Page " .. i)
        local picture = qn_AddGUI(0, page, "picture" .. i)
        qn_SetGUIPosition(picture, 130, 20)
        qn_SetGUISize(picture, 100, 100)
        qn_SetGUITexture(picture, "quadrants.png")
        qn_OnGUITextureAutoResize(picture)
    end
    frame = 1
end

function UpdateEngine(ms)
    -- Refreshes bring the list back to the top: scroll once they are done.
    if frame == 2 then
        qn_SetScrollPosition(list, -110, false)
        qn_ScrollPageView(pages, 2)
    end
    frame = frame + 1
end
