-- Resource names stay inside the game folder: an absolute name and names
-- that climb out to files beside it are refused like missing files, with one
-- log line each, and the outside script's code does not run; names that
-- stay inside load as usual.
function InitEngine()
    print("/etc/passwd ->", qn_MakeDataSheet("/etc/passwd", 58))
    print("../data_sheets/items.csv ->", qn_MakeDataSheet("../data_sheets/items.csv", 44))
    print("../string_table/strings.txt ->", qn_LoadStringTable("../string_table/strings.txt"))
    qn_RegisterLuaUserFile("../script_files/extra.lua")
    print("extra.lua ran:", extraRuns)
    local inside = qn_MakeDataSheet("./sheets/../sheet.csv", 44)
    print("./sheets/../sheet.csv ->", inside, qn_GetDataSheetValue(inside, 1, 2))
end
function UpdateEngine(ms) end
