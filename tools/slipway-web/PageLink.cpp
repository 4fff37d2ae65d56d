// PageLink.cpp: the page's address and its notice, through the browser.
#include "tools/slipway-web/PageLink.h"

#include <emscripten.h>

#include <cstdlib>

#include "engine/core/Clipboard.h"
#include "game/level/DailyLevel.h"

namespace slipway {

namespace {

// clang-format off
// The part of the address asked for (0: after its '#', 1: before it), in memory the caller frees.
EM_JS(char*, slipway_page_part, (int before), {
    const part = before ? location.href.replace(/#.*$/, "") : location.hash.replace(/^#/, "");
    const size = lengthBytesUTF8(part) + 1;
    const bytes = _malloc(size);
    stringToUTF8(part, bytes, size);
    return bytes;
});

// The text is set through textContent, so markup in it shows as plain characters. A tap and the
// 15000 ms timer share one close function; after a tap the timer's second remove() does nothing.
EM_JS(void, slipway_show_notice, (const char* text), {
    const notice = document.createElement("div");
    notice.id = "slipway-notice";
    notice.setAttribute("role", "alert");
    notice.textContent = UTF8ToString(text);
    notice.style.cssText = "position:fixed;left:5%;right:5%;top:8%;z-index:10;padding:14px 18px;" +
        "border-radius:14px;background:#f6f8fa;color:#243447;font:600 16px/1.35 sans-serif;" +
        "box-shadow:0 4px 18px rgba(0,0,0,.45);text-align:center";
    const close = () => notice.remove();
    notice.addEventListener("pointerdown", close);
    setTimeout(close, 15000);
    document.body.appendChild(notice);
});

// A change of the '#' part alone does not load the page again, so the reload is asked for here.
EM_JS(void, slipway_follow_links, (), {
    window.addEventListener("hashchange", () => location.reload());
});

// withText copies a JavaScript string into the module's memory, with one byte more for the closing
// zero, and calls the C function with its address. The answer is copied out by UTF8ToString before
// the input is freed.
EM_JS(void, slipway_install_share_queries, (), {
    const withText = (text, call) => {
        const size = lengthBytesUTF8(text) + 1;
        const bytes = _malloc(size);
        stringToUTF8(text, bytes, size);
        const answer = UTF8ToString(call(bytes));
        _free(bytes);
        return answer;
    };
    Module.slipwayDailyCode = (date) => withText(date, _slipway_daily_code);
    Module.slipwayCopy = (text) => withText(text, _slipway_copy) === "1";
});
// clang-format on

std::string Taken(char* text) {
    // Copies the text before freeing it; the buffer came from _malloc on the JavaScript side and
    // is owned here.
    std::string kept = text;
    free(text);
    return kept;
}

}  // namespace

// For an address ending in "page#ABC" this gives "ABC", and ThisPageAddress gives the part up to
// "page".
std::string LinkedCode() { return Taken(slipway_page_part(0)); }

std::string ThisPageAddress() { return Taken(slipway_page_part(1)); }

void ShowLinkNotice(const std::string& text) { slipway_show_notice(text.c_str()); }

void FollowNewLinks() { slipway_follow_links(); }

void InstallShareQueries() { slipway_install_share_queries(); }

}  // namespace slipway

extern "C" {

// The returned pointer is into a static string, so it outlives the call but holds only until the
// next one; withText copies it at once. An exception becomes its message here and does not cross
// into JavaScript.
EMSCRIPTEN_KEEPALIVE const char* slipway_daily_code(const char* date) {
    static std::string answer;
    try {
        answer = slipway::LevelOfTheDay(slipway::ParseCalendarDate(date)).code;
    } catch (const std::exception& error) {
        answer = error.what();
    }
    return answer.c_str();
}

// Answers in text so that withText can serve both exports; slipwayCopy compares it with "1" to get
// a boolean.
EMSCRIPTEN_KEEPALIVE const char* slipway_copy(const char* text) {
    return engine::Clipboard::Copy(text) ? "1" : "0";
}

}  // extern "C"
