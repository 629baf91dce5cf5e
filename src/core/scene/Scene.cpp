/*
 * Builds the scene tree and carries frames and touches from it to the installed hooks. A scene
 * holds one qn_CScene, which holds an object layer and a GUI layer, and the layer getters find
 * them by tag, starting from g_pCurScene. Create, ReplaceScene and PushScene set that pointer
 * before they call the director, while PopScene reads it back from the director afterwards. Frames
 * and touches that arrive while their hook is empty are dropped.
 */
#include "core/scene/Scene.h"

#include "core/base/DevHooks.h"
#include "core/base/Saturate.h"
#include "platform/director/Director.h"
#include "platform/transition/Effects.h"

using platform::Director;
using platform::RefPtr;

qn_CScene::~qn_CScene() = default;

bool qn_CScene::init() {
    addChild(new platform::Layer(), 0, QNSCENEMANAGER::kObjectLayerTag);
    addChild(new platform::Layer(), 0, QNSCENEMANAGER::kGUILayerTag);

    auto* listener = new platform::TouchListenerAllAtOnce();
    // The three lambdas hold a bare this, so the listener must not call them once this layer is
    // gone.
    listener->onTouchesBegan = [this](const std::vector<platform::Touch*>& t) { onTouchesBegan(t); };
    listener->onTouchesMoved = [this](const std::vector<platform::Touch*>& t) { onTouchesMoved(t); };
    listener->onTouchesEnded = [this](const std::vector<platform::Touch*>& t) { onTouchesEnded(t); };
    addTouchListener(listener);

    scheduleUpdate();
    return true;
}

RefPtr<qn_CScene> qn_CScene::create() {
    RefPtr<qn_CScene> layer = platform::make<qn_CScene>();
    if (!layer->init()) return nullptr;
    return layer;
}

RefPtr<platform::Scene> qn_CScene::createScene() {
    RefPtr<platform::Scene> scene = platform::make<platform::Scene>();
    // If the layer cannot be made, the scene is still returned, but without a scene layer, and
    // both layer getters then give null for it.
    if (RefPtr<qn_CScene> layer = qn_CScene::create())
        scene->addChild(layer.get(), 0, QNSCENEMANAGER::kSceneLayerTag);
    return scene;
}

namespace {
// One set for all scenes, so a scene change needs no new installation.
QNSCENEMANAGER::SSceneHooks g_hooks;

void deliver(QNSCENEMANAGER::ETouchPhase phase, const std::vector<platform::Touch*>& touches) {
    if (!g_hooks.touch) return;
    for (auto* t : touches) g_hooks.touch(phase, t->location.x, t->location.y);
}
}  // namespace

void qn_CScene::update(float delta) {
    if (!g_hooks.frame) return;
    // Whole milliseconds, the product taken in single precision and the
    // fraction dropped. Out-of-range values (a huge or broken delta) clamp.
    float ms = delta * 1000.0f;
    // A delta of 1/60 gives about 16.67 and is passed on as 16; NaN becomes 0, and a product too
    // large for an int becomes INT32_MAX.
    g_hooks.frame(QNNUM::SaturateToInt(ms));
}

// The points of a batch are handed on one by one, in batch order.
void qn_CScene::onTouchesBegan(const std::vector<platform::Touch*>& touches) {
    deliver(QNSCENEMANAGER::ETouchPhase::Began, touches);
}
void qn_CScene::onTouchesMoved(const std::vector<platform::Touch*>& touches) {
    deliver(QNSCENEMANAGER::ETouchPhase::Moved, touches);
}
void qn_CScene::onTouchesEnded(const std::vector<platform::Touch*>& touches) {
    deliver(QNSCENEMANAGER::ETouchPhase::Ended, touches);
}

namespace QNSCENEMANAGER {

void InstallSceneHooks(const SSceneHooks& hooks) {
    // Replaces the whole set: a hook left empty in the argument switches that route off, even if
    // it was set before.
    g_hooks = hooks;
}

// The scene the layer getters look in. After ReplaceScene it is already the new one, although the
// director switches only at its next frame.
RefPtr<platform::Scene> g_pCurScene;

bool Create() {
    // A repeated call keeps the existing scene and does not start the director's run again.
    if (g_pCurScene) return true;
    g_pCurScene = qn_CScene::createScene();
    Director::instance().runWithScene(g_pCurScene.get());
    return true;
}

// Empties both layers but keeps the scene and g_pCurScene, so a later Create finds the scene still
// there and returns at once.
void Destroy() {
    if (platform::Node* layer = GetObjectLayerNode()) layer->removeAllChildren(true);
    if (platform::Node* layer = GetGUILayerNode()) layer->removeAllChildren(true);
}

// The transition of a type code 1 to 22; null for 0 (a direct switch).
static RefPtr<platform::Transition> makeTransition(int type, float d) {
    using namespace platform;
    using Sweep = TransitionFadeTiles::Sweep;
    using From = TransitionMoveIn::From;
    using Axis = TransitionFlip::Axis;
    switch (type) {
        case 1:
            return make<TransitionFade>(d);
        case 2:
            return make<TransitionCrossFade>(d);
        case 3:
            return make<TransitionFadeTiles>(d, Sweep::TopToBottom);
        case 4:
            return make<TransitionFadeTiles>(d, Sweep::BottomToTop);
        case 5:
            return make<TransitionFadeTiles>(d, Sweep::TopRightToBottomLeft);
        case 6:
            return make<TransitionFadeTiles>(d, Sweep::BottomLeftToTopRight);
        case 7:
            return make<TransitionJumpZoom>(d);
        case 8:
            return make<TransitionMoveIn>(d, From::Bottom);
        case 9:
            return make<TransitionMoveIn>(d, From::Top);
        case 10:
            return make<TransitionMoveIn>(d, From::Left);
        case 11:
            return make<TransitionMoveIn>(d, From::Right);
        case 12:
            return make<TransitionRotoZoom>(d);
        case 13:
            return make<TransitionShrinkGrow>(d);
        case 14:
            return make<TransitionSplit>(d, TransitionSplit::Cut::Columns);
        case 15:
            return make<TransitionSplit>(d, TransitionSplit::Cut::Rows);
        case 16:
            return make<TransitionTurnOffTiles>(d);
        // Codes 17 to 19 and 20 to 22 go through the same three axes and differ only in the last
        // flag: 18 is Vertical with false, 21 is Vertical with true.
        case 17:
            return make<TransitionFlip>(d, Axis::Horizontal, false);
        case 18:
            return make<TransitionFlip>(d, Axis::Vertical, false);
        case 19:
            return make<TransitionFlip>(d, Axis::Angular, false);
        case 20:
            return make<TransitionFlip>(d, Axis::Horizontal, true);
        case 21:
            return make<TransitionFlip>(d, Axis::Vertical, true);
        case 22:
            return make<TransitionFlip>(d, Axis::Angular, true);
        default:
            return nullptr;
    }
}

void ReplaceScene(float duration, int type) {
    // Checked before a scene is made, so an unknown code leaves g_pCurScene and the director as
    // they were. Code 0 passes and gets a null transition.
    if (type < 0 || type >= kTransitionTypeCount) {
        QNDEV::UnknownCode(type, "no transition type (0 to 22), nothing is done");
        return;
    }
    g_pCurScene = qn_CScene::createScene();
    // The director switches at the start of its next frame, through the
    // transition if there is one; the old scene is released after it.
    Director::instance().replaceScene(g_pCurScene.get(), makeTransition(type, duration));
}

void PushScene() {
    // From here the getters see only the new scene; the one below is out of their reach until
    // PopScene.
    g_pCurScene = qn_CScene::createScene();
    Director::instance().pushScene(g_pCurScene.get());
}

void PopScene() {
    Director& d = Director::instance();
    d.popScene();
    // Must follow the pop, so that topScene is the scene uncovered by it. If the director has
    // ended, the pointer becomes null and the getters return null.
    g_pCurScene = RefPtr<platform::Scene>(d.isEnded() ? nullptr : d.topScene());
}

// Gives null when there is no current scene, no scene layer or no child with the tag, so callers
// test the result as Destroy does.
static platform::Node* layerOfCurrentScene(int tag) {
    if (!g_pCurScene) return nullptr;
    platform::Node* sceneLayer = g_pCurScene->getChildByTag(kSceneLayerTag);
    return sceneLayer ? sceneLayer->getChildByTag(tag) : nullptr;
}

platform::Node* GetObjectLayerNode() {
    return layerOfCurrentScene(kObjectLayerTag);
}
platform::Node* GetGUILayerNode() {
    return layerOfCurrentScene(kGUILayerTag);
}

}  // namespace QNSCENEMANAGER
