/*
 * Ties SDL text input to a single focused target: a focus change opens or closes the keyboard, and
 * while it is open, window events become edits on that target.
 */
#include "platform/input/TextInput.h"

#include <SDL.h>

#include <cmath>

#include "platform/director/Director.h"
#include "platform/render/Renderer.h"

namespace platform {

TextInput& TextInput::instance() {
    static TextInput t;
    return t;
}

void TextInput::setFocus(TextInputTarget* t) {
    if (focus_ == t) return;
    TextInputTarget* old = focus_;
    // The new focus and keyboard state are in place before the old target is told, so its
    // didLoseFocus sees them and may itself move the focus.
    focus_ = t;
    if (t)
        openKeyboard();
    else
        closeKeyboard();
    if (old) old->didLoseFocus();
}

void TextInput::release(TextInputTarget* t) {
    if (!t || focus_ != t) return;
    focus_ = nullptr;
    closeKeyboard();
}

void TextInput::setInputArea(const Rect& designArea) {
    // Stored even while the keyboard is closed, because openKeyboard passes it on once text input
    // has started.
    area_ = designArea;
    if (!keyboardOpen_) return;
    Renderer* renderer = Director::instance().getRenderer();
    if (!renderer || !renderer->window()) return;
    // Design y runs up, window y down: the area's top edge is its window top.
    Vec2 topLeft = renderer->designToWindow({area_.origin.x, area_.origin.y + area_.size.height});
    Vec2 bottomRight = renderer->designToWindow({area_.origin.x + area_.size.width, area_.origin.y});
    SDL_Rect r;
    r.x = static_cast<int>(std::floor(topLeft.x));
    r.y = static_cast<int>(std::floor(topLeft.y));
    r.w = static_cast<int>(std::ceil(bottomRight.x - topLeft.x));
    r.h = static_cast<int>(std::ceil(bottomRight.y - topLeft.y));
    SDL_SetTextInputRect(&r);
}

bool TextInput::handleEvent(const SDL_Event& e) {
    if (!keyboardOpen_) return false;
    if (e.type == SDL_TEXTINPUT) {
        insertText(e.text.text);
        return true;
    }
    if (e.type != SDL_KEYDOWN) return false;
    switch (e.key.keysym.sym) {
        // SDL reports these keys as key presses, not as text, so the edit is made here.
        case SDLK_BACKSPACE:
            deleteBackward();
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            insertText("\n");
            return true;
        default:
            return false;
    }
}

void TextInput::openKeyboard() {
    if (!keyboardOpen_) {
        keyboardOpen_ = true;
        SDL_StartTextInput();
    }
    // Must come after the flag is set, since setInputArea sends SDL nothing while the keyboard
    // counts as closed.
    setInputArea(area_);
}

void TextInput::closeKeyboard() {
    if (!keyboardOpen_) return;
    keyboardOpen_ = false;
    SDL_StopTextInput();
}

}  // namespace platform
