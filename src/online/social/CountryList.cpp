/*
 * Loads the table of countries on first use and finds a country in it by code, to give an image
 * that country's flag. Lookups go through the one list held by countries(), so pointers into it
 * stay valid for the whole process.
 */
#include "online/social/CountryList.h"

#include "engine/base/Letters.h"
#include "engine/draw/Image.h"
#include "engine/scene/Resources.h"
#include "online/protocol/OnlineJson.h"

namespace {

constexpr char kTableFile[] = "iso_3166-1.json";
const std::string kFlagFolder = "Country flag/";

std::vector<CountryList::CountryInfo> loadCountries() {
    if (auto table = onlineJson::readCountries(resources().loadText(kTableFile).value_or(""))) return *table;
    reportFault("The table of countries, {}, cannot be read", kTableFile);
    return {};
}

}  // namespace

// The code is also the file name: FR gives "Country flag/FR" if that sprite exists, and "Country
// flag/US" otherwise.
Sprite CountryList::CountryInfo::getFlag() const {
    return kFlagFolder + (Sprite::exists(kFlagFolder + ID) ? ID : "US");
}

const std::vector<CountryList::CountryInfo>& CountryList::countries() {
    // A failed load is kept too: the fault is reported once and the list then stays empty.
    static const std::vector<CountryInfo> kCountries = loadCountries();
    return kCountries;
}

const CountryList::CountryInfo* CountryList::getCountryByCode(std::string_view countryCode) {
    const auto found = std::ranges::find_if(
        countries(), [&](const CountryInfo& country) { return equalIgnoringCase(country.ID, countryCode); });
    return found == countries().end() ? nullptr : &*found;
}

void CountryList::showFlag(Image& image, std::string_view countryCode) {
    if (const CountryInfo* country = getCountryByCode(countryCode)) image.sprite = country->getFlag();
}
