// The vector and geometry functions from a script, with the exact float
// texts of test_vector_math.cpp.
#include <gtest/gtest.h>

#include "lua_glue_harness.h"

namespace {

// The fifteen script functions through the real argument conversions; f()
// prints a number as the exact float text the rows of test_vector_math.cpp
// use.
TEST(VectorMathGlue, ScriptFunctions) {
    // One state runs all the rows, so a vector or circle set by one row is still there for the
    // rows after it.
    GlueState lua({LuaGlue_RunVectorMath()});
    // NaN is the one value that differs from itself, which is what x ~= x tests. Nine significant
    // digits are enough to tell any two single-precision values apart. The chunk defines f and
    // returns nothing, so the run gives nil.
    ASSERT_EQ(lua.run("function f(x) if x ~= x then return 'nan' end return string.format('%.9g', x) end"),
              "nil");
    // Order matters: the second row reads the normals of the vector (3, 4) set by the first, 3/5
    // and 4/5. The degree texts match a factor of 180 / 3.14: 0.643501103 radians times 57.3248 is
    // 36.8886, and a right angle gives 90.0457, so a finer pi would change them. In the last row
    // the line y = 5 touches the circle of radius 5 at one point, (0, 5), hence a count of 1.
    const struct {
        const char *code, *result;
    } rows[] = {
        {"qn_SetVector2D(0, 0, 3, 4) return f(qn_GetVector2DLength())", "5"},
        {"return f(qn_GetVector2DNormalX()) .. ' ' .. f(qn_GetVector2DNormalY())", "0.600000024 0.800000012"},
        {"return f(qn_GetVectorAngleDegree()) .. ' ' .. f(qn_GetVectorAngleRadian())",
         "36.8885994 0.643501103"},
        {"qn_SetVector2D(0, 0, 0, 1) return f(qn_GetVectorAngleDegree())", "-0"},
        {"qn_SetVector2D(2, 2, 2, 2) return f(qn_GetVector2DLength()) .. ' ' .. f(qn_GetVectorAngleDegree()) "
         ".. ' ' .. f(qn_GetVectorAngleRadian())",
         "0 0 nan"},
        // A float argument arrives as the nearest single-precision value.
        {"qn_SetVector2D(0, 0, 0.1, 0) return f(qn_GetVector2DLength())", "0.100000001"},
        {"qn_SetVector2D(0, 0, 10, 0) return f(qn_GetVector2DRotationX(180)) .. ' ' .. "
         "f(qn_GetVector2DRotationY(180))",
         "-9.9999876 0.0159254801"},
        {"return f(qn_GetVector2DRotationX(0)) .. ' ' .. f(qn_GetVector2DLength())", "9.99994946 10"},
        {"return f(qn_GetVectorAngle(0, 1, 1, 0)) .. ' ' .. f(qn_GetVectorAngle(10, 0, 0, 10))",
         "90.0456543 -90.0456543"},
        {"return f(qn_GetVectorAngle(2, 0, 2, 0))", "0"},
        {"return f(qn_GetDistancePointToLine(3, 0, 0, 0, 0, 10))", "2.99999857"},
        {"return f(qn_GetDistancePointToLine())", "0"},
        {"qn_SetSegmentToCircle(0, 0, 5, -1, 0, 1, 0) return qn_IsCrossSegmentToCircle()", "true"},
        {"return qn_GetCrossCountSegmentToCircle()", "2"},
        {"return f(qn_GetCrossPositionXSegmentToCircle(1)) .. ' ' .. "
         "f(qn_GetCrossPositionYSegmentToCircle(1)) "
         ".. ' ' .. f(qn_GetCrossPositionXSegmentToCircle(2))",
         "-5 0 5"},
        // Point numbers convert as unsigned: 2.9 is 2, -1 and "x" are 0.
        {"return f(qn_GetCrossPositionXSegmentToCircle(2.9)) .. ' ' .. "
         "f(qn_GetCrossPositionXSegmentToCircle('1'))",
         "5 -5"},
        {"return f(qn_GetCrossPositionXSegmentToCircle(-1)) .. ' ' .. "
         "f(qn_GetCrossPositionXSegmentToCircle('x')) "
         ".. ' ' .. f(qn_GetCrossPositionXSegmentToCircle(3))",
         "0 0 0"},
        {"qn_SetSegmentToCircle(0, 0, 5, 6, 0, 10, 0) return tostring(qn_IsCrossSegmentToCircle()) .. ' ' .. "
         "qn_GetCrossCountSegmentToCircle() .. ' ' .. f(qn_GetCrossPositionXSegmentToCircle(1))",
         "false 0 0"},
        {"qn_SetSegmentToCircle(0, 0, 5, -10, 5, 10, 5) return qn_GetCrossCountSegmentToCircle() .. ' ' .. "
         "f(qn_GetCrossPositionXSegmentToCircle(1)) .. ' ' .. f(qn_GetCrossPositionYSegmentToCircle(1))",
         "1 0 5"},
    };
    // A mismatch prints its script and the loop goes on, so one wrong setter row can also fail the
    // rows that read its values.
    for (const auto& r : rows) EXPECT_EQ(lua.run(r.code), r.result) << r.code;
}

}  // namespace
