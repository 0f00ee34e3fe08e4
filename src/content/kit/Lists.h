#pragma once

#include "content/kit/Labels.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"

namespace kit {

/// A masked scroll view that fills its parent until it is placed. Add the items, each with a size, to its
/// `content`, which lines them up.
Widget<ScrollView> scrollList(Node& parent, std::string name, Axis axis, float spacing = theme::kCardGap);

/// A thin bar that shows which part of the list is in view.
Node& scrollBar(Node& parent, ScrollView& list, float length);

/// A well to type into.
Widget<InputField> inputField(Node& parent, std::string name, const Words& hint, float width);

}  // namespace kit
