// The diagram functions through the script's argument conversions, and
// stale IDs reaching them from a script.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "diagram_fixture.h"
#include "lua_glue_harness.h"

// Makes a diagram from Lua, draws on it and sets its state through calls built as text, then
// repeats several calls with IDs that match no diagram. The C++ diagram and its node are read back
// afterwards, so a stale call that reached the live diagram would show in the final values.
LuaGlueRun LuaGlue_RunDiagrams();

namespace {

using platform::Color4F;
using platform::DrawNode;
using platform::Vec2;

TEST_F(DiagramManagerTest, ScriptFunctionsConvertArgumentsAndIgnoreStaleIds) {
    GlueState lua({LuaGlue_RunDiagrams()});
    const std::string id = lua.run("return qn_AddDiagram()");
    // The ID comes back from Lua as text; made_ keeps it as a number for the manager lookups.
    made_.push_back(static_cast<uint32_t>(std::stoul(id)));
    qn_CDiagram* d = QNDIAGRAMMANAGER::GetDiagramPtr(made_.back());
    ASSERT_NE(d, nullptr);
    // Blue is given as the string '1' and must arrive as the number 1.
    lua.run("qn_SetDiagramColor(" + id + ", 0, 0.5, '1', 1)");
    lua.run("qn_DiagramRenderLine(" + id + ", 1, 2, 3)");  // the missing y2 is 0
    lua.run("qn_SetDiagramZOrder(" + id + ", 2.9)");
    lua.run("qn_SetDiagramPosition(" + id + ", 300, 200)");
    const std::pair<const char*, const char*> calls[] = {{"qn_DiagramRenderCircle(", ", 5)"},
                                                         {"qn_ClearDiagram(", ")"},
                                                         {"qn_HideDiagram(", ")"},
                                                         {"qn_SetDiagramZOrder(", ", 9)"},
                                                         {"qn_SetDiagramColor(", ", 1, 0, 0, 1)"},
                                                         {"qn_RemoveDiagram(", ")"}};
    // Six calls times four IDs, for example "return qn_SetDiagramZOrder(-1, 9)".
    for (const auto& [head, tail] : calls) {
        for (const char* stale : {"0", "-1", "nil", "99999999"}) {
            const std::string line = std::string("return ") + head + stale + tail;
            EXPECT_EQ(lua.run(line), "nil") << line;
        }
    }
    // One shape is expected: a stale circle would make it two, a stale clear none.
    const DrawNode* node = d->GetNode();
    ASSERT_EQ(node->shapes().size(), 1u);
    EXPECT_EQ(node->shapes()[0].to, Vec2(3, 0));
    EXPECT_EQ(node->shapes()[0].color, Color4F(0, 0.5f, 1, 1));
    EXPECT_EQ(d->GetZOrder(), 2);
    EXPECT_EQ(node->getPosition(), Vec2(300, 200));
    EXPECT_TRUE(d->IsShow());
    lua.run("qn_RemoveDiagram(" + id + ")");
    EXPECT_EQ(QNDIAGRAMMANAGER::GetDiagramPtr(made_.back()), nullptr);
}

}  // namespace
