// QNINPUTMANAGER: hands every touch point of the scene's batches to the
// script, before the GUI sees it. No finger identity is passed on.
#pragma once

namespace QNINPUTMANAGER {
void OnTouchBegan(float x, float y);  // -> OnTouchBegan(x, y)
void OnTouchMoved(float x, float y);  // -> OnTouchMoved(x, y)
void OnTouchEnded(float x, float y);  // -> OnTouchEnded(x, y)
}  // namespace QNINPUTMANAGER
