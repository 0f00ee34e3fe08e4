#include "content/popups/VideoPlacard.h"

#include <cmath>

#include "content/kit/Kit.h"
#include "content/popups/Popups.h"
#include "core/util/EscapeDetector.h"

namespace {

/// Drawn over whatever opens while it is up.
constexpr int kForemost = 1000;
constexpr Color kCurtain = theme::kDimmer.withAlpha(0.94f);

void addPicture(Node& body) {
    Node& picture = kit::showcase(body, "Picture").stretched(0, 0, 0, 75);
    kit::bob(kit::picture(picture, "Left cloud", "cloud-2", 0.8f).at({-118, 12}), 4);
    kit::bob(kit::picture(picture, "Right cloud", "cloud-3").at({130, 36}), 3, 3);
    kit::pulse(kit::icon(picture, "Camera", "icon-video", 96).at({0, 14}));
    kit::text(picture, "Notice", "VideoPlacardNotice", kit::inked(19))
        .pinned(anchor::kBottom, {0, 28})
        .sized({380, 28});
}

}  // namespace

void VideoPlacard::showTime(float elapsed, float duration) {
    // With elapsed 12.4 of 30, the bar is about 0.41 full and the text reads 18, as 17.6 is
    // rounded up. Past the end the bar stays full and the text stays 0. The duration is a divisor
    // and must be above zero.
    progress->fillAmount = clamp01(elapsed / duration);
    secondsLeft->text = std::to_string(static_cast<int>(std::ceil(std::max(duration - elapsed, 0.f))));
}

void buildVideoPlacard(Node& root) {
    auto [popup, body] = kit::popup(root, "VideoPlacardTitle", {440, 300}, kit::AfterHiding::Destroy);
    root.drawOrder = kForemost;
    // Replaces the colour of the popup's own dimmer with a nearly opaque one. The lookup depends
    // on the node name "Dimmer".
    root.child("Dimmer").get<Image>().color = kCurtain;
    addPicture(body);

    auto& placard = root.add<VideoPlacard>();
    const kit::Bar bar = kit::bar(body, "Progress", {344, 18}, kit::Video);
    bar.groove.pinned(anchor::kBottom, {-4, 47});
    placard.progress = bar.fill;
    placard.secondsLeft =
        kit::text(bar.groove, "SecondsLeft", {}, kit::inked(22)).pinned(anchor::kLeft, {-14, 0});
    kit::wiggle(kit::icon(bar.groove, "Reward", "icon-gift", 38).pinned(anchor::kRight, {14, 3}));
    kit::text(body, "Hint", "VideoPlacardHint", kit::plain(14), theme::kMuted)
        .pinned(anchor::kBottom, {0, 14})
        .sized({400, 20});

    const auto close = kit::closeButton(popup).wire(placard, [](VideoPlacard& self) { self.onClose(); });
    // The back key's order is raised to match the draw order set above, so that the key goes to
    // the placard rather than to a popup beneath it.
    close->get<EscapeDetector>().invokeOrder = EscapeDetector::kForemostOrder;
}
