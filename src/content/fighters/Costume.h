#pragma once

#include <string>
#include <vector>

#include "content/fighters/Characters.h"
#include "content/fighters/Skeleton.h"

namespace figure {

/// The colour of the limbs behind the body.
Color farShade(Color color);

/// Each colour holds from its bone down, as far as a later one does not.
std::vector<std::pair<Bone, Color>> colorsOf(const Character& character);

/// The faces that fighters show once knocked out: the plain one and each character's.
std::vector<std::string> knockedOutFaces();
std::string knockedOutFace(const Character& character);

/// Draws a skeleton as a plain figure of one colour.
void addBody(Node& rig, Color color);

/// The pictures of every character's costume, at their own size.
std::vector<std::string> costumePictures();

/// Puts a character's costume on a body, and returns the pieces.
std::vector<Node*> addCostume(Node& rig, const Character& character);

}  // namespace figure
