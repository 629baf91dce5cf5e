// Script functions of the random numbers.
#include "gameplay/random/Random.h"
#include "script/Registry.h"

// Touches the same generator that math.random draws from, so a call in mid-game restarts that
// sequence as well.
void LuaGlue_SetRandomSeed(unsigned int seed) {
    QNRANDOM::SetRandomSeed(seed);
}

// Equal bounds return that value but still use up one draw, which moves the shared sequence on.
int LuaGlue_GetRandomNumber(int min, int max) {
    return QNRANDOM::GetRandomNumber(min, max);
}

LuaGlueRun LuaGlue_RunRandom() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_SetRandomSeed", LuaGlue_SetRandomSeed, "seed",
                "Seeds the random generator shared with math.random: the same seed gives the same numbers "
                "again."),
        QN_GLUE("qn_GetRandomNumber", LuaGlue_GetRandomNumber, "min, max",
                "A random whole number from min to max, both included (swapped when min is larger)."),
    };
    return entries;
}
