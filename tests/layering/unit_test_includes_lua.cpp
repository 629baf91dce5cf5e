// Must not compile: a manager's unit test has no Lua include directory.
#include <lua.hpp>
