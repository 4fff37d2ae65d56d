// CommandLine.cpp: reading the flags of slipway and slipway play.
#include "tools/slipway/CommandLine.h"

#include "engine/core/Errors.h"
#include "tools/cli/App.h"
#include "tools/cli/Numbers.h"

namespace slipway {

namespace {
/// A flag whose word is stored as it stands.
void Word(CLI::App& app, const std::string& flag, std::optional<std::string>& target) {
    // The callback holds a reference to the target and fills it during Parse, so the CommandLine
    // must stay in place until then. A flag that is not given leaves its target empty.
    app.add_option_function<std::string>(flag,
                                         [&target](const std::string& word) { target = word; });
}
}  // namespace

// Works in two passes: the parser's callbacks fill the fields one flag at a time, then the checks
// after Parse refuse combinations that make no sense together. The first check that fails throws,
// so only one problem is reported per run.
CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    cli::App app("slipway");
    app.add_flag("--headless", line.headless);
    app.add_flag("--version", line.version);
    app.add_option_function<std::string>("--frames", [&line](const std::string& word) {
        line.frames = cli::WholeNumber(word, "--frames", 1);
    });
    app.add_option_function<std::string>("--level", [&line](const std::string& word) {
        line.level = cli::WholeNumber(word, "--level", 1);
    });
    Word(app, "--screenshot", line.screenshot);
    Word(app, "--assets", line.assets);
    Word(app, "--data-dir", line.dataDir);
    Word(app, "--scene", line.scene);
    Word(app, "--script", line.script);
    Word(app, "--record", line.record);
    // For play and for a script. Wider ranges would hang a scripted run, overflow its frame
    // count, or (below 3 frames a second) meet the engine's cap on a frame's time.
    app.add_option_function<std::string>("--fps", [&line](const std::string& word) {
        line.fps = cli::NumberWithin(word, "--fps", 3, 1000);
    });
    app.add_flag("--report", line.report);

    // play's own flags; the ones above may follow it too.
    CLI::App* play = app.add_subcommand("play");
    // The shared flags are registered on the app, not on the verb; without the fallthrough "play
    // --level 3" would be refused as an unknown argument.
    play->fallthrough();
    play->add_option_function<std::string>("--max-seconds", [&line](const std::string& word) {
        line.maxSeconds = cli::NumberWithin(word, "--max-seconds", 0, 600);
    });
    Word(*play, "--moves", line.moves);
    play->add_flag("--window", line.window);

    // edit's own flag; --level and the others above may follow it too.
    CLI::App* edit = app.add_subcommand("edit");
    edit->fallthrough();
    edit->add_option_function<std::string>("--new", [&line](const std::string& word) {
        line.newSize = cli::NumberPair(word, 'x', "--new");
    });

    // Returning here skips the checks below, so a request for help after "play" is not refused for
    // lacking --level.
    if (!app.Parse(argc, argv)) {
        line.help = true;
        return line;
    }
    line.play = play->parsed();
    line.edit = edit->parsed();
    if (line.edit && line.scene)
        throw engine::ArgumentError("edit starts in \"Editor\": no --scene");
    // Equal means both or neither: "edit" alone compares false with false and "edit --level 3
    // --new 8x6" true with true, and both throw. Exactly one of the two passes.
    if (line.edit && line.level.has_value() == line.newSize.has_value())
        throw engine::ArgumentError(
            "edit needs --level N (a level of the tier) or --new WxH (a new level)");
    if (line.play && line.scene) throw engine::ArgumentError("play starts in \"Game\": no --scene");
    // For play, --window alone decides, and a typed --headless is overwritten. This has to come
    // before the checks below, which read headless.
    if (line.play) line.headless = !line.window;
    if (line.play && !line.level) throw engine::ArgumentError("play needs --level N");
    // Play is exempt because "play --window --screenshot FILE" has headless off by now and is
    // still allowed.
    if (line.screenshot && !line.headless && !line.play)
        throw engine::ArgumentError("--screenshot needs --headless");
    if (line.script && line.play)
        throw engine::ArgumentError("--script is a run of its own, not for play");
    if (line.script && !line.headless) throw engine::ArgumentError("--script needs --headless");
    if (line.script && line.frames)
        throw engine::ArgumentError("--script runs as many frames as its steps take: no --frames");
    // Play is tested by itself because "play --window" has headless off and would otherwise pass.
    if (line.record && (line.headless || line.play))
        throw engine::ArgumentError(
            "--record writes a session played in the window: not with "
            "--headless or play");
    if (!line.script && !line.play && (line.fps || line.report))
        throw engine::ArgumentError("--fps and --report are for play or --script");
    // ReadScriptFile in main.cpp may still set edit, scene, level or newSize from the script's
    // start step, and these checks are not run again for them.
    return line;
}

// Nothing here is derived from the parser, so a flag added to ParseCommandLine has to be written
// in by hand.
const char* UsageText() {
    return "usage: slipway [--level N] [--scene NAME] [--assets DIR] [--data-dir DIR]\n"
           "              [--record FILE]\n"
           "       slipway --version\n"
           "       slipway --headless --frames N [--screenshot FILE.png] [--level N] [--scene "
           "NAME]\n"
           "       slipway play --level N [--assets DIR] [--data-dir DIR] [--fps F] [--moves "
           "LIST]\n"
           "                    [--max-seconds S] [--screenshot FILE] [--window] [--report]\n"
           "       slipway edit (--level N | --new WxH) [--assets DIR] [--data-dir DIR]\n"
           "                    [--record FILE] [--headless --script FILE]\n"
           "       slipway --headless --script FILE [--fps F] [--data-dir DIR] [--report]\n"
           "                    [--assets DIR] [--level N] [--scene NAME] [--screenshot FILE.png]\n"
           "  LIST: comma-separated up, down, left, right (or u, d, l, r) and undo (or z)\n";
}

}  // namespace slipway
