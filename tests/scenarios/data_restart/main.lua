-- An engine restart deletes every data sheet and starts their IDs again at
-- 1, while the string table keeps what it loaded (it is the only state here
-- that crosses into the new script state).
function InitEngine()
    if qn_GetString("RESTARTED") == "UNKNOWN STRING" then
        print("first start: sheets", qn_MakeDataSheet("sheet.csv", 44), qn_MakeDataSheet("sheet.csv", 44))
        qn_LoadStringTable("strings.txt")
        restartAsked = false
    else
        print("after restart: string", qn_GetString("RESTARTED"))
        print("after restart: old sheet 2 rows", qn_GetDataSheetRowCount(2),
              "value [" .. qn_GetDataSheetValue(2, 1, 1) .. "]")
        print("after restart: new sheet", qn_MakeDataSheet("sheet.csv", 44))
        restartAsked = true
    end
end

function UpdateEngine(ms)
    if not restartAsked then
        restartAsked = true
        qn_RestartEngine()
    end
end
