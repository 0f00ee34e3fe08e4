#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

class Collider;
class ColliderCallbackInterface;

/// The filter of the collision and trigger relays.
namespace ComponentCallbackFunction {

/// Whether the relay passes on a notice about `coll`.
bool isInvokable(const ColliderCallbackInterface& callbackComponent, const Collider& coll);

/// Of the nodes that have one.
std::vector<std::string> getTags(const std::vector<Node*>& transforms);

/// Whether the two lists share a node.
bool isCollide(const std::vector<Ref<Node>>& list1, const std::vector<Node*>& list2);

/// Tags are compared exactly, and a blank one is found nowhere.
bool isExist(std::string_view tag, const std::vector<std::string>& list);
bool isExist(std::string_view tag, const std::vector<Node*>& transforms);
bool isExist(const std::vector<std::string>& tags, const std::vector<std::string>& list);

}  // namespace ComponentCallbackFunction
