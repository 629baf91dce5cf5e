// Diagrams made through the manager in a running scene, removed again after
// each test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/scene/Scene.h"
#include "platform/director/Director.h"
#include "world/diagram/DiagramManager.h"

// The manager in the object layer of a running scene.
class DiagramManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Director::instance().reset();
        QNSCENEMANAGER::g_pCurScene = nullptr;
        ASSERT_TRUE(QNSCENEMANAGER::Create());
        platform::Director::instance().mainLoop(1.0f / 60.0f);
        layer_ = QNSCENEMANAGER::GetObjectLayerNode();
        ASSERT_NE(layer_, nullptr);
    }
    void TearDown() override {
        for (uint32_t id : made_) QNDIAGRAMMANAGER::DeleteDiagram(id);
        platform::Director::instance().reset();
        QNSCENEMANAGER::g_pCurScene = nullptr;
    }
    uint32_t Add() {
        made_.push_back(QNDIAGRAMMANAGER::CreateDiagram());
        return made_.back();
    }

    platform::Node* layer_ = nullptr;
    std::vector<uint32_t> made_;
};
