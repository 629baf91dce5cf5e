-- How script values arrive in the registered functions.
function InitEngine()
    -- A negative seed arrives as 0.
    qn_SetRandomSeed(0)
    local a = {qn_GetRandomNumber(1, 1000), qn_GetRandomNumber(1, 1000)}
    qn_SetRandomSeed(-5)
    local b = {qn_GetRandomNumber(1, 1000), qn_GetRandomNumber(1, 1000)}
    print("seed -5 is seed 0:", a[1] == b[1] and a[2] == b[2])
    -- Numbers as text, numeric strings as numbers, extra arguments ignored.
    qn_LoadStringTable("strings.txt")
    print("key 12 as a number:", qn_GetString(12))
    print("key nil:", qn_GetString(nil), "key table:", qn_GetString({}))
    print("bounds ' 5 ' and '0x5':", qn_GetRandomNumber(" 5 ", "0x5", 99))
    print("bounds 2.9 and -2.9:", qn_GetRandomNumber(2.9, 2.9), qn_GetRandomNumber(-2.9, -2.9))
    -- IDs: -1 is 0, which names nothing; a separator as a string is 0.
    local sheet = qn_MakeDataSheet("sheet.csv", 44)
    print("sheet", sheet, "rows", qn_GetDataSheetRowCount(sheet), "rows of -1:", qn_GetDataSheetRowCount(-1))
    print("cell 2,1 with rows given as strings:", qn_GetDataSheetValue(sheet, "2", "1"))
    local other = qn_MakeDataSheet("sheet.csv", ",")
    print("separator ',' as a string: rows", qn_GetDataSheetRowCount(other))
    -- Booleans: the number 0 and the string "0" are false, 2 and "1" true, "true" false.
    for _, v in ipairs({0, "0", 2, "1", "true", true, false}) do
        local id = qn_AddTimer(0, v)
        repeatOf[id] = tostring(v) .. " (" .. type(v) .. ")"
    end
end
repeatOf = {}
fires = {}
frame = 0
function OnTimer(id) fires[id] = (fires[id] or 0) + 1 end
function UpdateEngine(ms)
    frame = frame + 1
    if frame == 3 then
        local ids = {}
        for id in pairs(repeatOf) do ids[#ids + 1] = id end
        table.sort(ids)
        for _, id in ipairs(ids) do
            print("repeat given " .. repeatOf[id] .. ":", fires[id] == 3)
        end
    end
end
