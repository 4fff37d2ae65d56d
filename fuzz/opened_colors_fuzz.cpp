// opened_colors_fuzz.cpp: the stored "OpenedColors" text, read back into the shop's list.
// Whatever the text, the list that comes out is usable by the shop: every index names a colour,
// none twice, never empty, and its stored form reads back to the same list.
#include <cstdlib>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "game/core/PlayerPrefsKeys.h"
#include "game/shop/ShopController.h"

namespace {

using slipway::ShopController;

void CheckUsable(const std::vector<int32_t>& list) {
    if (list.empty()) std::abort();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] < 0 || list[i] >= ShopController::kColorCount) std::abort();
        for (size_t j = 0; j < i; ++j)
            if (list[j] == list[i]) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace slipway;
    fuzz::StoredText prefs(PlayerPrefsKeys::OPENEDCOLORS, fuzz::AsText(data, size));

    const std::vector<int32_t> designer = {0};
    auto shop = std::make_shared<ShopController>();
    shop->openColorIndexes = designer;
    fuzz::ExpectOnlyGameErrors([&] { shop->GetOpenedColors(); });
    CheckUsable(shop->openColorIndexes);

    // The list the shop would store reads back to itself.
    const std::string stored = ShopController::StoredList(shop->openColorIndexes);
    prefs.store.SetString(PlayerPrefsKeys::OPENEDCOLORS, stored);
    auto again = std::make_shared<ShopController>();
    again->openColorIndexes = designer;
    again->GetOpenedColors();
    if (again->openColorIndexes != shop->openColorIndexes) std::abort();
    return 0;
}
