// PrivacyTest.cpp: a played session leaves nothing about the player or the machine in
// the log file or the analytics outbox, and only the data folder's own name in the debug log.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/support/levels_run.h"
#include "tests/support/store_temp_folder.h"

namespace {
namespace fs = std::filesystem;
using engine::testing::ReadFile;
using engine::testing::TempFolder;
using engine::testing::WriteFile;
using slipway::testing::RunCommand;

constexpr const char* kUser = "zelda-quartz-4417";
constexpr const char* kHost = "marker-host-7731";
constexpr const char* kSecret = "marker-secret-9902";

// The shop, a won level, the next one lost, the menu again.
constexpr const char* kSession = R"([
  {"wait": 2.2},
  {"tap": "MenuCanvas/ShopButton"}, {"wait": 0.3},
  {"tap": "ShopCanvas/Balls/Color5"}, {"wait": 0.2},
  {"tap": "ShopCanvas/BackButton"}, {"wait": 0.5},
  {"tap": "MenuCanvas/Levels/Container/Level1"}, {"wait": 1.0},
  {"swipe": "up"}, {"wait": 0.6}, {"swipe": "right"}, {"wait": 2.0},
  {"tap": "GameCanvas/WinScreen/Card/PlayBtn"}, {"wait": 0.6},
  {"key": "down"}, {"wait": 0.6}, {"key": "left"}, {"wait": 2},
  {"key": "escape"}, {"wait": 0.5}
])";

/// A session played by a made-up account: its home, user name, host name and a secret in the
/// environment, the data folder left to the usual place under that home.
struct Session {
    TempFolder root;
    fs::path home = root / "home" / kUser;
    fs::path data = home / ".local/share/slipway";
    slipway::testing::ProgramRun run;

    explicit Session(bool writable) {
        fs::create_directories(home / ".local");
        if (!writable) WriteFile(home / ".local/share", "");  // a file where a folder should be
        WriteFile(root / "session.json", kSession);
        run = RunCommand("cd " + root.Path().string() + " && umask 022 && " +
                         "env -u XDG_DATA_HOME -u SLIPWAY_DATA_DIR HOME=" + home.string() +
                         " USER=" + kUser + " LOGNAME=" + kUser + " HOSTNAME=" + kHost +
                         " MAIL=/var/mail/" + kUser + " SLIPWAY_TOKEN=" + kSecret + " " +
                         SLIPWAY_BINARY_DIR + "/slipway --headless --report --script session.json");
    }

    /// What must appear nowhere: the made-up account and this machine's real ones.
    std::vector<std::string> Personal() const {
        std::vector<std::string> found = {kUser, kHost, kSecret, home.string(),
                                          root.Path().string()};
        char host[256] = {};
        if (gethostname(host, sizeof host - 1) == 0 && std::string(host).size() >= 4)
            found.push_back(host);
        // A short account name such as "root" is also an ordinary word of a log line.
        if (const passwd* account = getpwuid(getuid())) {
            if (std::string(account->pw_name).size() >= 5) found.push_back(account->pw_name);
            if (std::string(account->pw_dir).size() > 1) found.push_back(account->pw_dir);
        }
        return found;
    }
};

void ExpectNothingPersonal(const Session& session, const std::string& text, const char* where) {
    for (const std::string& item : session.Personal())
        EXPECT_EQ(text.find(item), std::string::npos) << where << " holds " << item << ":\n"
                                                      << text;
}

std::string WithoutEvery(std::string text, const std::string& allowed) {
    for (size_t at; (at = text.find(allowed)) != std::string::npos;) text.erase(at, allowed.size());
    return text;
}

TEST(Privacy, TheLogFileAndTheOutboxHoldNothingAboutThePlayerOrTheMachine) {
    Session session(true);
    ASSERT_EQ(session.run.code, 0) << session.run.out;
    const std::string log = ReadFile(session.data / "GameLog.log");
    const std::string outbox = ReadFile(session.data / "analytics-outbox.jsonl");
    // Both were written by this session, so the checks below look at real lines.
    ASSERT_NE(log.find("Facebook app activated"), std::string::npos) << log;
    ASSERT_NE(outbox.find("\"LevelComplete\""), std::string::npos) << outbox;
    ExpectNothingPersonal(session, log, "GameLog.log");
    ExpectNothingPersonal(session, outbox, "the outbox");
    ExpectNothingPersonal(session, session.run.out, "the debug log");
    // Readable by the player alone, whatever the umask.
    for (const fs::directory_entry& file : fs::directory_iterator(session.data)) {
        struct stat info {};
        ASSERT_EQ(::stat(file.path().c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u) << file.path();
    }
}

TEST(Privacy, AFolderThatCannotBeWrittenIsTheOnlyPathTheDebugLogNames) {
    // The player has to be told which folder to fix, so the lines about it name the data folder
    // (and its files); nothing else of the home or the account may show.
    Session session(false);
    ASSERT_EQ(session.run.code, 0) << session.run.out;
    const std::string folder = session.data.string();
    ASSERT_NE(session.run.out.find(folder), std::string::npos) << session.run.out;
    ExpectNothingPersonal(session, WithoutEvery(session.run.out, folder), "the debug log");
}

}  // namespace
