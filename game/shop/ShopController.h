// ShopController.h: the ball colour shop: 15 colours, opened with the shop's balance, one chosen.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace slipway {

/// Builds one item per colour at its creation, shows the opened colours and the selection, and
/// sets the balance ("Money") to 115. Touching an item selects its colour when it is opened, or
/// buys it when the balance covers the price in the item's "Closed/Price" label.
///
/// Stored: "Money" (the balance), "Color" (the selected index) and "OpenedColors" (the opened
/// indexes in the order of opening, joined by single spaces). Damaged stored values never break
/// the shop: a bad piece of "OpenedColors" is skipped with a log line, a list with no good piece
/// leaves the designer's list, and an unusable "Color" means colour 0.
class ShopController : public engine::Component {
public:
    /// The colour table.
    class BallColors {
    public:
        /// White, yellow, red, green, blue, orange, rose, violet, cyan, olive, sea green, sky
        /// blue, dark green, plum, black: each channel the float nearest to n/255, alpha 1.
        static const std::vector<engine::Color> ballColors;
    };
    static constexpr int32_t kColorCount = 15;
    static constexpr int32_t kStartBalance = 115;

    engine::Ref<engine::Image> currentColor;  ///< preview of the selected colour
    std::vector<engine::Ref<engine::SceneObject>>
        shopColors;                                   ///< item i shows colour i (filled here)
    std::vector<int32_t> openColorIndexes;            ///< designer: the colours open from the start
    engine::Ref<engine::Text> CashInShop;             ///< shows the balance
    engine::Ref<engine::SceneObject> ballsContainer;  ///< the items' parent
    engine::Template ballPrefab;                      ///< one item

    /// AddBallsToShop, SetLastSelectedColor, GetOpenedColors, SetOpenedColors, then the balance.
    void OnCreate() override;
    void AddBallsToShop();
    void SetLastSelectedColor();
    /// Reads "OpenedColors" when it holds text, logging "opened" and the number for each index.
    void GetOpenedColors();
    /// Unlocks every opened item and stores the list (when it is not empty).
    void SetOpenedColors();
    /// Selects colour `index` when it is opened; otherwise buys it if the balance covers its price.
    void BuyNewColor(int32_t index);
    void OpenNewColor(int32_t index);
    /// Tints every item again from the table, cycling through it for a longer list.
    void SetColorsToBuy();
    void ChangePlayerColor(engine::Color color);
    /// Loads the scene with that build index (the back button).
    void LoadLevel(int32_t index);

    /// The selected colour's index as stored under "Color": 0 when it is missing or outside the
    /// table (with a log line). The ball reads it too.
    static int32_t SelectedColorIndex();
    /// The stored form of a list: "0 5 2".
    static std::string StoredList(const std::vector<int32_t>& indexes);
    /// What colour `index` is called: "white", ..., "black".
    static const char* ColorName(int32_t index);

private:
    /// Colour `index` is open to ride (in `openColorIndexes`).
    bool IsOpen(int32_t index) const;
    /// Each item's button is called by its colour and state, for a player who cannot see it
    /// ("red, locked, 23 to open"; "green, open"; "white, riding").
    void NameItems();
};

}  // namespace slipway
