#pragma once

#include "engine/ui/Button.h"

/// A switch made of two child buttons. The one that shows tells the state, and pressing it changes over.
class TwoButtonSwitch : public Component {
protected:
    TwoButtonSwitch(const char* onName, const char* offName) : onName_(onName), offName_(offName) {}

    virtual bool isOn() const = 0;
    virtual void turn(bool on) = 0;

    void refresh() const {
        node().child(onName_).setActive(isOn());
        node().child(offName_).setActive(!isOn());
    }

private:
    void whenCreated() override {
        node().child(onName_).get<Button>().onClick.add(*this, [this] { turn(false); });
        node().child(offName_).get<Button>().onClick.add(*this, [this] { turn(true); });
    }
    void whenEnabled() override { refresh(); }

    const char* onName_;
    const char* offName_;
};
