// Script functions of progress bars and radial progress widgets. A GUI ID
// that names no window, or a widget of another kind than the function acts
// on, changes nothing and gives 0.
#include "gui/manager/GUIManager.h"
#include "gui/progressbar/ProgressRadial.h"
#include "gui/progressbar/Progressbar.h"
#include "script/GlueSupport.h"
#include "script/Registry.h"

namespace {
// Both kinds are recognised by their type code.
qn_CGUIProgressbar* progressbar(unsigned int id) {
    qn_CGUIWindow* w = QNGUIMANAGER::GetGUI(id);
    // The null test has to come first, as the type code is read through the pointer.
    if (!w || w->GetGUIType() != QNGUIMANAGER::GUI_TYPE_PROGRESSBAR) return nullptr;
    // The cast gives null if the object is not of this class after all, so callers need just one
    // null test for a stale ID, a wrong type code and a wrong class.
    return dynamic_cast<qn_CGUIProgressbar*>(w);
}
// Works like progressbar() with the other type code. The radial functions below all look their
// widget up here, so the ID of a progress bar gives them null and they do nothing.
qn_CGUIProgressRadial* radial(unsigned int id) {
    qn_CGUIWindow* w = QNGUIMANAGER::GetGUI(id);
    if (!w || w->GetGUIType() != QNGUIMANAGER::GUI_TYPE_PROGRESS_RADIAL) return nullptr;
    return dynamic_cast<qn_CGUIProgressRadial*>(w);
}
}  // namespace

// The value is passed on unchecked; SetMaxValue itself refuses 0 or less and keeps the old
// maximum.
void LuaGlue_SetProgressbarMaxValue(unsigned int id, int value) {
    if (qn_CGUIProgressbar* bar = progressbar(id)) bar->SetMaxValue(value);
}
// The value is clamped against the maximum of this moment, so a script should set the maximum
// first. From the starting maximum of 100, value 150 and then maximum 200 leaves 100 of 200, half
// a bar; the other order gives 150 of 200.
void LuaGlue_SetProgressbarCurValue(unsigned int id, int value) {
    if (qn_CGUIProgressbar* bar = progressbar(id)) bar->SetCurValue(value);
}
void LuaGlue_SetProgressbarType(unsigned int id, int type) {
    // Runs before the lookup, so the code is checked even when the ID names no bar. The result
    // does not stop the call: a type of 7 still reaches the bar, whose switch falls to its default
    // and grows from the left.
    LuaGlue_CheckCode(type, 0, 3,
                      "no bar side (0 left, 1 right, 2 bottom, 3 top), the bar grows from the left");
    if (qn_CGUIProgressbar* bar = progressbar(id)) bar->SetProgressbarType(type);
}

// Seconds and percentage go through as given; the widget looks up the texture and decides whether
// the old countdown is replaced.
void LuaGlue_PlayProgressToRadial(unsigned int id, float seconds, float startPercentage,
                                  const char* textureName) {
    if (qn_CGUIProgressRadial* r = radial(id)) r->PlayProgressToRadial(seconds, startPercentage, textureName);
}
// Removes the timer node, so unlike a pause this cannot be resumed; the widget needs a new play.
void LuaGlue_StopProgressToRadial(unsigned int id) {
    if (qn_CGUIProgressRadial* r = radial(id)) r->StopProgressToRadial();
}
// The node stays in place with its percentage, which can still be read or set during the pause.
void LuaGlue_PauseProgressToRadial(unsigned int id) {
    if (qn_CGUIProgressRadial* r = radial(id)) r->PauseProgressToRadial();
}
void LuaGlue_ResumeProgressToRadial(unsigned int id) {
    if (qn_CGUIProgressRadial* r = radial(id)) r->ResumeProgressToRadial();
}
void LuaGlue_SetProgressToRadialPercentage(unsigned int id, float percentage) {
    if (qn_CGUIProgressRadial* r = radial(id)) r->SetProgressToRadialPercentage(percentage);
}
float LuaGlue_GetRemainPercentageProgressToRadial(unsigned int id) {
    const qn_CGUIProgressRadial* r = radial(id);
    // A result of 0 is ambiguous: a finished countdown, a stopped one and an ID that names no
    // radial widget all give it.
    return r ? r->GetRemainPercentageProgressToRadial() : 0.0f;
}

LuaGlueRun LuaGlue_RunProgressbars() {
    // Static, so the entries outlive the call that returns them. Each entry ties a script name to
    // its function, its argument names and its help text; a change to a function's parameters has
    // to be carried over to the argument names by hand.
    static const LuaGlueEntry entries[] = {
        QN_GLUE(
            "qn_SetProgressbarMaxValue", LuaGlue_SetProgressbarMaxValue, "id, maxValue",
            "Sets the value of a full bar (100 to start); 0 or less is ignored, and the current value is not "
            "clamped to it until set again. A stale ID or a widget that is no progress bar does nothing."),
        QN_GLUE("qn_SetProgressbarCurValue", LuaGlue_SetProgressbarCurValue, "id, value",
                "Sets the bar's value, held in 0 to the maximum (100 to start); the bar fills value / "
                "maximum of the window, as a grey bar in a black frame or as that part of the window's "
                "texture. A stale ID or a widget that is no progress bar does nothing."),
        QN_GLUE("qn_SetProgressbarType", LuaGlue_SetProgressbarType, "id, side",
                "Sets the side the bar grows from: 0 left, 1 right, 2 bottom, 3 top; any other value grows "
                "from the left. A stale ID or a widget that is no progress bar does nothing."),
    };
    return entries;
}

LuaGlueRun LuaGlue_RunRadialProgress() {
    // Kept apart from the progress bar table, so a new radial function is exposed to scripts by an
    // entry here.
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_PlayProgressToRadial", LuaGlue_PlayProgressToRadial,
                "id, seconds, startPercent, fileName",
                "Starts the countdown of a radial progress widget (qn_AddGUI type 1004): the image jumps to "
                "startPercent (0-100) and runs down to 0 over the seconds, counter-clockwise from twelve "
                "o'clock, replacing any running one. An image that cannot be loaded does nothing (a running "
                "countdown goes on)."),
        QN_GLUE(
            "qn_StopProgressToRadial", LuaGlue_StopProgressToRadial, "id",
            "Removes the countdown and its image; the remaining percentage then reads 0. Like every radial "
            "function, does nothing for an ID that names no GUI type 1004."),
        QN_GLUE("qn_PauseProgressToRadial", LuaGlue_PauseProgressToRadial, "id",
                "Pauses the running countdown where it is; qn_ResumeProgressToRadial goes on from there."),
        QN_GLUE("qn_ResumeProgressToRadial", LuaGlue_ResumeProgressToRadial, "id",
                "Resumes a countdown paused by qn_PauseProgressToRadial."),
        QN_GLUE(
            "qn_SetProgressToRadialPercentage", LuaGlue_SetProgressToRadialPercentage, "id, percent",
            "Sets the countdown's remaining percentage (clamped to 0-100); a running countdown goes on from "
            "there and still ends at its time. Does nothing before the first qn_PlayProgressToRadial."),
        QN_GLUE("qn_GetRemainPercentageProgressToRadial", LuaGlue_GetRemainPercentageProgressToRadial, "id",
                "Returns the remaining percentage (0-100) of the countdown; 0 before the first play, after a "
                "stop, for any other widget or a stale ID. It reads 0 until the frame after a play."),
    };
    return entries;
}
