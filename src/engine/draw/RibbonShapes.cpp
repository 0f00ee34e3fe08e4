/*
 * Turns a line of points into rows of vertices across it, and bridges them into a band in the
 * caller's mesh. The plain band fades out at its edges and ends through vertices of zero alpha,
 * while the patterned one takes its picture's texture coordinates and is cut wherever the picture
 * starts over. Both get the direction and mitre of a row from the same helper, so segments meet
 * without gaps at a bend.
 */
#include "engine/draw/Atlas.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Shapes.h"

namespace {

/// The way to a ribbon's left edge at one of its points, longer than 1 in a bend.
Vec2 acrossRibbon(std::span<const RibbonPoint> points, std::size_t index) {
    constexpr float kLongestMitre = 2;
    const Vec2 here = points[index].position;
    const Vec2 in = index > 0 ? (here - points[index - 1].position).normalized() : Vec2{};
    const Vec2 out = index + 1 < points.size() ? (points[index + 1].position - here).normalized() : Vec2{};
    const Vec2 along = (in + out).normalized();
    // In a right-angled bend both dots are about 0.71, so the result is about 1.41 long and the
    // band keeps its width. At an end one dot is 0 and the other decides. The last term caps the
    // length at 2, or a sharp turn would throw out a long spike.
    return along.perpendicular() / std::max({dot(along, in), dot(along, out), 1 / kLongestMitre});
}

float lengthOf(std::span<const RibbonPoint> points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += distance(points[i - 1].position, points[i].position);
    return length;
}

void addRibbonRow(Mesh& mesh, const RibbonPoint& point, Vec2 across, float pixel) {
    // A band thinner than a pixel is drawn a pixel wide and fainter instead: at a quarter of a
    // pixel it keeps a quarter of its alpha.
    const float half = std::max(point.width, pixel) / 2;
    const Color color = point.color.withAlpha(point.color.a * clamp01(point.width / pixel));
    // The fade straddles the true edge: with width 4 and pixel 1, full colour reaches 1.5 from the
    // middle and alpha hits zero at 2.5.
    const Vec2 inner = across * (half - pixel / 2);
    const Vec2 outer = across * (half + pixel / 2);
    mesh.vertices.insert(mesh.vertices.end(), {{point.position + outer, color.withAlpha(0)},
                                               {point.position + inner, color},
                                               {point.position - inner, color},
                                               {point.position - outer, color.withAlpha(0)}});
}

}  // namespace

// Needs at least one point.
void shapes::addRibbon(Mesh& mesh, std::span<const RibbonPoint> points, float pixel) {
    constexpr int kRowLength = 4;
    const auto addEnd = [&](std::size_t index, float outwards) {
        const Vec2 across = acrossRibbon(points, index);
        const RibbonPoint& end = points[index];
        // Turned twice, `across` points backwards along the band, so subtracting it moves forwards
        // for 1 and back for -1.
        const Vec2 beyond = end.position - across.perpendicular() * (outwards * pixel);
        addRibbonRow(mesh, {beyond, end.width, end.color.withAlpha(0)}, across, pixel);
    };
    addEnd(0, -1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        addRibbonRow(mesh, points[i], acrossRibbon(points, i), pixel);
        mesh.bridgeLast(kRowLength, false);
    }
    addEnd(points.size() - 1, 1);
    mesh.bridgeLast(kRowLength, false);
}

void shapes::addPatternedRibbon(Mesh& mesh, std::span<const RibbonPoint> points, const Picture& picture,
                                float repeatLength, float phase) {
    constexpr float kMostRepeats = 1000;
    const float length = lengthOf(points);
    // Also turns away NaN, and fewer than two points, whose length is 0.
    if (!(length > 0 && std::isfinite(length))) return;
    // Without a repeat length the picture spans the band once. The lower bound keeps a tiny one
    // from flooding the mesh.
    repeatLength = repeatLength > 0 ? std::max(repeatLength, length / kMostRepeats) : length;

    // `start` and `end` count repeats. Each segment is split wherever a repeat ends.
    float start = phase - std::floor(phase);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const RibbonPoint &from = points[i - 1], &to = points[i];
        const float end = start + distance(from.position, to.position) / repeatLength;
        const auto addRow = [&](float at, float repeat) {
            const float t = (at - start) / (end - start);
            const Vec2 middle = mix(from.position, to.position, t);
            const Vec2 across =
                mix(acrossRibbon(points, i - 1) * from.width, acrossRibbon(points, i) * to.width, t);
            const float u = (at - repeat - picture.area.min.x) / picture.area.width();
            for (const float v : {0.f, 1.f}) {
                const Vec2 position = middle + across * (picture.area.pointAt({0, v}).y - 0.5f);
                mesh.vertices.push_back({position, mix(from.color, to.color, t), picture.uv.pointAt({u, v})});
            }
        };
        // From 0.75 to 2.25 this makes the pieces 0.75 to 1, 1 to 2 and 2 to 2.25. Each has its
        // own two rows, as a boundary needs both the picture's end and its beginning. A segment of
        // no length is skipped, which keeps `t` from dividing by zero.
        for (float repeat = std::floor(start); repeat < end && start < end; ++repeat) {
            addRow(std::max(repeat, start), repeat);
            addRow(std::min(repeat + 1, end), repeat);
            mesh.bridgeLast(2, false);
        }
        start = end;
    }
}
