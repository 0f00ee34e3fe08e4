#include "core/util/EscapeDetector.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace {

/// The live detectors, in the order in which they were enabled.
std::vector<const EscapeDetector*> escapers;

const EscapeDetector* foremost() {
    return *std::ranges::max_element(escapers.rbegin(), escapers.rend(), {}, &EscapeDetector::invokeOrder);
}

}  // namespace

void EscapeDetector::whenEnabled() {
    escapers.push_back(this);
}

void EscapeDetector::whenDisabled() {
    std::erase(escapers, this);
}

void EscapeDetector::update() {
    if (!input().wentDown(Key::Escape) || foremost() != this) return;
    // The press may close this screen, and must not then reach the one that was behind it.
    input().consume(Key::Escape);
    onEscape();
}
