#pragma once

/// The templates "Rate Me" and "Gift Code".
void registerGoodwillPopups();
