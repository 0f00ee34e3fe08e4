#pragma once

#include "engine/base/PerRun.h"
#include "engine/ui/InputField.h"

/// Asks for the player's online name.
class OnlineSelectNameController : public Component {
public:
    using InputEvent = Event<const std::string&>;

    /// The next visit to the lobby asks for a name although one is stored.
    static inline PerRun<bool> forceRename = false;

    InputEvent onOKButton;
    Ref<InputField> inputField;

    /// Shows it until a name is confirmed, which `onCompleted` gets as it was typed.
    void startPopup(std::function<void(const std::string& name)> onCompleted);
    void show() { node().setActive(true); }
    void hide() { node().setActive(false); }
    /// A blank name is not taken: the player types on.
    void OK();

private:
    void firstFrame() override;
};
