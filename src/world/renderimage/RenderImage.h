// qn_CRenderImage: one sprite showing one whole image file in the object
// layer of the current scene, driven by the script through its ID.
//
// The record holds a counted reference to its sprite (the layer holds
// another), so a layer emptied by a restart never leaves it dangling: the
// sprite then simply shows nowhere until the render image is removed.
// Without a sprite every setter does nothing and the getters give 0 (1.0 for
// the scales).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/sprite/Sprite.h"

class qn_CRenderImage {
  public:
    virtual ~qn_CRenderImage() = default;
    // From a pool: a frame's setters then walk the render images in memory
    // order rather than wherever the heap put each one.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);

    // False, creating nothing, when the image cannot be loaded or there is no
    // object layer.
    bool Create(const char* fileName);
    void Update(int ms) {}
    void Destroy();

    void Show();
    void Hide();
    void SetPositionX(float x);
    void SetPositionY(float y);
    void SetPosition(float x, float y) {
        if (imageSprite) imageSprite->setPosition(x, y);
    }
    void SetRotation(float degrees);
    void SetScaleX(float s);
    void SetScaleY(float s);
    void SetScale(float s);
    void SetZOrder(int order);
    void SetColor(uint8_t red, uint8_t green, uint8_t blue);
    void SetOpacity(uint8_t opacity);
    float GetPositionX() const;
    float GetPositionY() const;
    float GetRotation() const;
    float GetScaleX() const;
    float GetScaleY() const;
    int GetZOrder() const;

  private:
    platform::RefPtr<platform::Sprite> imageSprite;
};
