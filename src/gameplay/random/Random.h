// QNRANDOM: integers in a range from the process-wide 48-bit generator
// (srand48/lrand48). The generator's state is shared with everything else in
// the process that draws from it, the script language's own random functions
// included; the engine layer seeds it only when the script asks. Main thread
// only.
#pragma once

namespace QNRANDOM {

void SetRandomSeed(unsigned int seed);

// The next value of the shared generator, 0 to 2147483647 (math.random
// draws through here too).
long Draw();

// An int from min to max, both included (swapped first when min > max).
// A range of up to 2^31 values takes one draw: min + (draw mod span), so a
// given seed gives the same numbers everywhere. A wider range, the full int
// range included, takes two draws so that every value in it can come up.
int GetRandomNumber(int min, int max);

// 0.01 to 100.00 in steps of 0.01.
float GetRandomRate();

}  // namespace QNRANDOM
