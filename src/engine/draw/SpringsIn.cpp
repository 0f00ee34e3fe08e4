#include "engine/draw/SpringsIn.h"

namespace {

std::vector<Ref<Node>>& arrivals() {
    static std::vector<Ref<Node>> arrived;
    return arrived;
}

}  // namespace

std::vector<Ref<Node>> SpringsIn::takeArrivals() {
    return std::exchange(arrivals(), {});
}

void SpringsIn::whenEnabled() {
    arrivals().emplace_back(node());
}
