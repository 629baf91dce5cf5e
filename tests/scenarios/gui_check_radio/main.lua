-- Check buttons and radio groups from the script's side: toggling by touch
-- with "OnCheckButton", setting without it, a radio member that cannot be
-- unchecked by touch, what removing members selects, releasing the group,
-- and the functions that act only on buttons.
function InitEngine()
    solo = qn_AddGUI(2, 0, "solo")
    qn_SetGUIPosition(solo, 50, 400)
    r = {}
    for i = 1, 3 do
        r[i] = qn_AddGUI(2, 0, "r" .. i)
        qn_SetGUIPosition(r[i], 200 * i, 100)
    end
    plain = qn_AddGUI(1, 0, "plain")
    qn_SetGUIPosition(plain, 900, 400)
    window = qn_AddGUI(0, 0, "window")
    qn_SetGUIPosition(window, 900, 100)

    print("types", qn_IsButtonTypeGUI(plain), qn_IsButtonTypeGUI(solo), qn_IsButtonTypeGUI(window),
          qn_IsButtonTypeGUI(0), qn_IsButtonTypeGUI(999))
    qn_SetCheckButtonChecked(solo, true)
    print("set, no callback:", qn_IsCheckedButton(solo))
    qn_SetCheckButtonChecked(solo, false)
    qn_SetCheckButtonChecked(plain, true)   -- not a check button: nothing
    qn_SetCheckButtonChecked(window, true)
    print("others unchanged:", qn_IsCheckedButton(plain), qn_IsCheckedButton(window))

    group = qn_MakeRadioButtonGroup()
    print("first group", group)
    qn_AddCheckButtonToRadioGroup(window, group)  -- not a check button
    qn_AddCheckButtonToRadioGroup(r[1], 999)      -- no such group
    for i = 1, 3 do qn_AddCheckButtonToRadioGroup(r[i], group) end
    qn_AddCheckButtonToRadioGroup(r[1], group)    -- already in it
    states("three added")
    frame = 0
end

function states(what)
    local s = {}
    for i = 1, 3 do s[i] = qn_IsCheckedButton(r[i]) and "x" or "." end
    print(what .. ": " .. table.concat(s))
end

changes = {
    [5] = function()
        qn_RemoveCheckButtonFromRadioGroup(r[2])
        states("second removed")
        qn_RemoveCheckButtonFromRadioGroup(r[1])
        states("first removed")
        qn_RemoveCheckButtonFromRadioGroup(solo)  -- in no group: only unchecked
    end,
    [7] = function()
        for i = 1, 3 do qn_AddCheckButtonToRadioGroup(r[i], group) end
        states("back in, r3 stays chosen")
        qn_ReleaseRadioButtonGroup(group)
        qn_ReleaseRadioButtonGroup(group)  -- gone: nothing
        states("group released")
        print("next group", qn_MakeRadioButtonGroup())
    end,
}

function UpdateEngine(ms)
    frame = frame + 1
    if changes[frame] then changes[frame]() end
end

function OnCheckButton(id)
    print("OnCheckButton", qn_GetGUIName(id), qn_IsCheckedButton(id))
    if id ~= solo then states("  group") end
end
function OnButtonDown(id) print("OnButtonDown", qn_GetGUIName(id), "down:", qn_IsCheckedButton(id)) end
function OnButtonUp(id) print("OnButtonUp", qn_GetGUIName(id), "down:", qn_IsCheckedButton(id)) end
function OnTouchBegan(x, y) end
function OnTouchEnded(x, y) end
