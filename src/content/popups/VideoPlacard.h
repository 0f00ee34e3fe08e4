#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

/// What is seen in place of a rewarded video. Whoever opens it runs its clock and hides it.
class VideoPlacard : public Component {
public:
    static constexpr const char* kTemplate = "Video Placard";

    /// The close button or the back key was pressed.
    Event<> onClose;

    Ref<Image> progress;
    Ref<Text> secondsLeft;

    void showTime(float elapsed, float duration);
};
