// Scenes and the entry of touches.
//
// Every scene is a platform scene holding one qn_CScene layer (tag 0), which
// holds the object layer (tag 1) and, drawn above it, the GUI layer (tag 2).
// QNSCENEMANAGER::g_pCurScene is the scene the managers put new nodes into;
// it changes as soon as a scene is replaced, pushed or popped, although the
// director shows the change only from the next frame. The layers are looked
// up anew at every use, so callers never hold a layer of a released scene.
// The scene's per-frame hook and touch listener hand the frame's whole
// milliseconds and every touch point to the hooks the runtime installs
// (which drive the engine core, and report each point to the script and
// then to the GUI); with none installed a scene only draws. A replace of type 1
// to 22 goes through a transition, during which the old scene's hook keeps
// running beside the new one's, so the engine core updates twice a frame.
#pragma once

#include <vector>

#include "platform/input/TouchDispatcher.h"
#include "platform/scene/Node.h"

class qn_CScene : public platform::Layer {
  public:
    ~qn_CScene() override;
    void update(float delta) override;
    virtual bool init();
    virtual void onTouchesBegan(const std::vector<platform::Touch*>& touches);
    virtual void onTouchesMoved(const std::vector<platform::Touch*>& touches);
    virtual void onTouchesEnded(const std::vector<platform::Touch*>& touches);

    // Null when init fails.
    static platform::RefPtr<qn_CScene> create();
    static platform::RefPtr<platform::Scene> createScene();
};

namespace QNSCENEMANAGER {
constexpr int kSceneLayerTag = 0;
constexpr int kObjectLayerTag = 1;
constexpr int kGUILayerTag = 2;
constexpr int kTransitionTypeCount = 23;  // 0 (none) to 22

extern platform::RefPtr<platform::Scene> g_pCurScene;

enum class ETouchPhase { Began, Moved, Ended };
// What every scene does each frame and with each touch point.
struct SSceneHooks {
    void (*frame)(int elapsedMs) = nullptr;
    void (*touch)(ETouchPhase phase, float x, float y) = nullptr;
};
void InstallSceneHooks(const SSceneHooks& hooks);

bool Create();
void Destroy();
void ReplaceScene(float duration, int type);
void PushScene();
void PopScene();
platform::Node* GetObjectLayerNode();
platform::Node* GetGUILayerNode();
}  // namespace QNSCENEMANAGER
