// Must not compile: the engine core reaches the script only through the
// callback port.
#include "script/ScriptHost.h"
