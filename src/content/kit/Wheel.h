#pragma once

class Node;

namespace kit {

/// The lucky wheel as a picture, 330 across: its "Disc" with the prize of each segment, a hub and a
/// "Pointer".
Node& wheelPicture(Node& parent);

}  // namespace kit
