/*
 * Passes each touch point to the script as two floats, unchanged; with no script host installed
 * the call does nothing.
 */
#include "core/scene/InputManager.h"

#include "core/callback/ScriptCallback.h"

namespace QNINPUTMANAGER {
void OnTouchBegan(float x, float y) {
    QNCALLBACK::Raise(QNCALLBACK::OnTouchBegan, x, y);
}
void OnTouchMoved(float x, float y) {
    QNCALLBACK::Raise(QNCALLBACK::OnTouchMoved, x, y);
}
void OnTouchEnded(float x, float y) {
    QNCALLBACK::Raise(QNCALLBACK::OnTouchEnded, x, y);
}
}  // namespace QNINPUTMANAGER
