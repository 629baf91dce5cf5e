// Each step's precision is part of the results games see: float operands
// stay float, and a double appears only where it is written out (the degree
// factors and the roots marked below). The build compiles this file with
// -ffp-contract=off, so no multiply and add are fused into one rounding.
#include "gameplay/math/Math.h"

#include <algorithm>
#include <cmath>

namespace {

float Clamp(float cosine) {
    return std::clamp(cosine, -1.0f, 1.0f);
}

float SquareLength(float x, float y) {
    return x * x + y * y;
}

}  // namespace

void qn_CVector2D::SetVector(float x, float y) {
    vectorX = x;
    vectorY = y;
}

float qn_CVector2D::GetLength() const {
    return std::sqrt(SquareLength(vectorX, vectorY));
}

void qn_CVector2D::Normalize() {
    const float length = GetLength();
    if (length == 0.0f) return;
    vectorX /= length;
    vectorY /= length;
}

float qn_CVector2D::Dot(float x, float y) const {
    return vectorX * x + vectorY * y;
}

void qn_CVector2D::Rotation(float degree, bool clockwise) {
    if (clockwise) degree = 360.0f - degree;
    const float radian = static_cast<float>(degree * kDegreeToRadian);
    const float s = std::sin(radian);
    const float c = std::cos(radian);
    const float x = vectorX, y = vectorY;
    vectorX = x * c - y * s;
    vectorY = x * s + y * c;
}

float qn_CVector2D::GetAngleToRadian(float x, float y) const {
    return std::acos(Dot(x, y) / (GetLength() * std::sqrt(SquareLength(x, y))));
}

float qn_CVector2D::GetAngleToDegree(float x, float y) const {
    const float length = GetLength() * std::sqrt(SquareLength(x, y));
    if (length == 0.0f) return 0.0f;
    const float angle = static_cast<float>(std::acos(Clamp(Dot(x, y) / length)) * kRadianToDegree);

    // Which side: the angle to the reference turned a quarter clockwise.
    qn_CVector2D side;
    side.SetVector(x, y);
    side.Normalize();
    side.Rotation(90.0f, true);
    const float sideLength = GetLength() * side.GetLength();
    if (sideLength == 0.0f) return 0.0f;
    const float sideAngle = static_cast<float>(
        std::acos(Clamp(Dot(side.GetVectorX(), side.GetVectorY()) / sideLength)) * kRadianToDegree);
    return sideAngle > 90.0f ? -angle : angle;
}

namespace QNMATH {

float GetDistancePositionToLine(float px, float py, float x1, float y1, float x2, float y2) {
    if (x1 == x2) x2 -= 0.01f;
    // The line as a*x + b*y + c = 0.
    const float a = (y2 - y1) / (x2 - x1);
    const float b = -1.0f;
    const float c = y1 - a * x1;
    const float numerator = std::fabs(a * px + b * py + c);
    return static_cast<float>(numerator / std::sqrt(static_cast<double>(a * a + b * b)));
}

bool IsCrossSegmentToCircle(float cx, float cy, float r, float x1, float y1, float x2, float y2) {
    if (r < 0.0f) return false;

    if (x1 == x2) {
        if (y1 == y2) {
            const float dx = cx - x1, dy = cy - y1;
            return std::sqrt(static_cast<double>(dx * dx + dy * dy)) <= r;
        }
        // r*r - (x1 - cx)^2, in this order of single-precision steps.
        const float gap = x1 - cx;
        const float d = ((cy * cy - gap * gap) - cy * cy) + r * r;
        if (d < 0.0f) return false;
        const double root = std::sqrt(static_cast<double>(d));
        const float low = std::min(y1, y2), high = std::max(y1, y2);
        return cy + root > low && cy - root < high;
    }

    // The chord's x extent against the segment's: the line is y = m*x + k + cy.
    const float m = (y1 - y2) / (x1 - x2);
    const float k = (y1 - m * x1) - cy;
    const float half = m * k - cx;
    const float slope = m * m + 1.0f;
    const float d = half * half - ((cx * cx + k * k) - r * r) * slope;
    if (d < 0.0f) return false;
    const double root = std::sqrt(static_cast<double>(d));
    const float middle = cx - m * k;
    const float low = std::min(x1, x2), high = std::max(x1, x2);
    return (middle + root) / slope >= low && (middle - root) / slope <= high;
}

int FindLineCircleIntersections(float cx, float cy, float r, float x1, float y1, float x2, float y2,
                                float& point1X, float& point1Y, float& point2X, float& point2Y) {
    const float dx = x2 - x1, dy = y2 - y1;
    const float ox = x1 - cx, oy = y1 - cy;
    const float a = dx * dx + dy * dy;
    const float b = 2.0f * (ox * dx + oy * dy);
    const float c = ox * ox + oy * oy - r * r;
    const float det = b * b - 4.0f * a * c;
    if (static_cast<double>(a) <= 1e-7 || det < 0.0f) return 0;

    if (det == 0.0f) {
        const float t = -b / (a + a);
        point1X = x1 + t * dx;
        point1Y = y1 + t * dy;
        return 1;
    }
    const float s = static_cast<float>(std::sqrt(static_cast<double>(det)));
    const float t1 = (-b - s) / (a + a);
    const float t2 = (s - b) / (a + a);
    point1X = x1 + t1 * dx;
    point1Y = y1 + t1 * dy;
    point2X = x1 + t2 * dx;
    point2Y = y1 + t2 * dy;
    return 2;
}

}  // namespace QNMATH
