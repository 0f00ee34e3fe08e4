#pragma once

#include "content/kit/Buttons.h"
#include "core/scene/Popup.h"

namespace kit {

/// What becomes of a popup once it has animated out.
enum class AfterHiding { Deactivate, Destroy };

struct PopupParts {
    Popup& popup;
    /// The free area of the panel, below the ribbon: "Panel/Content".
    Node& body;
};

/// A popup's "Panel" alone, with its ribbon. Returns the free area, "Panel/Content".
Node& titledPanel(Node& parent, const Words& title, Vec2 size);

/// Makes `root` a popup: a dimmer that blocks every touch beneath, and a titled panel of this size. It
/// animates in whenever it becomes active and out on `Popup::hide`, in real time; its buttons are inert on
/// the way out.
PopupParts popup(Node& root, const Words& title, Vec2 size, AfterHiding after = AfterHiding::Deactivate);

/// The same without a panel: the body, "Content", fills the screen and is what pops in.
PopupParts overlay(Node& root, AfterHiding after = AfterHiding::Deactivate);

/// The red "close" on the panel's corner, which the back key presses too. It is not wired to anything yet.
Widget<Button> closeButton(const Popup& popup);

/// A close button that hides the popup.
void closable(Popup& popup);

/// Lets the back key press a button. Of several on screen, it is that which appeared last.
void pressOnBackKey(Button& button);

/// The round button in a scene's top right corner, which the back key presses too. It is not wired yet.
Widget<Button> cornerButton(Node& sheet, std::string name, Sprite icon);

/// The corner button that leads out of a menu scene.
Widget<Button> homeButton(Node& sheet, std::string name);

}  // namespace kit
