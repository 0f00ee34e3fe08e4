/*
 * Gathers the nodes of newly enabled components in one shared list, which `takeArrivals` hands
 * over and leaves empty.
 */
#include "engine/draw/SpringsIn.h"

#include "engine/base/PerRun.h"

namespace {

std::vector<Ref<Node>>& arrivals() {
    static PerRun<std::vector<Ref<Node>>> arrived;
    return arrived;
}

}  // namespace

std::vector<Ref<Node>> SpringsIn::takeArrivals() {
    return std::exchange(arrivals(), {});
}

void SpringsIn::whenEnabled() {
    // A node enabled twice between two calls is listed twice.
    arrivals().emplace_back(node());
}
