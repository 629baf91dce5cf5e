/*
 * Runs a radial countdown inside a plain window: a play builds a timer node from a texture, hangs
 * it under the window's node and lets two chained actions drive its percentage. radialTimer is the
 * only state added to the window; the other calls act on the node it holds, and dropping that node
 * ends the countdown.
 */
#include "gui/progressbar/ProgressRadial.h"

#include "platform/action/ProgressAction.h"
#include "world/texture/TextureManager.h"

bool qn_CGUIProgressRadial::Create(uint32_t id, int type) {
    return qn_CGUIWindow::Create(id, type);
}

void qn_CGUIProgressRadial::Destroy() {
    DropNode(radialTimer);
    qn_CGUIWindow::Destroy();
}

void qn_CGUIProgressRadial::PlayProgressToRadial(float seconds, float startPercentage,
                                                 const char* textureName) {
    if (!layerNode) return;
    platform::Texture* texture = QNTEXTUREMANAGER::GetTexture(textureName);
    if (!texture) return;
    // Dropped only after the texture has been found, so an unknown name leaves the running
    // countdown alone.
    DropNode(radialTimer);
    radialTimer = platform::RadialProgress::create(platform::Sprite::create(texture));
    if (!radialTimer) return;
    radialTimer->setReverseDirection(true);
    radialTimer->setPosition(GetWidth() / 2, GetHeight() / 2);
    layerNode->addChild(radialTimer.get());
    // The zero-length step sets the start and the second runs on from there: 80 over 5 seconds
    // jumps to 80, then falls to 0 in 5 seconds.
    radialTimer->runAction(platform::Sequence::create({
        platform::ProgressTo::create(0, startPercentage),
        platform::ProgressTo::create(seconds, 0),
    }));
}

void qn_CGUIProgressRadial::StopProgressToRadial() {
    DropNode(radialTimer);
}

void qn_CGUIProgressRadial::PauseProgressToRadial() {
    if (radialTimer) radialTimer->pause();
}

void qn_CGUIProgressRadial::ResumeProgressToRadial() {
    if (radialTimer) radialTimer->resume();
}

void qn_CGUIProgressRadial::SetProgressToRadialPercentage(float percentage) {
    if (radialTimer) radialTimer->setPercentage(percentage);
}

float qn_CGUIProgressRadial::GetRemainPercentageProgressToRadial() const {
    return radialTimer ? radialTimer->getPercentage() : 0.0f;
}
