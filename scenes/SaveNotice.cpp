// SaveNotice.cpp: the look of the banner, and where the game watches for it.
#include "scenes/SaveNotice.h"

#include "engine/core/Application.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/util/ExpiresAfter.h"
#include "game/util/SaveWatch.h"
#include "scenes/DesignerData.h"
#include "scenes/UiKit.h"

namespace slipway {
namespace {
// The titles of the screens begin 48 pixels below the top edge: the strip stays above them.
constexpr engine::Vec2 kStripSize{712, 38};
constexpr float kStripCentre = 640 - 2 - kStripSize.y / 2;
// What one line of the strip holds of the place; a longer one shows its end, from a folder's
// name on where it can.
constexpr size_t kPlaceShown = 32;

std::string Shown(const std::string& place) {
    if (place.size() <= kPlaceShown) return place;
    size_t from = place.size() - (kPlaceShown - 1);
    const size_t folder = place.find('/', from);
    if (folder != std::string::npos && folder + 1 < place.size()) from = folder;
    while (from < place.size() && (static_cast<unsigned char>(place[from]) & 0xC0) == 0x80)
        ++from;  // not inside a character
    return "\u2026" + place.substr(from);
}
}  // namespace

engine::Template SaveNotice(const std::string& place) {
    return {"SaveNotice", [place](engine::SceneObject& canvas) {
                canvas.name = "SaveNotice";  // the name a script or a test taps
                canvas.AddComponent<engine::RectTransform>();
                canvas.AddComponent<engine::Canvas>()->sortingOrder = 100;
                auto scaler = canvas.AddComponent<engine::CanvasScaler>();
                scaler->referenceResolution = {720, 1280};
                scaler->matchWidthOrHeight = 0.5f;
                canvas.AddComponent<ExpiresAfter>()->seconds =
                    8;  // through the splash, into the menu
                ui::ImageParts strip = ui::MakeImage(canvas, {.name = "Strip",
                                                              .size = kStripSize,
                                                              .position = {0, kStripCentre},
                                                              .color = look::kDeadly});
                strip.image->raycastTarget = false;  // the game under it stays playable
                ui::MakeText(*strip.object, {.name = "Message",
                                             .text = "Progress cannot be saved: " + Shown(place),
                                             .size = {kStripSize.x - 16, kStripSize.y},
                                             .fontSize = 18,
                                             .color = look::kPanel,
                                             .bold = true});
            }};
}

void WatchSaves(engine::SceneObject& holder, const DesignerData& data) {
    if (!data.saveProblem && !engine::PlayerPrefs::Store().Durable()) return;
    holder.AddComponent<SaveWatch>()->notice =
        SaveNotice(data.savePlace.value_or(engine::Application::persistentDataPath().string()));
}

}  // namespace slipway
