// Must not compile: a family never sees the engine core above it.
#include "runtime/engine/EngineCore.h"
