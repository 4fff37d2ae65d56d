// ShopController.cpp: building the items, reading and writing the stored state, buying.
#include "game/shop/ShopController.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/Announcer.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerPrefsKeys.h"

namespace slipway {

namespace {
using engine::PlayerPrefs;

// Runs the colour shop on one list, openColorIndexes, whose entries index both the colour table
// and the items built from it. At creation the items are cloned, the stored selection and opened
// list are read with bad pieces dropped, and the result is unlocked and written back. A touch on
// an item lands in BuyNewColor, which selects an open colour or pays for a locked one and passes
// it to OpenNewColor. Writes of the opened list go through a merge, so colours already in the
// store are kept. The items must exist before anything is unlocked or named.
constexpr engine::Color Of255(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
            static_cast<float>(b) / 255.0f, 1.0f};
}

/// A whole decimal 32-bit number and nothing else ("7", "-2"), or nothing.
std::optional<int32_t> WholeNumber(std::string_view text) {
    // from_chars skips no spaces and takes no plus sign, and reports a number too large for 32
    // bits as an error. The end check refuses leftovers: "12a" parses 12 but stops at the "a", so
    // it gives nothing.
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// How many skipped pieces a log line quotes; the rest are only counted.
constexpr int kQuotedPieces = 5;

/// A stored piece quoted for a log line: clipped, and with no control bytes to break the line.
std::string ForLog(std::string_view piece) {
    constexpr size_t kMostShown = 20;
    std::string shown(piece.substr(0, kMostShown));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return "\"" + shown + (piece.size() > kMostShown ? "...\"" : "\"");
}

// Passes 0 to 14. It guards indexing into both ballColors and kNames, so those two and kColorCount
// must keep the same length.
bool InTable(int32_t index) { return index >= 0 && index < ShopController::kColorCount; }

// Finds the child that covers an item while its colour is locked; callers deactivate it to show
// the colour open. An item without one throws, naming the item.
engine::SceneObject& Lock(const engine::Ref<engine::SceneObject>& item) {
    engine::Ref<engine::SceneObject> closed = item->Find("Closed");
    if (!closed)
        throw engine::NullReferenceError("shop item '" + item->name + "' has no child \"Closed\"");
    return *closed;
}

/// A stored "OpenedColors" read piece by piece: the good indexes in order, and the rest counted,
/// the first few quoted. One line can then speak for all the skipped pieces: a damaged value may
/// hold thousands of them.
struct OpenedList {
    std::vector<int32_t> opened;
    int skipped = 0;
    std::string examples;
};

// Splits at each single space and keeps a piece only if it is a whole number, in the table and not
// seen before. "0 5 5 x" gives opened {0, 5}, skipped 2 and examples "5", "x". Empty text counts
// as one skipped empty piece, and so does the gap in a double space.
OpenedList ReadOpened(std::string_view text) {
    OpenedList list;
    size_t start = 0;
    while (true) {
        const size_t space = text.find(' ', start);
        const std::string_view piece =
            text.substr(start, space == std::string::npos ? std::string::npos : space - start);
        const std::optional<int32_t> index = WholeNumber(piece);
        if (!index || !InTable(*index) ||
            std::find(list.opened.begin(), list.opened.end(), *index) != list.opened.end()) {
            // Counts every bad piece but quotes only the first five, so the examples stay short
            // however long the damaged value is.
            if (++list.skipped <= kQuotedPieces)
                list.examples += (list.skipped > 1 ? ", " : "") + ForLog(piece);
        } else {
            list.opened.push_back(*index);
        }
        if (space == std::string::npos) break;
        start = space + 1;
    }
    return list;
}

// Appends to `opened` the colours of `others` that it lacks, in their order.
void AddMissing(std::vector<int32_t>& opened, const std::vector<int32_t>& others) {
    // Searches the growing list, so a colour repeated in `others` is still added once.
    for (int32_t other : others)
        if (std::find(opened.begin(), opened.end(), other) == opened.end()) opened.push_back(other);
}

// A list that reaches the file late (held while the file could not take it) keeps the colours
// another game opened meanwhile, as a purchase does.
std::string MergeOpenedLists(const std::string& stored, const std::string& mine) {
    // This game's order comes first, then what only the store has: stored "0 3" with mine "0 5"
    // gives "0 5 3". Bad pieces on either side are dropped on the way.
    std::vector<int32_t> opened = ReadOpened(mine).opened;
    AddMissing(opened, ReadOpened(stored).opened);
    return ShopController::StoredList(opened);
}
}  // namespace

// A colour's position here is the index kept in "Color" and "OpenedColors" and the position of its
// name in kNames. Reordering the table would change which colours a player already owns.
const std::vector<engine::Color> ShopController::BallColors::ballColors = {
    Of255(255, 255, 255), Of255(225, 223, 0),  Of255(255, 0, 0),   Of255(0, 255, 0),
    Of255(0, 0, 255),     Of255(255, 127, 0),  Of255(255, 0, 85),  Of255(185, 0, 255),
    Of255(0, 255, 255),   Of255(174, 164, 63), Of255(32, 130, 99), Of255(0, 175, 255),
    Of255(29, 121, 35),   Of255(128, 48, 107), Of255(0, 0, 0)};

// The order matters. The items come first, since unlocking and naming index into shopColors; the
// stored list is read before SetOpenedColors unlocks and saves it; naming comes last, when the
// open colours are settled.
void ShopController::OnCreate() {
    AddBallsToShop();
    SetLastSelectedColor();
    GetOpenedColors();
    SetOpenedColors();
    PlayerPrefs::SetInt(PlayerPrefsKeys::MONEY, kStartBalance);
    CashInShop->text = std::to_string(PlayerPrefs::GetInt(PlayerPrefsKeys::MONEY));
    NameItems();
}

const char* ShopController::ColorName(int32_t index) {
    static constexpr const char* kNames[kColorCount] = {
        "white", "yellow", "red",       "green",    "blue",       "orange", "rose", "violet",
        "cyan",  "olive",  "sea green", "sky blue", "dark green", "plum",   "black"};
    return InTable(index) ? kNames[index] : "a colour";
}

bool ShopController::IsOpen(int32_t index) const {
    return std::find(openColorIndexes.begin(), openColorIndexes.end(), index) !=
           openColorIndexes.end();
}

void ShopController::NameItems() {
    // Read once for the whole pass, so an unusable stored "Color" logs one warning here and not
    // one per item.
    const int32_t riding = SelectedColorIndex();
    for (int32_t i = 0; i < static_cast<int32_t>(shopColors.size()); ++i) {
        auto button = shopColors[i]->GetComponent<engine::Button>();
        if (!button) continue;
        // Locked is tested before riding, so a stored selection that is not open is still
        // announced as locked.
        const bool open = IsOpen(i);
        std::string price;
        if (auto label = shopColors[i]->Find("Closed/Price"))
            if (auto text = label->GetComponent<engine::Text>()) price = text->text;
        button->label = std::string(ColorName(i)) + (!open ? ", locked, " + price + " to open"
                                                     : i == riding ? ", riding"
                                                                   : ", open");
    }
}

void ShopController::AddBallsToShop() {
    const auto& colors = BallColors::ballColors;
    for (int32_t i = 0; i < static_cast<int32_t>(colors.size()); ++i) {
        engine::Ref<engine::SceneObject> item = engine().Clone(ballPrefab, ballsContainer);
        item->name = "Color" + std::to_string(i);  // so a script or a tester can name an item
        item->GetComponent<engine::Image>()->color = colors[i];
        // The listener copies `i`, so each button keeps its own index after the loop has moved on.
        engine::Ref<ShopController> shop = self<ShopController>();
        item->GetComponent<engine::Button>()->onClick.AddListener(
            [shop, i] { shop->BuyNewColor(i); });
        shopColors.push_back(item);
    }
}

int32_t ShopController::SelectedColorIndex() {
    // A missing key is the normal first run and gives 0 silently; a stored value such as 15 or -1
    // gives 0 with a warning.
    if (!PlayerPrefs::HasKey(PlayerPrefsKeys::COLOR)) return 0;
    const int32_t index = PlayerPrefs::GetInt(PlayerPrefsKeys::COLOR);
    if (InTable(index)) return index;
    engine::Log::Warning("shop: the stored \"Color\" " + std::to_string(index) +
                         " is not a colour of the table; colour 0 is shown");
    return 0;
}

void ShopController::SetLastSelectedColor() {
    currentColor->color = BallColors::ballColors[SelectedColorIndex()];
}

void ShopController::GetOpenedColors() {
    if (!PlayerPrefs::HasKey(PlayerPrefsKeys::OPENEDCOLORS)) return;
    const std::string text = PlayerPrefs::GetString(PlayerPrefsKeys::OPENEDCOLORS);
    if (text.empty()) return;
    OpenedList list = ReadOpened(text);
    for (int32_t index : list.opened) engine::Log::Info("opened" + std::to_string(index));
    if (list.skipped > 0)
        engine::Log::Warning("shop: skipped " + std::to_string(list.skipped) +
                             " piece(s) of the stored \"OpenedColors\" that are not a new colour "
                             "index from 0 to 14: " +
                             list.examples + (list.skipped > kQuotedPieces ? ", ..." : ""));
    // Returns before the assignment below, so the designer's list survives a value with nothing
    // usable in it.
    if (list.opened.empty()) {
        engine::Log::Warning(
            "shop: no colour index in the stored \"OpenedColors\"; the colours open from the "
            "start are used");
        return;
    }
    // Replaces the designer's list instead of adding to it: the stored list was saved with the
    // starting colours in it.
    openColorIndexes = std::move(list.opened);
}

std::string ShopController::StoredList(const std::vector<int32_t>& indexes) {
    std::string text;
    for (int32_t index : indexes) text += std::to_string(index) + " ";
    // The last space must go: ReadOpened would take the empty piece after it as a damaged one and
    // log a warning.
    if (!text.empty()) text.pop_back();
    return text;
}

void ShopController::SetOpenedColors() {
    // at() throws on an index with no item. Stored indexes were checked while reading, but the
    // designer's list was not, so it must stay within the table.
    for (int32_t index : openColorIndexes) Lock(shopColors.at(index)).SetActive(false);
    if (!openColorIndexes.empty())
        PlayerPrefs::SetMerged(PlayerPrefsKeys::OPENEDCOLORS, StoredList(openColorIndexes),
                               MergeOpenedLists);
}

// One touch either selects or buys, never both: a bought colour is ridden only at the next touch.
// With a balance of 115 and a price of 23, the first touch leaves 92 and opens the colour, and the
// second selects it.
void ShopController::BuyNewColor(int32_t index) {
    const engine::Ref<engine::SceneObject>& item = shopColors.at(index);
    if (IsOpen(index)) {
        currentColor->color = BallColors::ballColors.at(index);
        PlayerPrefs::SetInt(PlayerPrefsKeys::COLOR, index);
        // Moves the "riding" label from the old choice to the new; it reads the index stored just
        // above.
        NameItems();
        engine::Announcer::Say(std::string("Riding ") + ColorName(index) + ".");
        return;
    }
    engine::Ref<engine::SceneObject> label = item->Find("Closed/Price");
    if (!label)
        throw engine::NullReferenceError("shop item '" + item->name +
                                         "' has no \"Closed/Price\" label");
    const std::string& priceText = label->GetComponent<engine::Text>()->text;
    const std::optional<int32_t> price = WholeNumber(priceText);
    // Thrown before the balance is touched, so an unreadable price costs the player nothing.
    if (!price)
        throw engine::ParseError("shop item '" + item->name + "': the price \"" + priceText +
                                 "\" is not a whole number");
    const int32_t balance = PlayerPrefs::GetInt(PlayerPrefsKeys::MONEY);
    // A balance equal to the price is enough: 115 against 115 buys and leaves 0.
    if (balance < *price) {
        engine::Announcer::Say(std::string(ColorName(index)) + " costs " + priceText + ": only " +
                               std::to_string(balance) + " left.");
        return;
    }
    const int32_t left = balance - *price;
    CashInShop->text = std::to_string(left);
    PlayerPrefs::SetInt(PlayerPrefsKeys::MONEY, left);
    OpenNewColor(index);
    engine::Announcer::Say(std::string("Opened ") + ColorName(index) + "; " + std::to_string(left) +
                           " left. Return again to ride it.");
}

void ShopController::OpenNewColor(int32_t index) {
    Lock(shopColors.at(index)).SetActive(false);  // bought, whatever the store says next
    openColorIndexes.push_back(index);
    // Another game on the same data folder may have opened colours since this shop read the
    // list: they are kept, and shown open here too.
    PlayerPrefs::Atomically([&] {
        // Reading, merging and writing share one Atomically call. The merge also changes the list
        // in memory, which the unlocking loop below relies on.
        AddMissing(openColorIndexes,
                   ReadOpened(PlayerPrefs::GetString(PlayerPrefsKeys::OPENEDCOLORS)).opened);
        PlayerPrefs::SetMerged(PlayerPrefsKeys::OPENEDCOLORS, StoredList(openColorIndexes),
                               MergeOpenedLists);
    });
    // Goes over the whole list, because the merge may have added colours whose items are still
    // shown locked.
    for (int32_t other : openColorIndexes) Lock(shopColors.at(other)).SetActive(false);
    NameItems();
}

void ShopController::SetColorsToBuy() {
    const auto& colors = BallColors::ballColors;
    size_t color = 0;
    for (auto& item : shopColors) {
        item->GetComponent<engine::Image>()->color = colors[color];
        // Wraps at the end of the table: with 15 colours, item 15 is tinted with colour 0 again.
        color = (color + 1) % colors.size();
    }
}

void ShopController::ChangePlayerColor(engine::Color color) { currentColor->color = color; }

void ShopController::LoadLevel(int32_t index) { engine().LoadScene(index); }

}  // namespace slipway
