// The vector and geometry math, exact to the last bit of single precision.
// Each expected value is the float's shortest exact text ("%.9g"; "-0" is
// negative zero, "nan" any NaN), so a row fails on a one-ulp difference: a
// degree factor taken as pi instead of 3.14, a step done in double instead of
// single, a multiply and add fused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "gameplay/math/Math.h"
#include "gameplay/math/MathState.h"

namespace {

std::string Exact(float v) {
    if (std::isnan(v)) return "nan";
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", v);
    return text;
}

// "Name(a, b, c)" with the arguments as the shortest exact floats.
std::string Call(const char* name, std::initializer_list<float> args) {
    std::string call = std::string(name) + "(";
    const char* separator = "";
    for (float a : args) {
        call += separator + Exact(a);
        separator = ", ";
    }
    return call + ")";
}

qn_CVector2D Vector(float x, float y) {
    qn_CVector2D v;
    v.SetVector(x, y);
    return v;
}

TEST(Vector2D, StartsAtZero) {
    const qn_CVector2D v;
    EXPECT_EQ(Exact(v.GetVectorX()), "0");
    EXPECT_EQ(Exact(v.GetVectorY()), "0");
    EXPECT_EQ(Exact(v.GetLength()), "0");
}

TEST(Vector2D, LengthNormalizeAndDot) {
    const struct {
        float x, y;
        const char *length, *normalX, *normalY;
    } rows[] = {
        {3, 4, "5", "0.600000024", "0.800000012"},
        {1, 1, "1.41421354", "0.707106769", "0.707106769"},
        {0, -2, "2", "0", "-1"},
        {0.1f, 0.1f, "0.141421363", "0.707106769", "0.707106769"},
        {0, 0, "0", "0", "0"},  // a zero vector stays as it is
        // x*x overflows in single precision.
        {2e19f, 0, "inf", "0", "0"},
    };
    for (const auto& r : rows) {
        qn_CVector2D v = Vector(r.x, r.y);
        EXPECT_EQ(Exact(v.GetLength()), r.length) << Call("GetLength of", {r.x, r.y});
        v.Normalize();
        EXPECT_EQ(Exact(v.GetVectorX()), r.normalX) << Call("Normalize", {r.x, r.y});
        EXPECT_EQ(Exact(v.GetVectorY()), r.normalY) << Call("Normalize", {r.x, r.y});
    }
    EXPECT_EQ(Exact(Vector(2, 3).Dot(4, 5)), "23");
    EXPECT_EQ(Exact(Vector(0.1f, 0.2f).Dot(0.3f, 0.4f)), "0.110000007");
}

TEST(Vector2D, RotationUsesTheDegreeFactorOf314) {
    const struct {
        float x, y, degree;
        bool clockwise;
        const char *x2, *y2;
    } rows[] = {
        {1, 0, 90, true, "-0.00238893996", "-0.999997139"},
        {1, 0, 90, false, "0.000796274282", "0.999999702"},
        {10, 0, 180, true, "-9.9999876", "0.0159254801"},
        {0, 1, 45, false, "-0.706825197", "0.707388222"},
        {3, 4, 30, true, "4.60379124", "1.95066762"},
        {1, 0, -90, true, "0.00398171879", "0.999992073"},
        // Clockwise turns by 360 - angle: by 0 it turns by "360", which is
        // 6.28 radians, not a whole turn; by 360 it is the identity.
        {1, 0, 0, true, "0.999994934", "-0.00318509201"},
        {1, 0, 360, true, "1", "0"},
        {1, 0, 0, false, "1", "0"},
    };
    for (const auto& r : rows) {
        qn_CVector2D v = Vector(r.x, r.y);
        v.Rotation(r.degree, r.clockwise);
        const std::string call =
            Call("Rotation of", {r.x, r.y}) + " by " + Exact(r.degree) + (r.clockwise ? " clockwise" : "");
        EXPECT_EQ(Exact(v.GetVectorX()), r.x2) << call;
        EXPECT_EQ(Exact(v.GetVectorY()), r.y2) << call;
    }
}

TEST(Vector2D, AnglesToAReference) {
    const struct {
        float x, y, referenceX, referenceY;
        const char *radian, *degree;
    } rows[] = {
        {0.6f, 0.8f, 0, 1, "0.643501103", "36.8885994"},
        {1, 0, 0, 1, "1.57079637", "90.0456543"},  // a right angle is 90.0456
        {-1, 0, 0, 1, "1.57079637", "-90.0456543"},
        {0, -1, 0, 1, "3.14159274", "180.091309"},
        {-1, 0, 1, 0, "3.14159274", "180.091309"},
        {1, 1, 1, 0, "0.785398185", "-45.0228271"},  // counterclockwise of the reference
        {1, -1, 1, 0, "0.785398185", "45.0228271"},
        {0, 1, 1, 0, "1.57079637", "-90.0456543"},
        {10, 0, 0, 10, "1.57079637", "90.0456543"},
        // Along the reference: the perpendicular is not quite one, so -0.
        {0, 1, 0, 1, "0", "-0"},
        {2, 0, 2, 0, "0", "-0"},
        // The cosine of (1, 1) with itself rounds above 1: the radian angle
        // has no clamp, the degree angle has.
        {1, 1, 1, 1, "nan", "-0"},
        // A zero length on either side.
        {0, 0, 0, 1, "nan", "0"},
        {1, 0, 0, 0, "nan", "0"},
    };
    for (const auto& r : rows) {
        const qn_CVector2D v = Vector(r.x, r.y);
        EXPECT_EQ(Exact(v.GetAngleToRadian(r.referenceX, r.referenceY)), r.radian)
            << Call("GetAngleToRadian of", {r.x, r.y}) << Call(" to", {r.referenceX, r.referenceY});
        EXPECT_EQ(Exact(v.GetAngleToDegree(r.referenceX, r.referenceY)), r.degree)
            << Call("GetAngleToDegree of", {r.x, r.y}) << Call(" to", {r.referenceX, r.referenceY});
    }
}

TEST(Vector2D, AngleLeavesTheVectorAsItIs) {
    const qn_CVector2D v = Vector(3, 4);
    v.GetAngleToDegree(1, 0);
    EXPECT_EQ(Exact(v.GetVectorX()), "3");
    EXPECT_EQ(Exact(v.GetVectorY()), "4");
}

TEST(Math, DistanceOfAPointFromALine) {
    const struct {
        float px, py, x1, y1, x2, y2;
        const char* distance;
    } rows[] = {
        {0, 5, -10, 0, 10, 0, "5"},
        {0, 0.5f, -10, 0, 10, 0, "0.5"},
        {0, 1, 0, 0, 1, 1, "0.707106769"},
        {2, 2, 0, 0, 1, 1, "0"},  // on the line
        {1, 2, 3, 4, 5, 6, "0"},  // on the line, beyond the two points
        // A vertical line is measured as the steep line through x2 - 0.01.
        {3, 0, 0, 0, 0, 10, "2.99999857"},
        {0, 0, 1, -5, 1, 5, "0.994999528"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(Exact(QNMATH::GetDistancePositionToLine(r.px, r.py, r.x1, r.y1, r.x2, r.y2)), r.distance)
            << Call("GetDistancePositionToLine", {r.px, r.py, r.x1, r.y1, r.x2, r.y2});
}

// The segment test and the line's points for one circle and one segment;
// outputs not written keep the 7 they start with.
TEST(Math, SegmentAgainstCircle) {
    const struct {
        float cx, cy, r, x1, y1, x2, y2;
        bool crosses;
        int count;
        const char *point1X, *point1Y, *point2X, *point2Y;
    } rows[] = {
        // Inside the circle: crosses; the line's points lie off the segment.
        {0, 0, 5, -1, 0, 1, 0, true, 2, "-5", "0", "5", "0"},
        {0, 0, 5, 0, -3, 0, 3, true, 2, "0", "-5", "0", "5"},
        // Short of the circle: the line still cuts it.
        {0, 0, 5, 6, 0, 10, 0, false, 2, "-5", "0", "5", "0"},
        {0, 0, 5, 10, 0, 6, 0, false, 2, "5", "0", "-5", "0"},  // points in the line's direction
        {0, 0, 5, 0, 6, 0, 10, false, 2, "0", "-5", "0", "5"},
        // An end on the circle: counts unless the segment is vertical.
        {0, 0, 5, 5, 0, 10, 0, true, 2, "-5", "0", "5", "0"},
        {2, 3, 1, -1, 3, 1, 3, true, 2, "1", "3", "3", "3"},
        {0, 0, 5, 0, 5, 0, 10, false, 2, "0", "-5", "0", "5"},
        {0, 0, 5, 3, 4, 3, 10, false, 2, "3", "-4", "3", "4"},
        // Through the circle.
        {0, 0, 5, 0, -10, 0, 10, true, 2, "0", "-5", "0", "5"},
        {0, 0, 5, -10, -10, 10, 10, true, 2, "-3.53553391", "-3.53553391", "3.53553391", "3.53553391"},
        {0, 0, 5, -10, 10, 10, -9, true, 2, "-3.36578608", "3.69749689", "3.86512947", "-3.17187309"},
        {100, 50, 10, 90, 40, 110, 60, true, 2, "92.9289322", "42.9289322", "107.071068", "57.0710678"},
        // Tangents: one point.
        {0, 0, 5, -10, 5, 10, 5, true, 1, "0", "5", "7", "7"},
        {0, 0, 5, 5, -10, 5, 10, true, 1, "5", "0", "7", "7"},
        {0, 0, 0, -1, 0, 1, 0, true, 1, "0", "0", "7", "7"},  // radius 0 on the segment
        // Past the circle.
        {0, 0, 5, -10, 6, 10, 6, false, 0, "7", "7", "7", "7"},
        {0, 0, 5, -10, 5.0001f, 10, 5.0001f, false, 0, "7", "7", "7", "7"},
        // A negative radius never crosses (its square still makes a line).
        {0, 0, -1, -1, 0, 1, 0, false, 2, "-1", "0", "1", "0"},
        // A single point: in or on the disc crosses, but it makes no line.
        {0, 0, 5, 1, 1, 1, 1, true, 0, "7", "7", "7", "7"},
        {0, 0, 5, 5, 0, 5, 0, true, 0, "7", "7", "7", "7"},
        {0, 0, 5, 6, 0, 6, 0, false, 0, "7", "7", "7", "7"},
        // Shorter than about 0.0003: no line either.
        {0, 0, 5, 0.0001f, 0, 0.0002f, 0, true, 0, "7", "7", "7", "7"},
    };
    for (const auto& r : rows) {
        const auto args = {r.cx, r.cy, r.r, r.x1, r.y1, r.x2, r.y2};
        EXPECT_EQ(QNMATH::IsCrossSegmentToCircle(r.cx, r.cy, r.r, r.x1, r.y1, r.x2, r.y2), r.crosses)
            << Call("IsCrossSegmentToCircle", args);
        float p1x = 7, p1y = 7, p2x = 7, p2y = 7;
        EXPECT_EQ(
            QNMATH::FindLineCircleIntersections(r.cx, r.cy, r.r, r.x1, r.y1, r.x2, r.y2, p1x, p1y, p2x, p2y),
            r.count)
            << Call("FindLineCircleIntersections", args);
        EXPECT_EQ(Exact(p1x) + " " + Exact(p1y) + " " + Exact(p2x) + " " + Exact(p2y),
                  std::string(r.point1X) + " " + r.point1Y + " " + r.point2X + " " + r.point2Y)
            << Call("FindLineCircleIntersections", args);
    }
}

TEST(ScriptVector, SetCachesTheDerivedValues) {
    const struct {
        float x1, y1, x2, y2;
        const char *length, *normalX, *normalY, *degree, *radian;
    } rows[] = {
        {0, 0, 3, 4, "5", "0.600000024", "0.800000012", "36.8885994", "0.643501103"},
        {1, 2, 4, 6, "5", "0.600000024", "0.800000012", "36.8885994", "0.643501103"},
        {0, 0, 1, 0, "1", "1", "0", "90.0456543", "1.57079637"},
        {0, 0, -1, 0, "1", "-1", "0", "-90.0456543", "1.57079637"},
        {0, 0, 0, -1, "1", "0", "-1", "180.091309", "3.14159274"},
        {0, 0, 0, 1, "1", "0", "1", "-0", "0"},
        {0, 0, -3, -3, "4.2426405", "-0.707106829", "-0.707106829", "-135.068481", "2.3561945"},
        {5, 5, 5, 5, "0", "0", "0", "0", "nan"},  // two equal points
    };
    for (const auto& r : rows) {
        QNMATH::SetScriptVector(r.x1, r.y1, r.x2, r.y2);
        const std::string call = Call("SetScriptVector", {r.x1, r.y1, r.x2, r.y2});
        EXPECT_EQ(Exact(g_luaVectorLength), r.length) << call;
        EXPECT_EQ(Exact(g_luaVectorNormalX), r.normalX) << call;
        EXPECT_EQ(Exact(g_luaVectorNormalY), r.normalY) << call;
        EXPECT_EQ(Exact(g_luaVectorAngleDegree), r.degree) << call;
        EXPECT_EQ(Exact(g_luaVectorAngleRadian), r.radian) << call;
        // The current vector itself is kept unnormalised.
        EXPECT_EQ(Exact(g_luaVector.GetVectorX()), Exact(r.x2 - r.x1)) << call;
        EXPECT_EQ(Exact(g_luaVector.GetVectorY()), Exact(r.y2 - r.y1)) << call;
    }
}

TEST(ScriptVector, RotationGettersTurnAClockwiseCopy) {
    const struct {
        float x, y, degree;
        const char *x2, *y2;
    } rows[] = {
        {10, 0, 180, "-9.9999876", "0.0159254801"}, {10, 0, 90, "-0.0238894001", "-9.99997139"},
        {10, 0, 0, "9.99994946", "-0.0318509191"},  {10, 0, 360, "10", "0"},
        {3, 4, 30, "4.60379124", "1.95066762"},     {0, 0, 45, "0", "0"},
    };
    for (const auto& r : rows) {
        QNMATH::SetScriptVector(0, 0, r.x, r.y);
        const std::string call = Call("rotation of", {r.x, r.y}) + " by " + Exact(r.degree);
        EXPECT_EQ(Exact(QNMATH::GetScriptVectorRotationX(r.degree)), r.x2) << call;
        EXPECT_EQ(Exact(QNMATH::GetScriptVectorRotationY(r.degree)), r.y2) << call;
        EXPECT_EQ(Exact(g_luaVector.GetVectorX()), Exact(r.x)) << call;
        EXPECT_EQ(Exact(g_luaVector.GetVectorY()), Exact(r.y)) << call;
    }
}

TEST(ScriptVector, AngleIsCounterclockwiseFromTheReference) {
    const struct {
        float x, y, referenceX, referenceY;
        const char* degree;
    } rows[] = {
        {0, 1, 1, 0, "90.0456543"}, {10, 0, 0, 10, "-90.0456543"},
        {2, 0, 2, 0, "0"},  // lengths do not matter; not -0
        {1, 1, 1, 0, "45.0228271"}, {-1, 0, 1, 0, "-180.091309"},
        {0, 0, 1, 0, "-0"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(Exact(QNMATH::GetVectorAngle(r.x, r.y, r.referenceX, r.referenceY)), r.degree)
            << Call("GetVectorAngle", {r.x, r.y, r.referenceX, r.referenceY});
}

TEST(ScriptSegment, SetCachesThePointsOfACrossingSegmentOnly) {
    const struct {
        float cx, cy, r, x1, y1, x2, y2;
        unsigned count;
        const char *point1X, *point1Y, *point2X, *point2Y;
    } rows[] = {
        {0, 0, 5, -1, 0, 1, 0, 2, "-5", "0", "5", "0"},
        {0, 0, 5, 6, 0, 10, 0, 0, "0", "0", "0", "0"},  // the line's points are not kept
        {0, 0, 5, 5, 0, 10, 0, 2, "-5", "0", "5", "0"},
        {0, 0, 5, 0, 5, 0, 10, 0, "0", "0", "0", "0"},
        {0, 0, 5, -10, 5, 10, 5, 1, "0", "5", "0", "0"},
        {0, 0, 5, 5, -10, 5, 10, 1, "5", "0", "0", "0"},
        {100, 50, 10, 90, 40, 110, 60, 2, "92.9289322", "42.9289322", "107.071068", "57.0710678"},
        {0, 0, -1, -1, 0, 1, 0, 0, "0", "0", "0", "0"},
        {0, 0, 5, 1, 1, 1, 1, 0, "0", "0", "0", "0"},  // a point inside: no line, no crossing
    };
    for (const auto& r : rows) {
        // Each row follows one with two points, which it replaces.
        QNMATH::SetScriptSegmentToCircle(0, 0, 1, -1, 0.5f, 1, 0.5f);
        ASSERT_EQ(g_crossCountSegmentToCircle, 2u);
        QNMATH::SetScriptSegmentToCircle(r.cx, r.cy, r.r, r.x1, r.y1, r.x2, r.y2);
        const std::string call = Call("SetScriptSegmentToCircle", {r.cx, r.cy, r.r, r.x1, r.y1, r.x2, r.y2});
        EXPECT_EQ(g_crossCountSegmentToCircle, r.count) << call;
        EXPECT_EQ(Exact(QNMATH::GetScriptCrossPositionX(1)), r.point1X) << call;
        EXPECT_EQ(Exact(QNMATH::GetScriptCrossPositionY(1)), r.point1Y) << call;
        EXPECT_EQ(Exact(QNMATH::GetScriptCrossPositionX(2)), r.point2X) << call;
        EXPECT_EQ(Exact(QNMATH::GetScriptCrossPositionY(2)), r.point2Y) << call;
        for (unsigned other : {0u, 3u, 4294967295u}) {
            EXPECT_EQ(Exact(QNMATH::GetScriptCrossPositionX(other)), "0") << call << ", point " << other;
            EXPECT_EQ(Exact(QNMATH::GetScriptCrossPositionY(other)), "0") << call << ", point " << other;
        }
    }
}

}  // namespace
