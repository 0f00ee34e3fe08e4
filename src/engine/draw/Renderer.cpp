#include "engine/draw/Renderer.h"

#include <stdexcept>

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/base/Log.h"
#include "engine/draw/Painter.h"
#include "engine/platform/KeepLoaded.h"

namespace {

/// Shows wherever a scene draws nothing.
constexpr Color kBackground = Color::hex(0x221545);

/// How a kept widget's picture, whose colours are already multiplied by its alpha, is drawn.
SDL_BlendMode premultiplied() {
    static const SDL_BlendMode kMode = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return kMode;
}

/// Some devices blend only in the usual ways: they paint kept widgets layer by layer.
bool blendsPremultiplied(SDL_Renderer& device) {
    const std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> probe(
        SDL_CreateTexture(&device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, 1, 1),
        SDL_DestroyTexture);
    return probe && SDL_SetTextureBlendMode(probe.get(), premultiplied()) == 0;
}

void setColor(SDL_Renderer& device, Rgba color) {
    SDL_SetRenderDrawColor(&device, color.r, color.g, color.b, color.a);
}

SDL_Rect pixelsOf(const Rect& area) {
    return {static_cast<int>(area.min.x), static_cast<int>(area.min.y), static_cast<int>(area.width()),
            static_cast<int>(area.height())};
}

/// A software graphics driver takes and frees a few megabytes in every frame. Left to itself the heap hands
/// them back to the system each time, and faulting them in again costs a quarter of the frame.
void keepFrameMemory() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, 4 * kMegabyte);
    mallopt(M_TRIM_THRESHOLD, 16 * kMegabyte);
#endif
}

/// The graphics driver that the first device loads stays loaded for the whole process.
SDL_Renderer* openDriver(SDL_Window& window, Uint32 flags) {
    const KeepLoaded theDriver;
    return SDL_CreateRenderer(&window, -1, flags);
}

SDL_Renderer* createDevice(SDL_Window& window, bool onDisplay) {
    keepFrameMemory();
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Everything is drawn back to front and nothing tests depth: a depth buffer would only be cleared.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Renderer* device = openDriver(window, onDisplay ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!device) throw std::runtime_error(std::string("The window cannot be drawn on: ") + SDL_GetError());

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(device, &info);
    if (info.flags & SDL_RENDERER_SOFTWARE) debugLog("OpenGL is not available: the picture will be rough");
    return device;
}

}  // namespace

Renderer::Renderer(SDL_Window& window, bool onDisplay)
    : device_(createDevice(window, onDisplay), SDL_DestroyRenderer),
      onDisplay_(onDisplay),
      keepsPictures_(blendsPremultiplied(*device_)) {}

Vec2 Renderer::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(device_.get(), &width, &height);
    return Vec2(width, height);
}

void Renderer::drawScene() {
    Painter(atlas_, list_, keepsPictures_ ? &kept_ : nullptr).scene();
    render();
}

void Renderer::present() {
    if (!onDisplay_) {
        // No display holds the frames back, so they would pile up in the driver. Reading waits for this one.
        const SDL_Rect corner{0, 0, 1, 1};
        Rgba pixel;
        SDL_RenderReadPixels(device_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }
    SDL_RenderPresent(device_.get());
    backBufferIsCurrent_ = false;
}

Bitmap Renderer::readPixels() {
    if (!backBufferIsCurrent_) render();
    Bitmap bitmap(static_cast<int>(pixelSize().x), static_cast<int>(pixelSize().y));
    if (SDL_RenderReadPixels(device_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                             bitmap.width * sizeof(Rgba)) != 0) {
        throw std::runtime_error(std::string("The window's pixels cannot be read: ") + SDL_GetError());
    }
    for (Rgba& pixel : bitmap.pixels) pixel.a = SDL_ALPHA_OPAQUE;
    return bitmap;
}

void Renderer::render() {
    // Every upload comes first: one between two draws would make the device finish the earlier one.
    for (const DrawList::Batch& batch : list_.batches()) upload(*batch.page);
    for (const KeptPictures::Change& change : kept_.changes()) upload(*change.page);
    drawCalls_ = 0;
    paintPictures();

    setColor(*device_, Rgba::from(kBackground));
    SDL_RenderClear(device_.get());
    for (const DrawList::Batch& batch : list_.batches()) paint(batch);
    backBufferIsCurrent_ = true;
}

void Renderer::paintPictures() {
    if (kept_.changes().empty()) return;
    AtlasPage& page = kept_.page();
    const bool isNew = !page.texture;
    upload(page);
    SDL_SetRenderTarget(device_.get(), page.texture.get());
    setColor(*device_, {});
    if (isNew) {
        SDL_RenderClear(device_.get());
        ++drawCalls_;
    }
    if (!kept_.cleared().empty()) {
        std::vector<SDL_Rect> cleared;
        for (const Rect& area : kept_.cleared()) cleared.push_back(pixelsOf(area));
        SDL_SetRenderDrawBlendMode(device_.get(), SDL_BLENDMODE_NONE);
        SDL_RenderFillRects(device_.get(), cleared.data(), static_cast<int>(cleared.size()));
        ++drawCalls_;
    }
    for (const KeptPictures::Change& change : kept_.changes()) paint(change.batch());
    SDL_SetRenderTarget(device_.get(), nullptr);
}

void Renderer::paint(const DrawList::Batch& batch) {
    SDL_Texture* texture = batch.page->texture.get();
    const SDL_BlendMode blending = !batch.blended           ? SDL_BLENDMODE_NONE
                                   : batch.page->isTarget() ? premultiplied()
                                                            : SDL_BLENDMODE_BLEND;
    SDL_SetTextureBlendMode(texture, blending);
    sample(*texture, batch.sampling);
    const DrawList::Vertex& first = batch.vertices.front();
    constexpr int kStride = sizeof first;
    SDL_RenderGeometryRaw(device_.get(), texture, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                          static_cast<int>(batch.vertices.size()), batch.indices.data(),
                          static_cast<int>(batch.indices.size()), sizeof(int));
    ++drawCalls_;
}

void Renderer::sample(SDL_Texture& texture, Sampling sampling) {
    const SDL_ScaleMode mode = sampling == Sampling::Filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    SDL_ScaleMode current{};
    SDL_GetTextureScaleMode(&texture, &current);
    if (current == mode) return;
    // The device reads a texture's filter when it draws, not when a draw is queued.
    SDL_RenderFlush(device_.get());
    SDL_SetTextureScaleMode(&texture, mode);
}

void Renderer::upload(AtlasPage& page) {
    if (!page.texture) {
        const int access = page.isTarget() ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
        page.texture.reset(
            SDL_CreateTexture(device_.get(), SDL_PIXELFORMAT_RGBA32, access, static_cast<int>(page.size().x),
                              static_cast<int>(page.size().y)),
            SDL_DestroyTexture);
        if (!page.texture) throw std::runtime_error(std::string("Out of picture memory: ") + SDL_GetError());
    }
    for (const auto& [x, y, bitmap] : page.patches) {
        const SDL_Rect area{x, y, bitmap.width, bitmap.height};
        SDL_UpdateTexture(page.texture.get(), &area, bitmap.pixels.data(), bitmap.width * sizeof(Rgba));
    }
    page.patches.clear();
}
