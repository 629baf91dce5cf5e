// Script functions of the random numbers.
#include "gameplay/random/Random.h"
#include "script/Registry.h"

void LuaGlue_SetRandomSeed(unsigned int seed) {
    QNRANDOM::SetRandomSeed(seed);
}

int LuaGlue_GetRandomNumber(int min, int max) {
    return QNRANDOM::GetRandomNumber(min, max);
}

LuaGlueRun LuaGlue_RunRandom() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_SetRandomSeed", LuaGlue_SetRandomSeed),
        QN_GLUE("qn_GetRandomNumber", LuaGlue_GetRandomNumber),
    };
    return entries;
}
