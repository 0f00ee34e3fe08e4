#pragma once

/// The shop, the opening of a chest, and the two popups that offer a character.
void registerShopPopups();
