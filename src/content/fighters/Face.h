#pragma once

#include "engine/draw/Image.h"

namespace figure {

/// On a picture of a figure's head. One that is put on later takes the place of those beside it.
class Face : public Component {
public:
    explicit Face(Sprite knockedOut) : knockedOut_(knockedOut) {}

    void knockOut() { image().sprite = knockedOut_; }
    /// How far it reaches above the head's centre, hat and all.
    float height() const { return image().sprite.bounds().max.y; }

private:
    Image& image() const { return *node().findAllBelow<Image>().back(); }

    void whenCreated() override {
        for (int i = 0; i < node().siblingIndex(); ++i) {
            Node& earlier = node().parent()->child(i);
            if (earlier.find<Face>()) earlier.setActive(false);
        }
    }

    Sprite knockedOut_;
};

}  // namespace figure
