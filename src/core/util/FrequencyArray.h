#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Random.h"

/// Picks values at random, each as often as its weight says.
template <class T>
class FrequencyArray {
public:
    struct Element {
        int Frequency;
        T Value;
    };

    explicit FrequencyArray(std::vector<Element> elements) : List(std::move(elements)) {
        for (const Element& element : List)
            FrequencyPosition.push_back(FrequencyLength() + static_cast<float>(element.Frequency));
    }

    float FrequencyLength() const { return FrequencyPosition.back(); }

    /// Without elements, the type's empty value.
    T GetRandomValue() const {
        if (List.empty()) return {};
        const auto ends = FrequencyPosition.begin() + 1;
        const auto end =
            std::lower_bound(ends, FrequencyPosition.end() - 1, rng().real(0, FrequencyLength()));
        return List[end - ends].Value;
    }

private:
    std::vector<Element> List;
    /// 0, then the running sums of the weights.
    std::vector<float> FrequencyPosition{0};
};
