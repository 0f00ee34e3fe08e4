#pragma once

#include <memory>

#include "engine/draw/Atlas.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/KeptPictures.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

/// Paints the scene and hands the batches to a window's graphics device.
class Renderer {
public:
    /// Throws when the window cannot be drawn on.
    Renderer(SDL_Window& window, bool onDisplay);

    Vec2 pixelSize() const;

    void drawScene();
    void present();
    /// In the frame last painted.
    int drawCalls() const { return drawCalls_; }
    /// The bytes that the frame's batches hold room for, drawn or kept.
    std::size_t batchBytes() const { return list_.keptBytes(); }
    /// The bytes of the atlas's pages, each a texture of four bytes a pixel.
    std::size_t pictureBytes() const { return atlas_.pixelCount() * 4; }
    /// The scene as it was last drawn.
    Bitmap readPixels();

private:
    void render();
    /// Paints the kept widgets' pictures that changed.
    void paintPictures();
    void paint(const DrawList::Batch& batch);
    void upload(AtlasPage& page);
    void sample(SDL_Texture& texture, Sampling sampling);

    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> device_;
    bool onDisplay_;
    bool keepsPictures_;
    Atlas atlas_;
    DrawList list_;
    KeptPictures kept_;
    int drawCalls_ = 0;
    /// Presenting leaves the back buffer undefined.
    bool backBufferIsCurrent_ = false;
};
