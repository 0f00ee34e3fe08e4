/*
 * Builds the popup that asks for a rating: an arch of stars, a paragraph that the controller
 * receives, and three buttons wired to it. The back key counts as "later", so leaving that way
 * does not choose "never".
 */
#include "content/kit/Kit.h"
#include "content/popups/Popups.h"
#include "menus/rewards/RateMeController.h"

namespace {

constexpr int kStars = 5;

/// An arch, on which the stars pop up one after another.
void addStars(Node& stars) {
    for (int i = 0; i < kStars; ++i) {
        const int middle = kStars / 2;
        const auto fromMiddle = static_cast<float>(i - middle);
        // The middle star, i = 2, is 70 wide at (0, 4) and upright. The first, i = 0, has
        // fromMiddle = -2: 52 wide, at (-116, -8), turned by 18. The last mirrors it.
        Node& star = kit::icon(stars, "Star", "icon-star", 70 - 9 * std::abs(fromMiddle));
        star.at({58 * fromMiddle, 4 - 3 * fromMiddle * fromMiddle}).setRotation(-9 * fromMiddle);
        // The places are 3, 5, 7, 9 and 11, which spaces the stars evenly.
        kit::popIn(star, 3 + 2 * i);
    }
}

}  // namespace

void buildRateMe(Node& root) {
    auto [popup, body] = kit::popup(root, "RateMeTitle", {420, 272}, kit::AfterHiding::Destroy);
    auto& rateMe = root.add<RateMeController>();
    addStars(kit::showcase(body, "Stars").pinned(anchor::kTop, {0, -48}).sized({380, 88}));
    rateMe.Description = kit::paragraph(body).stretched(8, 96, 8, kit::kButtonHeight + 4);

    Node& buttons = kit::buttonRow(body);
    kit::button(buttons, "never", kit::Quiet, "RateMeNever").wire(rateMe, &RateMeController::never);
    kit::pressOnBackKey(
        *kit::button(buttons, "later", kit::Secondary, "RateMeLater").wire(rateMe, &RateMeController::later));
    kit::button(buttons, "rate", kit::Primary, "RateMeRate").wire(rateMe, &RateMeController::rate);
}
