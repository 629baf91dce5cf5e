// The ordered list of script functions against the complete list of names.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "script/ApiReference.h"
#include "script/Registry.h"

namespace {

// Every script function, in registration order, one run per line.
const std::vector<std::vector<std::string>> kRuns = {
    {"qn_GetOSType", "qn_GetScreenWidth", "qn_GetScreenHeight", "qn_Log"},
    {"qn_RegisterLuaUserFile", "qn_ReloadLuaFiles"},
    {"qn_GetCurrentTime", "qn_AddTimer", "qn_RemoveTimer"},
    {"qn_SetRandomSeed", "qn_GetRandomNumber"},
    {"qn_SetVector2D", "qn_GetVector2DLength", "qn_GetVector2DNormalX", "qn_GetVector2DNormalY",
     "qn_GetVectorAngleDegree", "qn_GetVectorAngleRadian", "qn_GetVectorAngle", "qn_GetVector2DRotationX",
     "qn_GetVector2DRotationY", "qn_GetDistancePointToLine", "qn_SetSegmentToCircle",
     "qn_IsCrossSegmentToCircle", "qn_GetCrossCountSegmentToCircle", "qn_GetCrossPositionXSegmentToCircle",
     "qn_GetCrossPositionYSegmentToCircle"},
    {"qn_LoadImagePack", "qn_CreateTextureHSL", "qn_DeleteTextureHSL", "qn_CreateTextureTint",
     "qn_DeleteTextureTint", "qn_GetTextureWidth", "qn_GetTextureHeight"},
    {"qn_PopScene", "qn_PushScene", "qn_ReplaceScene"},
    {"qn_AddRenderImage", "qn_RemoveRenderImage", "qn_RemoveAllRenderImage", "qn_SetRenderImagePosition",
     "qn_SetRenderImageRotation", "qn_SetRenderImageScale", "qn_SetRenderImageScaleX",
     "qn_SetRenderImageScaleY", "qn_SetRenderImageColor", "qn_SetRenderImageOpacity",
     "qn_GetRenderImagePositionX", "qn_GetRenderImagePositionY", "qn_GetRenderImageRotation",
     "qn_GetRenderImageScaleX", "qn_GetRenderImageScaleY", "qn_SetRenderImageZOrder",
     "qn_GetRenderImageZOrder", "qn_ShowRenderImage", "qn_HideRenderImage"},
    {"qn_AddActor",
     "qn_RemoveActor",
     "qn_RemoveAllActor",
     "qn_SetActorZOrder",
     "qn_GetActorZOrder",
     "qn_SetActorPosition",
     "qn_SetActorPositionX",
     "qn_SetActorPositionY",
     "qn_GetActorPositionX",
     "qn_GetActorPositionY",
     "qn_SetActorScale",
     "qn_SetActorScaleX",
     "qn_SetActorScaleY",
     "qn_GetActorScaleX",
     "qn_GetActorScaleY",
     "qn_SetActorRotation",
     "qn_GetActorRotation",
     "qn_SetActorColor",
     "qn_SetActorOpacity",
     "qn_GetActorOpacity",
     "qn_AddActorSprite",
     "qn_AddActorSpriteHSL",
     "qn_AddActorSpriteTint",
     "qn_RemoveActorSprite",
     "qn_ShowActorSprite",
     "qn_HideAllActorSprite",
     "qn_SetActorAnimation",
     "qn_PlayActorAnimation",
     "qn_PlayActorAnimationWithStartPosition",
     "qn_StopActorAnimation",
     "qn_PauseAnimation",
     "qn_ResumeAnimation",
     "qn_SetAnimationSpeed",
     "qn_GetActorAnimationName",
     "qn_GetActorAnimationDuration",
     "qn_GetActorAnimationPlayRate",
     "qn_ChangeActorAnimationImage",
     "qn_ChangeActorAnimationImageHSL",
     "qn_ChangeActorAnimationImageTint",
     "qn_ShowActor",
     "qn_HideActor",
     "qn_IsShowActor"},
    {"qn_AddColliderCircle", "qn_AddColliderRect", "qn_RemoveCollider", "qn_SetColliderZOrder",
     "qn_SetColliderColor", "qn_ShowCollider", "qn_HideCollider", "qn_GetColliderOwner",
     "qn_SetCollisionBegin", "qn_SetCollisionEnd", "qn_IsCollisionCircleToCircle",
     "qn_IsCollisionSegmentToCircle"},
    {"qn_AddGUI",
     "qn_RemoveGUI",
     "qn_RemoveAllGUI",
     "qn_GetGUIName",
     "qn_GetGUIIDByName",
     "qn_SetGUIPosition",
     "qn_SetGUIPositionX",
     "qn_SetGUIPositionY",
     "qn_SetGUIHorizonAlign",
     "qn_SetGUIVerticalAlign",
     "qn_GetGUIPositionX",
     "qn_GetGUIPositionY",
     "qn_GetGUIGlobalPositionX",
     "qn_GetGUIGlobalPositionY",
     "qn_SetGUISize",
     "qn_SetGUIWidth",
     "qn_SetGUIHeight",
     "qn_GetGUIWidth",
     "qn_GetGUIHeight",
     "qn_SetGUIScale",
     "qn_SetGUIScaleX",
     "qn_SetGUIScaleY",
     "qn_GetGUIScaleX",
     "qn_GetGUIScaleY",
     "qn_SetGUIRotation",
     "qn_GetGUIRotation",
     "qn_SetGUIFont",
     "qn_SetGUIText",
     "qn_SetGUITextColor",
     "qn_SetGUITextHorizonAlign",
     "qn_SetGUITextVerticalAlign",
     "qn_SetGUITextShadow",
     "qn_SetGUITextOutline",
     "qn_SetGUITextSpace",
     "qn_GetGUITextWidth",
     "qn_GetGUITextHeight",
     "qn_ShowDefaultOutline",
     "qn_HideDefaultOutline",
     "qn_SetGUIColor",
     "qn_SetGUITexture",
     "qn_SetGUITextureHSL",
     "qn_OnGUITextureAutoResize",
     "qn_OffGUITextureAutoResize",
     "qn_OnGUIAntiAlias",
     "qn_OffGUIAntiAlias",
     "qn_ShowGUI",
     "qn_HideGUI",
     "qn_IsShowGUI",
     "qn_LockGUI",
     "qn_UnlockGUI",
     "qn_IsLockGUI",
     "qn_SetTopGUI",
     "qn_FlipHorizonGUI",
     "qn_FlipVerticalGUI",
     "qn_AddIgnoreTouchGUI",
     "qn_RemoveIgnoreTouchGUI",
     "qn_SetGUIValue",
     "qn_GetGUIValue"},
    {"qn_RegisterImageNumber", "qn_SetImageNumber", "qn_SetImageNumberPosition", "qn_SetImageNumberPositionX",
     "qn_SetImageNumberPositionY", "qn_SetImageNumberScale", "qn_SetImageNumberScaleX",
     "qn_SetImageNumberScaleY", "qn_SetImageNumberSpace", "qn_SetImageNumberHorizonAlign",
     "qn_GetImageNumberWidth", "qn_GetImageNumberHeight"},
    {"qn_SetGUIAnimation", "qn_PlayGUIAnimation", "qn_PlayGUIAnimationWithStartPosition",
     "qn_StopGUIAnimation", "qn_PauseGUIAnimation", "qn_ResumeGUIAnimation", "qn_SetGUIAnimationSpeed",
     "qn_GetGUIAnimationName", "qn_GetGUIAnimationDuration", "qn_GetGUIAnimationPlayRate",
     "qn_ChangeGUIAnimationImage", "qn_ChangeGUIAnimationImageHSL", "qn_ChangeGUIAnimationImageTint"},
    {"qn_SetButtonUpTexture", "qn_SetButtonDownTexture", "qn_SetCheckButtonChecked", "qn_IsCheckedButton",
     "qn_OnButtonAutoDownDesign", "qn_OffButtonAutoDownDesign", "qn_IsButtonTypeGUI"},
    {"qn_SetScrollSize", "qn_SetScrollPosition"},
    {"qn_SetProgressbarMaxValue", "qn_SetProgressbarCurValue", "qn_SetProgressbarType"},
    {"qn_SetTextboxLineSpace", "qn_GetTextboxHeight", "qn_RefreshTextbox", "qn_SetTextboxTypingTime",
     "qn_PauseTextboxTyping", "qn_ResumeTextboxTyping", "qn_FinishTextboxTyping"},
    {"qn_MakeRadioButtonGroup", "qn_ReleaseRadioButtonGroup", "qn_AddCheckButtonToRadioGroup",
     "qn_RemoveCheckButtonFromRadioGroup"},
    {"qn_SetClippingTextureRect", "qn_SetClippingTextureMask"},
    {"qn_SetPageViewDirectionHorizon", "qn_SetPageViewDirectionVertical", "qn_ScrollPageView"},
    {"qn_PlayProgressToRadial", "qn_StopProgressToRadial", "qn_PauseProgressToRadial",
     "qn_ResumeProgressToRadial", "qn_SetProgressToRadialPercentage",
     "qn_GetRemainPercentageProgressToRadial"},
    {"qn_PlayGUIActionMove", "qn_PlayGUIActionScale", "qn_PlayGUIActionSequenceScale"},
    {"qn_PlayEffect", "qn_PlayClippingEffect", "qn_StopEffect", "qn_StopAllEffect", "qn_SetEffectPosition",
     "qn_SetEffectPositionX", "qn_SetEffectPositionY", "qn_SetEffectScale", "qn_SetEffectScaleX",
     "qn_SetEffectScaleY", "qn_SetEffectRotation", "qn_SetEffectOpacity", "qn_SetEffectZOrder",
     "qn_ChangeEffectSprite", "qn_GetEffectPositionX", "qn_GetEffectPositionY", "qn_GetEffectDuration",
     "qn_ShowEffect", "qn_HideEffect"},
    {"qn_PlayParticle",
     "qn_PlayParticleOnGUI",
     "qn_StopParticle",
     "qn_StopAllParticle",
     "qn_SetParticlePosition",
     "qn_SetParticlePositionX",
     "qn_SetParticlePositionY",
     "qn_SetParticleScale",
     "qn_SetParticleScaleX",
     "qn_SetParticleScaleY",
     "qn_SetParticleRotation",
     "qn_SetParticleZOrder",
     "qn_ShowParticle",
     "qn_HideParticle",
     "qn_SetParticleGravity",
     "qn_SetParticleSpeed",
     "qn_SetParticleTangentialAccel",
     "qn_SetParticleRadialAccel",
     "qn_SetParticleRotationIsDir",
     "qn_SetParticleStartRadius",
     "qn_SetParticleEndRadius",
     "qn_SetParticleRotatePerSecond",
     "qn_SetParticleBlendAdditive",
     "qn_SetParticleBlendNormal",
     "qn_SetParticleModeGravity",
     "qn_SetParticleModeRadius",
     "qn_SetParticleDuration",
     "qn_SetParticleEmissionRate",
     "qn_SetParticleMaxParticles",
     "qn_SetParticleSourcePosition",
     "qn_SetParticleLife",
     "qn_SetParticleAngle",
     "qn_SetParticleStartSize",
     "qn_SetParticleEndSize",
     "qn_SetParticleStartColor",
     "qn_SetParticleEndColor",
     "qn_SetParticleStartAlpha",
     "qn_SetParticleEndAlpha",
     "qn_SetParticleStartSpin",
     "qn_SetParticleEndSpin",
     "qn_SetParticleTexture"},
    {"qn_AddDiagram", "qn_RemoveDiagram", "qn_DiagramRenderCircle", "qn_DiagramRenderRectangle",
     "qn_DiagramRenderLine", "qn_SetDiagramPosition", "qn_SetDiagramColor", "qn_ShowDiagram",
     "qn_HideDiagram", "qn_ClearDiagram", "qn_SetDiagramZOrder"},
    {"qn_AddPixelMap", "qn_RemovePixelMap", "qn_GetPixelMapR", "qn_GetPixelMapG", "qn_GetPixelMapB"},
    {"qn_PreloadBGM", "qn_PlayBGM", "qn_StopBGM", "qn_SetBGMVolume", "qn_SetBGMMute", "qn_PreloadSoundEffect",
     "qn_PlaySoundEffect", "qn_SetSoundEffectVolume", "qn_SetSoundEffectMute"},
    {"qn_LoadStringTable", "qn_GetString"},
    {"qn_MakeDataSheet", "qn_DeleteDataSheet", "qn_GetDataSheetRowCount", "qn_GetDataSheetColumnCount",
     "qn_GetDataSheetValue"},
    {"qn_ClearAllUserData", "qn_SelectUserDataFile", "qn_SetSkipSaveUserData", "qn_SaveUserString",
     "qn_SaveUserInteger", "qn_SaveUserFloat", "qn_SaveUserBool", "qn_GetUserString", "qn_GetUserInteger",
     "qn_GetUserFloat", "qn_GetUserBool"},
    {"qn_SendHttpGet", "qn_SendHttpPost"},
    {"qn_EncryptNumber"},
    {"qn_GetDeviceWidth", "qn_GetDeviceHeight", "qn_PauseEngine", "qn_ResumeEngine", "qn_RemoveCashedData",
     "qn_RestartEngine", "qn_SetEngineTimeScale", "qn_GetAliveActorCount", "qn_GetAliveEffectCount",
     "qn_GetAliveGUICount", "qn_GetAliveParticleCount"},
    {"qn_JniCall"},
};

// Flattens the runs into one list, so that a name's index is its place in the whole registration
// order. The first run has four names and the second two, which puts qn_GetCurrentTime, the first
// of the third run, at index 6. Run boundaries are lost here; tests that need them read kRuns
// directly.
std::vector<std::string> allNames() {
    std::vector<std::string> all;
    for (auto& run : kRuns) all.insert(all.end(), run.begin(), run.end());
    return all;
}

// Guards the expected list itself, since the other tests measure the registration against it. The
// two totals are fixed numbers, so adding or removing a script function means changing kRuns and
// the count together, and a new run changes the 34 as well.
TEST(Registry, TheCompleteListHas347UniqueNamesIn34Runs) {
    auto all = allNames();
    EXPECT_EQ(kRuns.size(), 34u);
    EXPECT_EQ(all.size(), 347u);
    // A set drops duplicates, so a name entered twice makes it smaller than the list.
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size());
}

// Accepts a registration that covers only part of the complete list, as long as its names are
// known, unique and in the same relative order. Registering qn_Log (index 3) and then
// qn_GetCurrentTime (index 6) passes despite the gap; the reverse order fails.
TEST(Registry, EveryRegisteredNameStandsAtItsPlace) {
    auto all = allNames();
    std::map<std::string, size_t> place;
    // A name listed twice would keep only its later index here, which is why the uniqueness check
    // on the complete list matters to this test.
    for (size_t i = 0; i < all.size(); ++i) place[all[i]] = i;

    const auto& registered = LuaGlue_RegistrationList();
    ASSERT_FALSE(registered.empty());
    // Signed and starting at -1, so that index 0 counts as greater than it. The indexes are cast
    // to long for the same reason: compared as size_t, -1 would turn into the largest value and
    // the first name would fail.
    long previous = -1;
    std::set<std::string> seen;
    for (const LuaGlueEntry& e : registered) {
        auto it = place.find(e.name);
        // Stops the test on an unknown name, because the next line reads the iterator, which must
        // not be the end of the map.
        ASSERT_NE(it, place.end()) << e.name << " is not a script function";
        EXPECT_GT(static_cast<long>(it->second), previous) << e.name << " is out of order";
        // The order check alone can miss a repeat. With indexes 5, 3, 5 the second 5 is greater
        // than the 3 before it and passes there, but the set already holds the name, so insert
        // reports false.
        EXPECT_TRUE(seen.insert(e.name).second) << e.name << " is registered twice";
        previous = static_cast<long>(it->second);
        ASSERT_NE(e.function, nullptr) << e.name;
    }
    // Once every family has landed the list is complete.
    if (registered.size() == all.size()) {
        // Equal sizes keep registered[i] within range. The message counts from 1, while i counts
        // from 0.
        for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(registered[i].name, all[i]) << "at index " << i + 1;
    }
}

// Catches a family registered in part. The run of three names starting with qn_GetCurrentTime may
// have none or all three of them registered, while two of three fails and is reported as "run 3
// has 2 of 3".
TEST(Registry, ARunIsRegisteredWholeOrNotAtAll) {
    std::set<std::string> registered;
    for (const LuaGlueEntry& e : LuaGlue_RegistrationList()) registered.insert(e.name);
    // The skipped index is zero-based: 32 is the 33rd run, the one starting with
    // qn_GetDeviceWidth. Inserting or removing a run ahead of it shifts that index, and the skip
    // then has to move with it or it exempts the wrong run.
    for (size_t r = 0; r < kRuns.size(); ++r) {
        // The engine-control run grows with the managers whose counts it reports.
        if (r == 32) continue;
        size_t present = 0;
        // Counting in a set gives 0 or 1 for each name, so present is the number of this run's
        // names that are registered.
        for (auto& n : kRuns[r]) present += registered.count(n);
        EXPECT_TRUE(present == 0 || present == kRuns[r].size())
            << "run " << r + 1 << " has " << present << " of " << kRuns[r].size();
    }
}

// The runs the API reference walks are the registration list, run by run,
// each with its family's first and last name in place.
TEST(Registry, TheRunsAreTheRegistrationListInOrder) {
    const auto& runs = LuaGlue_Runs();
    // Must stop the test when the counts differ, since the loop below uses one index for both
    // lists. Unlike the test above, this one makes no exception for the engine-control run: each
    // run has to be there at its full size.
    ASSERT_EQ(runs.size(), kRuns.size());
    std::vector<std::string> walked;
    for (size_t r = 0; r < runs.size(); ++r) {
        // Also fatal on a mismatch. The rows of kRuns hold at least one name each, so equal sizes
        // guarantee that front() on the next line has an entry to read.
        ASSERT_EQ(runs[r].entries.size(), kRuns[r].size()) << "run " << r + 1 << " " << runs[r].name;
        EXPECT_EQ(runs[r].entries.front().name, kRuns[r].front()) << "run " << r + 1;
        // Wrapping the family in std::string compares its characters; comparing the bare pointer
        // with a literal would compare addresses.
        EXPECT_NE(std::string(runs[r].family), "") << "run " << r + 1;
        for (const LuaGlueEntry& e : runs[r].entries) walked.push_back(e.name);
    }
    std::vector<std::string> listed;
    for (const LuaGlueEntry& e : LuaGlue_RegistrationList()) listed.push_back(e.name);
    // Joining the runs must give the registration list name for name. This catches an entry that
    // is in a run but not in the list, the opposite case, and two runs in swapped order.
    EXPECT_EQ(walked, listed);
    // Pins both ends of the walk: the first run by its family text, the last by its name.
    EXPECT_STREQ(runs.front().family, "system: OS type, screen size, log");
    EXPECT_STREQ(runs.back().name, "NativeBridge");
}

// Bound in the cases below only for its type. The signature is derived from the parameter and
// return types, here "unsigned", "float" and "-> int", while the argument names can come only from
// the docs.
int twoArgs(unsigned int, float) {
    return 0;
}
// Covers the other end: no arguments give empty parentheses, and a void return leaves out the
// arrow.
void noArgs() {}

// What the reference shows of an entry, and the docs it refuses.
TEST(Registry, DocsOfAnEntryAreCheckedAgainstItsBinding) {
    // One entry with the signature it must show and the complaints its docs must raise. The two
    // are independent: an entry with bad docs still gets a signature.
    struct Case {
        LuaGlueEntry entry;
        const char* signature;
        // An empty list means the docs are accepted.
        std::vector<std::string> problems;  // "missing: ..." or "wrong: ..."
    };
    // Missing names are filled in as arg1, arg2 by position, and surplus names are dropped from
    // the signature. "id," splits into "id" and an empty name: the count of two is right, so the
    // complaint is about the empty name, while the signature falls back to arg2. 'repeat' is
    // refused as a reserved word of Lua, '2x' for its leading digit. An empty name list is correct
    // for a function without arguments, unlike leaving the docs out. In the last case the space
    // after \x93 ends the hex escape; a hex digit there would be read as part of it.
    const Case cases[] = {
        {QN_GLUE("qn_Two", twoArgs, "id, x", "Moves it."), "qn_Two(id: unsigned, x: float) -> int", {}},
        {QN_GLUE("qn_None", noArgs, "", "Does it."), "qn_None()", {}},
        {QN_GLUE("qn_Two", twoArgs),
         "qn_Two(arg1: unsigned, arg2: float) -> int",
         {"missing: no argument names (2 arguments)", "missing: no text"}},
        {QN_GLUE("qn_Two", twoArgs, "id", "Moves it."),
         "qn_Two(id: unsigned, arg2: float) -> int",
         {"wrong: 1 argument names for 2 arguments"}},
        {QN_GLUE("qn_Two", twoArgs, "id, x, y", "Moves it."),
         "qn_Two(id: unsigned, x: float) -> int",
         {"wrong: 3 argument names for 2 arguments"}},
        {QN_GLUE("qn_None", noArgs, "id", "Does it."),
         "qn_None()",
         {"wrong: 1 argument names for 0 arguments"}},
        {QN_GLUE("qn_Two", twoArgs, "id, repeat", "Moves it."),
         "qn_Two(id: unsigned, repeat: float) -> int",
         {"wrong: argument name 'repeat' is not a Lua identifier"}},
        {QN_GLUE("qn_Two", twoArgs, "id, 2x", "Moves it."),
         "qn_Two(id: unsigned, 2x: float) -> int",
         {"wrong: argument name '2x' is not a Lua identifier"}},
        {QN_GLUE("qn_Two", twoArgs, "id,", "Moves it."),
         "qn_Two(id: unsigned, arg2: float) -> int",
         {"wrong: argument name '' is not a Lua identifier"}},
        {QN_GLUE("qn_Two", twoArgs, "x, x", "Moves it."),
         "qn_Two(x: unsigned, x: float) -> int",
         {"wrong: argument name 'x' twice"}},
        {QN_GLUE("qn_None", noArgs, "", "Two\nlines."),
         "qn_None()",
         {"wrong: the text holds a line break or a character outside printable ASCII"}},
        {QN_GLUE("qn_None", noArgs, "", "Opacity 0\xe2\x80\x93 to 1."),
         "qn_None()",
         {"wrong: the text holds a line break or a character outside printable ASCII"}},
    };
    for (const Case& c : cases) {
        // params can be null; "(none)" keeps that case apart from an empty name list in the
        // failure message.
        const char* params = c.entry.docs.params ? c.entry.docs.params : "(none)";
        EXPECT_EQ(LuaGlue_Signature(c.entry), c.signature) << "params " << params;
        std::vector<std::string> problems;
        // Each problem is turned into one prefixed string, so a single comparison covers its kind,
        // its wording and its order. An entry without docs must therefore report the argument
        // names first and the text second.
        for (const LuaGlueDocsProblem& p : LuaGlue_DocsProblems(c.entry))
            problems.push_back((p.missing ? "missing: " : "wrong: ") + p.what);
        EXPECT_EQ(problems, c.problems) << "params " << params;
    }
    // One character over the limit of 400. The string is a named variable because the entry is
    // built from its c_str() pointer, which has to stay valid while the entry is read; a temporary
    // would be gone after the next statement.
    std::string longText(401, 'a');
    LuaGlueEntry tooLong = QN_GLUE("qn_None", noArgs, "", longText.c_str());
    // Exactly one problem: the text is printable ASCII and the empty name list fits noArgs, so
    // only the length is left to refuse. The check is fatal because the next line reads element 0.
    ASSERT_EQ(LuaGlue_DocsProblems(tooLong).size(), 1u);
    EXPECT_EQ(LuaGlue_DocsProblems(tooLong)[0].what, "the text is 401 characters long, over 400");
}

}  // namespace
