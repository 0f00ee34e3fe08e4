#pragma once

#include <string>

#include "engine/draw/Text.h"
#include "engine/input/Input.h"
#include "engine/ui/Pointer.h"

/// One line of text that the player types after tapping it.
class InputField : public Component, public PointerListener {
public:
    /// Valid UTF-8.
    std::string text;
    /// In characters.
    int characterLimit = 64;

    /// Shows the text letter for letter.
    Ref<Text> label;
    /// Active while the text is empty.
    Ref<Node> placeholder;
    /// A child of the label's node; blinks after the last letter while the field has the focus.
    Ref<Node> caret;

    Event<const std::string&> onChanged;
    /// Enter was pressed.
    Event<const std::string&> onSubmit;

    void beginEditing();
    void endEditing();
    bool isEditing() const;

    /// Appends what fits, without control characters.
    void type(const std::string& typed);
    void pressKey(Key key);

    bool wantsPresses() const override { return true; }

private:
    void whenDisabled() override { endEditing(); }
    void lateUpdate() override;
    void pointerDown(const Pointer&) override { beginEditing(); }
};
