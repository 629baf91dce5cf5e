// qn_CGUIProgressRadial (type code 1004, see QNGUIMANAGER::EGUIType): a
// texture shown as a radial countdown.
//
// PlayProgressToRadial makes a radial progress node from the texture,
// centred in the window and sweeping counter-clockwise from twelve o'clock,
// which jumps to the start percentage and runs down to 0 over the duration
// with the platform's actions (so the time scale and the engine's pause
// apply). Each play replaces the countdown before it; a texture the texture
// manager does not hold changes nothing, and a running countdown goes on.
// The other operations act on the current countdown and do nothing without
// one; the remaining percentage is 0 without one.
//
// The percentage is read from the node, so a countdown started this frame
// reads 0 until the actions first step it, at the start of the next frame.
// Apart from the countdown this is a plain window (its default outline
// included, drawn under the countdown).
#pragma once

#include <cstdint>
#include <string>

#include "gui/window/GUIWindow.h"
#include "platform/progress/RadialProgress.h"

class qn_CGUIProgressRadial : public qn_CGUIWindow {
  public:
    bool Create(uint32_t id, int type) override;
    // The countdown goes with the window's node.
    void Destroy() override;

    // Seconds; percentages 0..100.
    void PlayProgressToRadial(float seconds, float startPercentage, const char* textureName);
    void StopProgressToRadial();
    // The countdown waits where it is, and goes on from there.
    void PauseProgressToRadial();
    void ResumeProgressToRadial();
    // A running countdown goes on from the new percentage.
    void SetProgressToRadialPercentage(float percentage);
    float GetRemainPercentageProgressToRadial() const;

    platform::RadialProgress* GetRadialTimer() const { return radialTimer.get(); }

  private:
    platform::RefPtr<platform::RadialProgress> radialTimer;
};
