-- A registered file's mistakes are placed in it.
function helperMistake()
    qn_HideGUI()                                  -- no ID: the root window
end
