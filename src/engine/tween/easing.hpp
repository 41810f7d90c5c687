#pragma once

namespace engine {

// Curves from time (0..1) to progress; Back and Bounce leave 0..1 on the way.
using EaseCurve = float (*)(float t);

namespace ease {

float Linear(float t);
float InQuad(float t);
float OutQuad(float t);
float InOutQuad(float t);
float InBack(float t);
float OutBack(float t);
float OutBounce(float t);

}  // namespace ease

}  // namespace engine
