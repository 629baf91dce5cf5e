// Must not compile: the managers have no Lua include directory.
#include <lua.hpp>
