// Must not compile: the platform layer sees no engine header.
#include "core/system/OS.h"
