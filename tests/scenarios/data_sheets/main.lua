-- Data sheets loaded from the game folder and read by row and column: a
-- comment, skipped short and single-cell lines, empty cells, spaces kept,
-- the "**" end marker, a tab-separated sheet, out-of-range reads, stale IDs,
-- a missing file that uses up no ID, and a separator given as a string.
function dump(id)
    local rows = qn_GetDataSheetRowCount(id)
    print("sheet " .. id .. ": rows " .. rows .. ", columns " .. qn_GetDataSheetColumnCount(id))
    for r = 1, rows do
        local cells = {}
        local c = 1
        while true do
            local v = qn_GetDataSheetValue(id, r, c)
            if v == "[qn_CDataSheet] over column" then break end
            cells[#cells + 1] = "[" .. v .. "]"
            c = c + 1
        end
        print("  row " .. r .. ": " .. table.concat(cells, " "))
    end
end

function InitEngine()
    local items = qn_MakeDataSheet("items.csv", 44)
    print("items.csv ->", items)
    dump(items)
    print("row 0:", qn_GetDataSheetValue(items, 0, 1))
    print("row 99:", qn_GetDataSheetValue(items, 99, 1))
    print("column 0:", qn_GetDataSheetValue(items, 1, 0))
    print("column 4:", qn_GetDataSheetValue(items, 1, 4))
    print("row 3 column 3:", qn_GetDataSheetValue(items, 3, 3))

    print("missing.csv ->", qn_MakeDataSheet("missing.csv", 44))
    local levels = qn_MakeDataSheet("levels.tsv", 9)
    print("levels.tsv ->", levels)
    dump(levels)

    local asString = qn_MakeDataSheet("items.csv", ",")
    print("separator as a string ->", asString)
    dump(asString)

    qn_DeleteDataSheet(items)
    qn_DeleteDataSheet(items)
    qn_DeleteDataSheet(-1)
    print("deleted: rows", qn_GetDataSheetRowCount(items), "columns", qn_GetDataSheetColumnCount(items),
          "value [" .. qn_GetDataSheetValue(items, 1, 1) .. "]")
    print("never made: rows", qn_GetDataSheetRowCount(42), "value [" .. qn_GetDataSheetValue(42, 1, 1) .. "]")
    print("still there:", qn_GetDataSheetValue(levels, 3, 3))
    print("next ->", qn_MakeDataSheet("items.csv", 44))
end
