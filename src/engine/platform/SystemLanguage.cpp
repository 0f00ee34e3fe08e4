/*
 * Finds the numbered language for a pair of ISO codes by walking one constant table from the top.
 * Rows that name a country stand above the row for the same language without one, so their order
 * decides the result.
 */
#include "engine/platform/SystemLanguage.h"

namespace {

struct Listing {
    std::string_view code;
    // Its name views a string literal, so the copy that a caller receives stays valid for the
    // whole run.
    SystemLanguage language;
    /// Empty stands for any.
    std::string_view country;
};

/// The first that matches holds.
// clang-format off
constexpr Listing kListings[] = {
    {"zh", {40, "ChineseSimplified"}, "CN"},  {"zh", {40, "ChineseSimplified"}, "SG"},
    {"zh", {41, "ChineseTraditional"}, "TW"}, {"zh", {41, "ChineseTraditional"}, "HK"},
    {"af", {0, "Afrikaans"}},      {"ar", {1, "Arabic"}},         {"eu", {2, "Basque"}},
    {"be", {3, "Belarusian"}},     {"bg", {4, "Bulgarian"}},      {"ca", {5, "Catalan"}},
    {"zh", {6, "Chinese"}},        {"cs", {7, "Czech"}},          {"da", {8, "Danish"}},
    {"nl", {9, "Dutch"}},          {"en", kEnglish},              {"et", {11, "Estonian"}},
    {"fo", {12, "Faroese"}},       {"fi", {13, "Finnish"}},       {"fr", {14, "French"}},
    {"de", {15, "German"}},        {"el", {16, "Greek"}},         {"he", {17, "Hebrew"}},
    {"hu", {18, "Hungarian"}},     {"is", {19, "Icelandic"}},     {"id", {20, "Indonesian"}},
    {"it", {21, "Italian"}},       {"ja", {22, "Japanese"}},      {"ko", {23, "Korean"}},
    {"lv", {24, "Latvian"}},       {"lt", {25, "Lithuanian"}},    {"no", {26, "Norwegian"}},
    {"nb", {26, "Norwegian"}},     {"nn", {26, "Norwegian"}},     {"pl", {27, "Polish"}},
    {"pt", {28, "Portuguese"}},    {"ro", {29, "Romanian"}},      {"ru", {30, "Russian"}},
    {"sr", {31, "SerboCroatian"}}, {"hr", {31, "SerboCroatian"}}, {"bs", {31, "SerboCroatian"}},
    {"sk", {32, "Slovak"}},        {"sl", {33, "Slovenian"}},     {"es", {34, "Spanish"}},
    {"sv", {35, "Swedish"}},       {"th", {36, "Thai"}},          {"tr", {37, "Turkish"}},
    {"uk", {38, "Ukrainian"}},     {"vi", {39, "Vietnamese"}},
};
// clang-format on

}  // namespace

SystemLanguage SystemLanguage::ofLocale(std::string_view language, std::string_view country) {
    for (const Listing& listing : kListings) {
        // ("zh", "TW") passes the rows for CN and SG and stops at number 41. ("zh", "MO") fits
        // none of the four rows with a country and falls through to number 6. ("pt", "BR") gets
        // 28, as that row takes any country.
        if (listing.code == language && (listing.country.empty() || listing.country == country)) {
            return listing.language;
        }
    }
    // Codes are compared letter by letter, so "EN" in capitals ends here too.
    return kUnknownLanguage;
}
