/*
 * Decides whether a relay passes on a contact by holding the collider's nodes and their tags
 * against the relay's lists. `isInvokable` builds the chain of nodes once and gives it to both
 * tests. Tag comparisons end in the overload of `isExist` that takes one tag and a list of
 * strings, which is where blank tags are refused.
 */
#include "core/util/ComponentCallbackFunction.h"

#include "core/util/ColliderCallbackInterface.h"
#include "core/util/UniGOFunc.h"
#include "core/util/UniversalFunc.h"
#include "engine/base/Letters.h"

namespace ComponentCallbackFunction {

bool isInvokable(const ColliderCallbackInterface& callbackComponent, const Collider& coll) {
    const ColliderCallbackInterface& relay = callbackComponent;
    const std::vector<Node*> chain =
        relay.affectToParent ? UniGOFunc::getParents(coll.node()) : std::vector{&coll.node()};
    const auto isListed = [&](const std::vector<Ref<Node>>& nodes, const std::vector<std::string>& tags) {
        return isCollide(nodes, chain) || isExist(getTags(chain), tags);
    };

    // One entry in either ignore list is enough to put the accept lists out of use: a collider
    // that is not ignored then passes even if no accept list names it.
    if (!relay.ignoreTransforms.empty() || !relay.ignoreTags.empty())
        return !isListed(relay.ignoreTransforms, relay.ignoreTags);
    // Needed because `isListed` finds nothing in empty lists, so a relay without any filter would
    // pass nothing on.
    if (relay.acceptTransforms.empty() && relay.acceptTags.empty()) return true;
    return isListed(relay.acceptTransforms, relay.acceptTags);
}

std::vector<std::string> getTags(const std::vector<Node*>& transforms) {
    std::vector<std::string> tags;
    for (const Node* node : transforms) {
        if (!node->tag.empty()) tags.push_back(node->tag);
    }
    return tags;
}

bool isCollide(const std::vector<Ref<Node>>& list1, const std::vector<Node*>& list2) {
    return std::ranges::any_of(list1, [&](const Node* node) { return UniversalFunc::isExist(node, list2); });
}

bool isExist(std::string_view tag, const std::vector<std::string>& list) {
    return !isBlankText(tag) && UniversalFunc::isExist(tag, list);
}

bool isExist(std::string_view tag, const std::vector<Node*>& transforms) {
    return isExist(tag, getTags(transforms));
}

bool isExist(const std::vector<std::string>& tags, const std::vector<std::string>& list) {
    return std::ranges::any_of(tags, [&](const std::string& tag) { return isExist(tag, list); });
}

}  // namespace ComponentCallbackFunction
