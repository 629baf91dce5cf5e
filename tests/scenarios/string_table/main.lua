-- String tables loaded from the game folder and read by key: CR LF and bare
-- LF lines, a comment, lines with the wrong number of fields, an empty text,
-- the empty key, UTF-8 bytes, a second file overriding the first, and a file
-- that is not there.
function show(key)
    local text = qn_GetString(key)
    print(string.format("%-10s [%s]", tostring(key), tostring(text)))
end

function InitEngine()
    print("load strings.txt", qn_LoadStringTable("strings.txt"))
    for _, key in ipairs({"TITLE", "//TITLE", "GREETING", "TWO_TABS", "EMPTY", "NO_TEXT",
                          "ESCAPE", "", "UTF8", "SHARED", "LATE", "title"}) do
        show(key)
    end
    show(nil)
    print("load missing.txt", qn_LoadStringTable("missing.txt"))
    print("load nil", qn_LoadStringTable(nil))
    print("load strings_more.txt", qn_LoadStringTable("strings_more.txt"))
    show("SHARED")
    show("LATE")
    show("TITLE")
end
