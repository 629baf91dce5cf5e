#include "gui/clipping/ClippingWindow.h"

#include "world/texture/TextureManager.h"

qn_CGUIClippingWindow::~qn_CGUIClippingWindow() = default;

void qn_CGUIClippingWindow::Destroy() {
    if (clippingNode) {
        clippingNode->Destroy();
        clippingNode.reset();
    }
    clippedSprite = nullptr;  // went with the clipping node
    qn_CGUIWindow::Destroy();
}

void qn_CGUIClippingWindow::InitClippingNode() {
    // A destroyed window has no node to hold it.
    if (clippingNode || !layerNode) return;
    clippingNode = std::make_unique<qn_CClippingNode>();
    clippingNode->Create(layerNode.get());
}

void qn_CGUIClippingWindow::SetTextureClippingRect(const char* textureName, float w, float h) {
    InitClippingNode();
    if (!clippingNode) return;
    clippingNode->SetStencilRect(w, h, 0.5f, 0.5f);
    SetTextureClipping(textureName);
    AlignClippingNodeCenter();
}

void qn_CGUIClippingWindow::SetTextureClippingMask(const char* textureName, const char* maskFile) {
    InitClippingNode();
    if (!clippingNode) return;
    // The mask replaces whatever stencil there was, even when it cannot be
    // loaded (the picture then shows uncut).
    if (clippingNode->GetNode()) clippingNode->GetNode()->clearStencil();
    clippingNode->SetStencilImage(maskFile ? maskFile : "");
    SetTextureClipping(textureName);
    AlignClippingNodeCenter();
}

void qn_CGUIClippingWindow::SetTextureClipping(const char* textureName) {
    DropNode(clippedSprite);
    if (!clippingNode) return;
    platform::Texture* texture = QNTEXTUREMANAGER::GetTexture(textureName);
    if (!texture) return;
    clippedSprite = platform::Sprite::create(texture);  // centred on the node's origin
    clippingNode->AddChild(clippedSprite.get());
}

void qn_CGUIClippingWindow::AlignClippingNodeCenter() {
    if (clippingNode && clippingNode->GetNode()) clippingNode->GetNode()->setPosition(width / 2, height / 2);
}
