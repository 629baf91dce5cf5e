// Compares a screenshot with its golden image (see image_diff.h).
//
//     image_compare EXPECTED.png ACTUAL.png [TOLERANCE] [MAX_BAD_PER_MILLE]
//
// Exit 0 when they match, 1 when they differ or cannot be read, with a
// one-line reason.
#include <cstdio>
#include <cstdlib>

#include "image_diff.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: image_compare EXPECTED.png ACTUAL.png [TOLERANCE] [MAX_BAD_PER_MILLE]\n");
        return 2;
    }
    const int tolerance = argc > 3 ? std::atoi(argv[3]) : 8;
    const double maxBad = (argc > 4 ? std::atof(argv[4]) : 2.0) / 1000.0;
    const ImageDiff d = diffImages(argv[1], argv[2], tolerance);
    if (d.matches(maxBad)) return 0;
    std::printf("%s\n", d.describe(tolerance).c_str());
    return 1;
}
