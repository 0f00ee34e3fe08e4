#pragma once

#include "core/util/TweenAction.h"
#include "engine/draw/Image.h"

/// The survival match's kill timer: a bar that fills in the real time that the server allows for a kill.
class LoadingController : public Component {
public:
    static constexpr float kSeconds = 30;

    Ref<::Image> Image;
    Event<> onFilled;

    /// Starts over from an empty bar.
    void ResetCount() {
        if (tweenAction) tweenAction->remove();
        const auto step = [this](float value) { SetValue(value); };
        tweenAction = TweenAction::addTweenAction(node(), step, {0, 1}, kSeconds).ignoreTimeScale(true);
        tweenAction->onFinish = [this] { onFilled(); };
    }
    void SetValue(float normalizedTime) { Image->fillAmount = normalizedTime; }

private:
    void firstFrame() override { ResetCount(); }

    Ref<TweenAction> tweenAction;
};
