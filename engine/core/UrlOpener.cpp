// UrlOpener.cpp: the scheme check and starting the opener without a shell.
#include "engine/core/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "engine/core/EngineValue.h"
#include "engine/core/Log.h"

extern char** environ;

namespace engine {
namespace {

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        const char c =
            text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != prefix[i]) return false;
    }
    return true;
}

// The program is exec'd directly with its arguments; the child is reaped off the main thread.
bool Spawn(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

// Replaced per engine (a test's fake, the browser's page opener); empty: spawn the program.
EngineValue<UrlOpener::Runner, UrlOpener> g_runner;

}  // namespace

bool UrlOpener::IsWebAddress(const std::string& url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("OpenURL: refused '" + url + "': only http and https addresses are opened");
        return false;
    }
    const Runner runner = g_runner;
    const bool started = runner ? runner("xdg-open", {url}) : Spawn("xdg-open", {url});
    if (!started) Log::Warning("OpenURL: could not start xdg-open for '" + url + "'");
    return started;
}

void UrlOpener::SetRunner(Runner runner) { g_runner = std::move(runner); }

}  // namespace engine
