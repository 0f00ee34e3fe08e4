#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Sprite.h"

class Image;

/// The 249 countries of ISO 3166-1.
struct CountryList {
    struct CountryInfo {
        std::string name;
        /// The two-letter code, in capitals.
        std::string ID;

        /// That of the United States when it has none of its own.
        Sprite getFlag() const;
    };

    /// Made of the code's own table, and kept for the whole process.
    static const std::vector<CountryInfo>& countries();
    /// Whatever the case of the code. Null when no country has it.
    static const CountryInfo* getCountryByCode(std::string_view countryCode);
    /// Leaves the image as it is when no country has the code.
    static void showFlag(Image& image, std::string_view countryCode);
};
