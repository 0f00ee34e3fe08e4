/*
 * Writes the stock into the badge and shows one of its two faces: a stock of 3 shows "Number"
 * reading 3, a stock of 0 shows "PriceLayout".
 */
#include "battle/items/ItemNumberCountController.h"

#include "battle/items/ItemStock.h"
#include "engine/draw/Text.h"

void ItemNumberCountController::UpdateNumberCount() {
    const int count = itemStock(type);
    Node& number = node().child("Number");
    Ref(number.findBelow<Text>(Search::IncludeInactive))->text = std::to_string(count);
    number.setActive(count > 0);
    node().child("PriceLayout").setActive(count <= 0);
}
