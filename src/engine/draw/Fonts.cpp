/*
 * Picks, measures and draws letters from a fixed row of font files, with FreeType for the outlines
 * and HarfBuzz for the widths. A character becomes a `Glyph` of the first font that has it, and
 * that glyph's `font` then indexes the opened faces and `kFontFiles` alike. Advances and kerning
 * are in ems and hold at every size, while `rasterise` works in pixels at one size. Drawing sets
 * the size of the face and overwrites its one loaded glyph, so even the const `shape` changes
 * shared state.
 */
#include "engine/draw/Fonts.h"

#include <array>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

namespace {

struct FontFile {
    const char* name;
    /// How far its letters are grown all round, in ems, to look as bold as the others.
    float thickening = 0;
};

// The order is the order of preference: earlier fonts win, and only the first is kerned.
constexpr std::array kFontFiles{FontFile{"Quicksand-Bold.ttf"}, FontFile{"DejaVuSans-Bold.ttf"},
                                FontFile{"DroidSansFallbackFull.ttf", 0.014f}};
constexpr char32_t kReplacementMark = 0xFFFD;
/// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
// Takes handles that are pointers already, such as `FT_Face`, as well as plain types, such as
// `hb_font_t`. A null handle is never released.
template <class T, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<T>, Releaser<Release>>;
using Shape = Owned<FT_Glyph, FT_Done_Glyph>;

/// One font file, as FreeType draws it and as HarfBuzz measures it.
struct Face {
    Owned<FT_Face, FT_Done_Face> shapes;
    Owned<hb_font_t, hb_font_destroy> metrics;

    Face(FT_Library library, const std::filesystem::path& file) {
        FT_Face opened = nullptr;
        if (FT_New_Face(library, file.c_str(), 0, &opened) != 0) {
            throw std::runtime_error("The font " + file.string() + " is missing or damaged");
        }
        shapes.reset(opened);
        // The font holds its own reference to the face, and the face to the blob, so both local
        // handles may go at the end of the constructor.
        const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
        const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
        metrics.reset(hb_font_create(face.get()));
    }

    // Holds because a new HarfBuzz font is scaled to its units per em: at 1000 units, 620 become
    // 0.62.
    float toEms(hb_position_t fontUnits) const {
        return static_cast<float>(fontUnits) / shapes->units_per_EM;
    }

    // Shapes the two glyphs together and takes how far the left one's advance departs from its
    // advance alone: 560 units instead of 600, at 1000 to the em, give -0.04.
    float kerning(std::array<std::uint32_t, 2> pair) const {
        const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
        hb_buffer_add_utf32(buffer.get(), pair.data(), pair.size(), 0, pair.size());
        hb_buffer_guess_segment_properties(buffer.get());
        // Overrides the guess, since a right-to-left run comes out reversed and its first glyph
        // would not be the left one.
        hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
        const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};
        hb_shape(metrics.get(), buffer.get(), &noLigatures, 1);
        if (hb_buffer_get_length(buffer.get()) != pair.size()) return 0;

        const hb_codepoint_t left = hb_buffer_get_glyph_infos(buffer.get(), nullptr)->codepoint;
        const hb_position_t kerned = hb_buffer_get_glyph_positions(buffer.get(), nullptr)->x_advance;
        return toEms(kerned - hb_font_get_glyph_h_advance(metrics.get(), left));
    }

    /// Unhinted, so that a text has the same proportions at every size. Null when the font is damaged.
    Shape shape(Glyph glyph, float em, float thickening, float shift) const {
        // A resolution of 0 means 72 dpi, where a point is a pixel: an em of 20 pixels is passed
        // as 1280.
        FT_Set_Char_Size(shapes.get(), 0, std::lround(em * kSubpixels), 0, 0);
        if (FT_Load_Glyph(shapes.get(), glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
        const FT_Pos growth = std::lround(thickening * kSubpixels);
        // Emboldening by twice the growth moves each edge out by the growth, but also shifts the
        // outline right and up by as much. The translation takes that back, so the letter grows
        // evenly about its place.
        FT_Outline_Embolden(&shapes->glyph->outline, 2 * growth);
        FT_Outline_Translate(&shapes->glyph->outline, std::lround(shift * kSubpixels) - growth, -growth);
        // A copy, as the next glyph loaded into this face replaces the slot's outline.
        FT_Glyph copy = nullptr;
        FT_Get_Glyph(shapes->glyph, &copy);
        return Shape(copy);
    }
};

/// The band that a round pen of that radius draws along the shape's contours.
Shape strokeOf(const Shape& shape, float radius) {
    FT_Stroker created = nullptr;
    if (FT_Stroker_New(shape->library, &created) != 0) return {};
    const Owned<FT_Stroker, FT_Stroker_Done> pen(created);
    FT_Stroker_Set(created, std::lround(radius * kSubpixels), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph stroke = shape.get();
    // With `false` the stroker leaves the letter to its owner and puts a new glyph into `stroke`,
    // which is owned only on success.
    return FT_Glyph_Stroke(&stroke, created, false) == 0 ? Shape(stroke) : Shape();
}

/// Adds the shape's coverage to the alpha of a bitmap that spans `box`.
void addCoverage(Bitmap& bitmap, const Shape& shape, const FT_BBox& box) {
    struct Target {
        Bitmap& bitmap;
        const FT_BBox& box;
    } target{bitmap, box};

    // Direct mode hands over spans instead of filling a bitmap, and clipping to the box keeps
    // every span within the bitmap's bounds.
    FT_Raster_Params params{.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP,
                            .user = &target,
                            .clip_box = box};
    params.gray_spans = [](int y, int count, const FT_Span* spans, void* user) {
        const auto& [bitmap, box] = *static_cast<Target*>(user);
        for (const FT_Span* span = spans; span != spans + count; ++span) {
            for (int x = span->x; x < span->x + span->len; ++x) {
                // FreeType's rows count upwards and the bitmap's downwards: with `yMax` 12, row 11
                // lands in bitmap row 0.
                std::uint8_t& alpha = bitmap.at(x - box.xMin, box.yMax - 1 - y).a;
                // Letter and band overlap, so the sum stops at 255 rather than wrapping round: 200
                // and 100 give 255.
                alpha = std::min(alpha + span->coverage, 255);
            }
        }
    };
    FT_Outline_Render(shape->library, &reinterpret_cast<FT_OutlineGlyph>(shape.get())->outline, &params);
}

}  // namespace

struct Fonts::Faces {
    // Declared before the faces so that it is destroyed after them: closing the library frees its
    // faces, which must not be released again.
    Owned<FT_Library, FT_Done_FreeType> library;
    std::vector<Face> inOrder;
    std::unordered_map<std::uint64_t, float> kerningByPair;
};

Fonts::Fonts(const std::filesystem::path& folder) : faces_(std::make_unique<Faces>()) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("The font library cannot start");
    // Owned before any font is opened, so that it is released if one of them throws.
    faces_->library.reset(library);
    for (const FontFile& file : kFontFiles) faces_->inOrder.emplace_back(library, folder / file.name);
}

Fonts::~Fonts() = default;

Glyph Fonts::glyphFor(char32_t character) const {
    for (std::size_t font = 0; font < faces_->inOrder.size(); ++font) {
        const FT_UInt index = FT_Get_Char_Index(faces_->inOrder[font].shapes.get(), character);
        // Index 0 is FreeType's answer for a character that the font lacks.
        if (index != 0) return {static_cast<std::uint16_t>(font), static_cast<std::uint16_t>(index)};
    }
    // Calls itself at most once, as the mark itself ends in an empty `Glyph`.
    return character == kReplacementMark ? Glyph{} : glyphFor(kReplacementMark);
}

float Fonts::advance(Glyph glyph) const {
    const Face& face = faces_->inOrder[glyph.font];
    return face.toEms(hb_font_get_glyph_h_advance(face.metrics.get(), glyph.index));
}

float Fonts::kerning(char32_t left, char32_t right) {
    // Only the main typeface is kerned, which also bounds the table.
    if (glyphFor(left).font != 0 || glyphFor(right).font != 0) return 0;
    // The left character fills the upper 32 bits, so that AV and VA have entries of their own.
    // Pairs without kerning are kept too, as 0, and are not shaped again.
    const auto [entry, isNew] = faces_->kerningByPair.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) entry->second = faces_->inOrder.front().kerning({left, right});
    return entry->second;
}

Fonts::Raster Fonts::rasterise(Glyph glyph, float em, float stroke, float shift) {
    // A band thinner than a pixel would share its pixels with the letter's edge, and count them twice.
    const bool banded = stroke >= 1;
    // At an em of 20, the third font with a stroke of 0.5 grows by 0.28 + 0.5 = 0.78 pixels; with
    // a stroke of 2 it grows by 0.28 and gets a band.
    const float thickening = kFontFiles[glyph.font].thickening * em + (banded ? 0 : stroke);
    const Shape letter = faces_->inOrder[glyph.font].shape(glyph, em, thickening, shift);
    if (!letter) return {};
    const Shape band = banded ? strokeOf(letter, stroke) : Shape();

    FT_BBox box{};
    // The band reaches beyond the letter on all sides, so its box holds both. The box is rounded
    // outwards to whole pixels.
    FT_Glyph_Get_CBox((band ? band : letter).get(), FT_GLYPH_BBOX_PIXELS, &box);
    Bitmap bitmap(box.xMax - box.xMin, box.yMax - box.yMin, Rgba::from(Color::clear()));
    addCoverage(bitmap, letter, box);
    if (band) addCoverage(bitmap, band, box);
    // The offset is the bitmap's top left corner from the glyph's origin, with y upwards.
    return {std::move(bitmap), Vec2(box.xMin, box.yMax)};
}
