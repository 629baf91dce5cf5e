// Must not compile: what every family stands on never sees a family.
#include "gui/manager/GUIManager.h"
