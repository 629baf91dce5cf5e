// qn_CVector2D and QNMATH: the 2D vector and the free geometry functions that
// the script's vector functions and the collision manager share. No Lua, no
// state, no failure path: a zero length gives the results stated below.
//
// The arithmetic is single precision except where a comment says double, and
// the degree factors are based on 3.14, not on pi: kRadianToDegree is
// 180 / 3.14 and kDegreeToRadian 3.14 / 180, so a right angle measures
// 90.0456 degrees and a turn by 90 degrees is slightly short of a quarter.
// Games depend on these exact values. Every operation is compiled out of line
// in Math.cpp, which the build keeps from fusing a multiply and an add, so a
// caller gets the same single-precision results on every target.
// y grows upwards; "clockwise" is as seen on the screen.
#pragma once

inline constexpr double kRadianToDegree = 180.0 / 3.14;  // 57.324840764331206
inline constexpr double kDegreeToRadian = 3.14 / 180.0;  // 0.017444444444444446

class qn_CVector2D {
  public:
    qn_CVector2D() = default;
    qn_CVector2D(const qn_CVector2D&) = default;
    qn_CVector2D& operator=(const qn_CVector2D&) = default;
    virtual ~qn_CVector2D() = default;

    void SetVector(float x, float y);
    float GetVectorX() const { return vectorX; }
    float GetVectorY() const { return vectorY; }

    // sqrt(x*x + y*y).
    float GetLength() const;
    // Divides both components by the length; a zero vector stays as it is.
    void Normalize();
    float Dot(float x, float y) const;

    // Turns the vector in place by `degree` (counterclockwise unless
    // `clockwise`): the angle in radians is degree * kDegreeToRadian in
    // double, rounded to single; (1, 0) turned clockwise by 90 becomes about
    // (-0.0024, -1.0).
    void Rotation(float degree, bool clockwise);

    // The unsigned angle in radians between the vector and (x, y): acos of
    // the cosine with no clamp and no guard, so a zero length on either side
    // gives a NaN.
    float GetAngleToRadian(float x, float y) const;

    // The signed angle in degrees from (x, y) to the vector, positive when
    // the vector lies clockwise of it, at most 180.0913 either way; 0 when
    // either has length 0. A vector along the reference gives -0.0, because
    // the reference's turned perpendicular is not exactly perpendicular.
    float GetAngleToDegree(float x, float y) const;

  private:
    float vectorX = 0.0f;
    float vectorY = 0.0f;
};

namespace QNMATH {

// The distance of (px, py) from the infinite line through (x1, y1) and
// (x2, y2), through its slope: a vertical line (x1 == x2 exactly) is measured
// as the steep line through (x2 - 0.01, y2), so (3, 0) is 2.9999986 from the
// line x = 0.
float GetDistancePositionToLine(float px, float py, float x1, float y1, float x2, float y2);

// Whether the segment from (x1, y1) to (x2, y2) and the disc of radius r
// around (cx, cy) share a point (a segment wholly inside counts; r < 0 never
// does). A non-vertical segment whose end just touches the circle counts, a
// vertical one (x1 == x2) does not.
bool IsCrossSegmentToCircle(float cx, float cy, float r, float x1, float y1, float x2, float y2);

// The points where the infinite line through (x1, y1) and (x2, y2) meets the
// circle, not limited to the segment: returns 0, 1 or 2 and writes that many
// points, first the one met first going from (x1, y1) towards (x2, y2); the
// other outputs are left as they are. A line given by two points closer than about 0.0003
// has no points.
int FindLineCircleIntersections(float cx, float cy, float r, float x1, float y1, float x2, float y2,
                                float& point1X, float& point1Y, float& point2X, float& point2Y);

}  // namespace QNMATH
