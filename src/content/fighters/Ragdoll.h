#pragma once

class Node;

namespace figure {

/// Gives a skeleton its bodies, its hinges and the head's collider. The rig's generator adds the others.
void addRagdoll(Node& rig);

/// The ragdoll's material, and "JointedStickman": a bare ragdoll from which hinges can be copied.
void registerRagdoll();

}  // namespace figure
