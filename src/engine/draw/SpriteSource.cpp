#include "engine/draw/SpriteSource.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <fstream>
#include <memory>
#include <sstream>

#include <SDL_image.h>

#include "engine/base/Log.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A PNG has no size in world units of its own: a flag comes out as 32 by 24.
constexpr float kPngPixelsPerUnit = 10;

bool isSvg(const std::filesystem::path& file) {
    return file.extension() == ".svg";
}

std::string readRootTag(std::istream& stream) {
    for (std::string tag; std::getline(stream, tag, '>');) {
        if (tag.find("<svg") != std::string::npos) return tag;
    }
    return {};
}

template <std::size_t Count>
std::optional<std::array<float, Count>> numbersOf(const std::string& tag, const std::string& attribute) {
    const std::string opening = attribute + "=\"";
    const std::size_t start = tag.find(opening);
    if (start == std::string::npos) return std::nullopt;
    std::istringstream stream(tag.substr(start + opening.size()));
    std::array<float, Count> numbers{};
    for (float& number : numbers) stream >> number;
    return stream ? std::optional(numbers) : std::nullopt;
}

/// Whether the text ends its root element, as a file that was cut off on its way does not. Only its tail is
/// read.
bool endsItsRoot(std::istream& stream) {
    constexpr std::string_view kClosing = "</svg>";
    constexpr std::streamoff kTail = 64;
    stream.clear();
    stream.seekg(0, std::ios::end);
    const std::streamoff size = stream.tellg();
    if (size <= 0) return false;
    stream.seekg(std::max<std::streamoff>(0, size - kTail));
    std::string tail(static_cast<std::size_t>(std::min(size, kTail)), ' ');
    stream.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    const std::size_t last = tail.find_last_not_of(" \t\r\n");
    return stream && last != std::string::npos && tail.substr(0, last + 1).ends_with(kClosing);
}

void readSvgHead(SpriteSource& source) {
    std::ifstream stream(source.file, std::ios::binary);
    const std::string tag = readRootTag(stream);
    if (const auto viewBox = numbersOf<4>(tag, "viewBox")) {
        const auto [x, y, width, height] = *viewBox;
        source.bounds = {{x, -y - height}, {x + width, -y}};
    }
    if (const auto slice = numbersOf<4>(tag, "data-slice")) {
        const auto [left, top, right, bottom] = *slice;
        source.slice = {{left, bottom}, {right, top}};
    }
    if (const auto density = numbersOf<1>(tag, "data-density")) source.density = density->front();
    if (!source.bounds.isEmpty() && !endsItsRoot(stream))
        reportFault("Cut-off sprite file {}: it does not end with </svg>", source.file.string());
}

void readPngHead(SpriteSource& source) {
    struct {
        char signatureAndChunkHead[16];
        Uint32 width, height;
    } head{};
    std::ifstream(source.file, std::ios::binary).read(reinterpret_cast<char*>(&head), sizeof head);
    const Vec2 pixels(SDL_SwapBE32(head.width), SDL_SwapBE32(head.height));
    source.bounds = Rect::around({}, pixels / kPngPixelsPerUnit);
}

Surface loadSvg(const std::filesystem::path& file, int width) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(SDL_RWFromFile(file.c_str(), "rb"),
                                                                    SDL_RWclose);
    return {stream ? IMG_LoadSizedSVG_RW(stream.get(), width, 0) : nullptr, SDL_FreeSurface};
}

/// A rasterised SVG comes in the bitmap's own format, and needs no converted copy.
Bitmap toBitmap(SDL_Surface& surface) {
    Surface converted(nullptr, SDL_FreeSurface);
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted) throw std::bad_alloc();
    }
    const SDL_Surface& rgba = converted ? *converted : surface;
    Bitmap bitmap(rgba.w, rgba.h);
    for (int y = 0; y < rgba.h; ++y) {
        const auto* row =
            reinterpret_cast<const Rgba*>(static_cast<const std::byte*>(rgba.pixels) + y * rgba.pitch);
        std::copy_n(row, rgba.w, &bitmap.at(0, y));
    }
    return bitmap;
}

/// Surfaces of one pixel format share one record of it, which SDL makes when the first of them is made and
/// frees with the last, under a lock of its own that the thread sanitizer cannot see. Holding the record of
/// the bitmap's format for good, from before any rasterising thread starts, keeps those threads from making
/// and freeing it over and over.
void holdBitmapFormat() {
    static const std::unique_ptr<SDL_PixelFormat, decltype(&SDL_FreeFormat)> held(
        SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32), SDL_FreeFormat);
}

/// Below this many pixels a side, a faint picture may round away to nothing.
constexpr int kLeastPixelsThatShow = 4;

bool showsNothing(const Bitmap& bitmap) {
    return bitmap.width >= kLeastPixelsThatShow && bitmap.height >= kLeastPixelsThatShow &&
           std::ranges::all_of(bitmap.pixels, [](Rgba pixel) { return pixel.a == 0; });
}

int wholePixels(float pixels) {
    return std::max(1, static_cast<int>(std::lround(pixels)));
}

}  // namespace

std::optional<SpriteSource> SpriteSource::read(std::string name, const std::filesystem::path& file) {
    holdBitmapFormat();
    SpriteSource source{std::move(name), file};
    isSvg(file) ? readSvgHead(source) : readPngHead(source);
    if (!source.bounds.isEmpty()) return source;
    reportFault("Unreadable sprite file {}: it gives no size", file.string());
    return std::nullopt;
}

SpriteSource::Raster SpriteSource::rasterise(float pixelsPerUnit) const {
    const int width = wholePixels(bounds.width() * pixelsPerUnit);
    const float height = bounds.height() * width / bounds.width();
    const Surface surface =
        isSvg(file) ? loadSvg(file, width) : Surface(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!surface) {
        reportFault("Damaged sprite file {}: {}", file.string(), SDL_GetError());
        return {Bitmap(1, 1), {1, 1}};
    }
    Bitmap bitmap = toBitmap(*surface);
    if (showsNothing(bitmap)) reportFault("Sprite file {} draws nothing", file.string());
    if (isSvg(file)) return {std::move(bitmap), Vec2(width, height)};

    if (width < bitmap.width) bitmap = bitmap.reduced(width, wholePixels(height));
    const Vec2 extent(bitmap.width, bitmap.height);
    return {std::move(bitmap), extent};
}
