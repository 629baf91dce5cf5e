// A scene that counts what the director does to it: entries, exits,
// clean-ups and per-frame updates.
#pragma once

#include "platform/scene/Node.h"

class CountingScene : public platform::Scene {
  public:
    int enters = 0, exits = 0, cleanups = 0, updates = 0;
    void onEnter() override {
        ++enters;
        Scene::onEnter();
    }
    void onExit() override {
        ++exits;
        Scene::onExit();
    }
    void cleanup() override {
        ++cleanups;
        Scene::cleanup();
    }
    void update(float) override { ++updates; }
};
