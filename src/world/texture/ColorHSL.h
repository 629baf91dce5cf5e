// Colour-space helpers of the HSL texture conversion. Channels and h, s, l
// are floats in the unit range. The steps the conversion is known by are
// kept exactly, including which of them run in double precision (noted in
// the source), so that a conversion there and back with no offset returns
// every channel unchanged or one step lower.
#pragma once

namespace QNUTIL {

void RGBToHSL(float r, float g, float b, float* h, float* s, float* l);
// One channel from the two HSL intermediates; t wraps into 0..1 once only.
float HueToRGB(float p, float q, float t);
// Channels above 1 become 1; values below 0 are not raised.
void HSLToRGB(float h, float s, float l, float* r, float* g, float* b);

}  // namespace QNUTIL
