// Must not compile: a manager's unit test is built without the script layer.
#include "script/Registry.h"
