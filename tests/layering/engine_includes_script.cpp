// Must not compile: the managers never see the script layer.
#include "script/ScriptHost.h"
