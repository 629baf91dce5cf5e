// The ordered list of every script function.
//
// Each family keeps its run of entries beside its wrappers and exposes it as
// a function returning a span; LuaGlue_RegistrationList gathers the runs in
// their fixed order. Registration stores one closure per entry in the global
// table of the current state, overwriting any global of the same name.
#pragma once

#include <span>
#include <vector>

#include "script/Binding.h"

using LuaGlueRun = std::span<const LuaGlueEntry>;

// The runs, in registration order. A family adds its declaration here and its
// place in LuaGlue_RegistrationList when it lands.
LuaGlueRun LuaGlue_RunSystem();          //  1 system: OS type, screen size, log
LuaGlueRun LuaGlue_RunScriptFiles();     //  2 script files
LuaGlueRun LuaGlue_RunTimers();          //  3 time and timers
LuaGlueRun LuaGlue_RunRandom();          //  4 random numbers
LuaGlueRun LuaGlue_RunVectorMath();      //  5 vector and geometry math
LuaGlueRun LuaGlue_RunTextures();        //  6 image packs and textures
LuaGlueRun LuaGlue_RunScenes();          //  7 scenes
LuaGlueRun LuaGlue_RunRenderImages();    //  8 render images
LuaGlueRun LuaGlue_RunActors();          //  9 actors
LuaGlueRun LuaGlue_RunColliders();       // 10 colliders
LuaGlueRun LuaGlue_RunGUIWindows();      // 11 GUI windows
LuaGlueRun LuaGlue_RunImageNumbers();    // 12 image numbers
LuaGlueRun LuaGlue_RunGUIAnimations();   // 13 GUI animations
LuaGlueRun LuaGlue_RunButtons();         // 14 buttons and check buttons
LuaGlueRun LuaGlue_RunScrollWindows();   // 15 scroll windows
LuaGlueRun LuaGlue_RunProgressbars();    // 16 progress bars
LuaGlueRun LuaGlue_RunTextBoxes();       // 17 text boxes
LuaGlueRun LuaGlue_RunRadioGroups();     // 18 radio groups
LuaGlueRun LuaGlue_RunClippingWindows(); // 19 clipping windows
LuaGlueRun LuaGlue_RunPageViews();       // 20 page views
LuaGlueRun LuaGlue_RunRadialProgress();  // 21 radial progress
LuaGlueRun LuaGlue_RunGUIActions();      // 22 GUI actions
LuaGlueRun LuaGlue_RunEffects();         // 23 effects
LuaGlueRun LuaGlue_RunParticles();       // 24 particles
LuaGlueRun LuaGlue_RunDiagrams();        // 25 diagrams
LuaGlueRun LuaGlue_RunPixelMaps();       // 26 pixel maps
LuaGlueRun LuaGlue_RunSound();           // 27 sound
LuaGlueRun LuaGlue_RunStringTable();     // 28 string table
LuaGlueRun LuaGlue_RunDataSheets();      // 29 data sheets
LuaGlueRun LuaGlue_RunUserData();        // 30 user data
LuaGlueRun LuaGlue_RunHttp();            // 31 HTTP requests
LuaGlueRun LuaGlue_RunNumberEncoding();  // 32 number encoding
LuaGlueRun LuaGlue_RunEngineControl();   // 33 engine control
LuaGlueRun LuaGlue_RunNativeBridge();    // 34 native bridge

// Every entry in registration order.
const std::vector<LuaGlueEntry>& LuaGlue_RegistrationList();

// Registers one entry as a global of L (the closure carries its name).
void LuaGlue_RegisterEntry(lua_State* L, const LuaGlueEntry& entry);

// Registers every entry into g_luaState.
void LuaGlue_RegisterEngineFunctions();
