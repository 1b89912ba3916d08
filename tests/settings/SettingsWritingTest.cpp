// When changes reach the disk, and that they reach it whole: a write is one
// transaction that a kill, a read-only folder or a full disk cannot split.
#include "tests/settings/SettingsFixture.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>

#include <chrono>
#include <random>
#include <thread>

namespace settings_test {
namespace {

using eng::Settings;

constexpr double kFrame = 1.0 / 60.0;

TEST_F(SettingsTest, WritesReachTheDiskWithinASecondAndAtFlush) {
    ASSERT_TRUE(Settings::Open(folder.path()));
    Settings::SetInt("Gold", 1);
    Settings::OnFrameEnd(0.5);
    EXPECT_EQ(Settings::GetInt("Gold"), 1) << "reads see writes at once";
    EXPECT_EQ(DiskInt(SavePath(), "Gold"), std::nullopt) << "no more than one write a second";
    Settings::OnFrameEnd(0.5);
    EXPECT_EQ(DiskInt(SavePath(), "Gold"), 1);

    // Sixty frames of a sixtieth of a second make the second.
    Settings::SetInt("Gold", 2);
    for (int frame = 0; frame < 59; ++frame) Settings::OnFrameEnd(kFrame);
    EXPECT_EQ(DiskInt(SavePath(), "Gold"), 1);
    Settings::OnFrameEnd(kFrame);
    EXPECT_EQ(DiskInt(SavePath(), "Gold"), 2);

    // After a quiet spell the next write goes out at the end of its own frame.
    Settings::OnFrameEnd(3.0);
    Settings::SetInt("Gold", 3);
    Settings::OnFrameEnd(kFrame);
    EXPECT_EQ(DiskInt(SavePath(), "Gold"), 3);

    // Flush (scene loads, quit) ignores the pace.
    Settings::SetInt("Gold", 4);
    EXPECT_TRUE(Settings::HasUnsavedChanges());
    EXPECT_TRUE(Settings::Flush());
    EXPECT_FALSE(Settings::HasUnsavedChanges());
    EXPECT_EQ(DiskInt(SavePath(), "Gold"), 4);
}

// A purchase: the wallet and what was bought change together.
void WritePurchase(int round) {
    Settings::SetInt("Gold", round);
    Settings::SetInt("Gems", round);
    Settings::SetInt("Points", round);
    Settings::SetString("purchaseData", std::to_string(round) + ":" + std::to_string(round));
}

TEST_F(SettingsTest, KillingTheGameMidWriteLeavesTheOldOrTheNewState) {
    constexpr int kRounds = 25;
    constexpr int kLongestWaitUs = 20000;
    std::mt19937 random(20240611);  // fixed seed: every run kills at the same spread of moments
    int onDisk = 0;
    for (int round = 0; round < kRounds; ++round) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            Settings::Open(folder.path());
            for (int next = onDisk + 1;; ++next) {
                WritePurchase(next);
                if (Settings::Flush() && write(channel[1], &next, sizeof next) < 0) _exit(1);
            }
        }
        close(channel[1]);
        int confirmed = 0;
        ASSERT_EQ(read(channel[0], &confirmed, sizeof confirmed), static_cast<ssize_t>(sizeof confirmed));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % kLongestWaitUs));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Every write the child lived to report is on disk; one more may be too.
        while (read(channel[0], &confirmed, sizeof confirmed) == static_cast<ssize_t>(sizeof confirmed)) {
        }
        close(channel[0]);

        LogCapture log;
        ASSERT_TRUE(Settings::Open(folder.path()));
        onDisk = Settings::GetInt("Gold");
        SCOPED_TRACE("round " + std::to_string(round) + ", confirmed " + std::to_string(confirmed));
        EXPECT_TRUE(onDisk == confirmed || onDisk == confirmed + 1) << onDisk;
        EXPECT_EQ(Settings::GetInt("Gems"), onDisk);
        EXPECT_EQ(Settings::GetInt("Points"), onDisk);
        EXPECT_EQ(Settings::GetString("purchaseData"), std::to_string(onDisk) + ":" + std::to_string(onDisk));
        EXPECT_EQ(log.Count(eng::LogLevel::Warning) + log.Count(eng::LogLevel::Error), 0) << log.All();
        Settings::Close();
    }
}

// What a refusing disk must leave: the change kept in memory and pending, one
// error logged, and the file on disk byte for byte as it was.
std::string FailedWriteKeptEverything(const fs::path& save) {
    std::string before = ReadBytes(save);
    int errors = eng::Log::ErrorCount();
    WritePurchase(2);
    if (Settings::Flush()) return "the write claimed success";
    if (Settings::GetInt("Gold") != 2 || !Settings::HasUnsavedChanges()) return "the change was dropped";
    if (eng::Log::ErrorCount() != errors + 1) return "expected one error line";
    if (ReadBytes(save) != before) return "the old save was changed";
    return "";
}

struct RefusingDisk {
    const char* name;
    bool readOnlyModes;      // save and folder lose their write bits
    bool roomAgainAfterwards;  // the child retries once the fault is gone
    std::function<std::string(const ScratchFolder&)> childBody;
};

// Root ignores file modes, so the read-only case drops to an ordinary user;
// a full disk is a file size limit, which the kernel enforces on anyone.
const RefusingDisk kRefusingDisks[] = {
    {"read-only folder", true, false,
     [](const ScratchFolder& folder) -> std::string {
         constexpr uid_t kNobody = 65534;
         if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) return "cannot drop root";
         if (!Settings::Open(folder.path())) return "a read-only save should still load";
         if (Settings::GetInt("Gold") != 1) return "old values not loaded";
         return FailedWriteKeptEverything(folder / kSave);
     }},
    {"full disk", false, true,
     [](const ScratchFolder& folder) -> std::string {
         if (!Settings::Open(folder.path())) return "open failed";
         signal(SIGXFSZ, SIG_IGN);  // report a short write instead of killing us
         rlimit limit{};
         getrlimit(RLIMIT_FSIZE, &limit);
         rlim_t roomy = limit.rlim_cur;
         limit.rlim_cur = 1024;  // smaller than one page of the journal
         setrlimit(RLIMIT_FSIZE, &limit);
         std::string verdict = FailedWriteKeptEverything(folder / kSave);
         if (!verdict.empty()) return verdict;
         limit.rlim_cur = roomy;
         setrlimit(RLIMIT_FSIZE, &limit);
         return Settings::Flush() ? "" : "the retry failed";
     }},
};

void SetWritable(const ScratchFolder& folder, bool writable) {
    constexpr auto kReadOnlyFile = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    constexpr auto kReadOnlyFolder = kReadOnlyFile | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    fs::permissions(folder / kSave, writable ? kReadOnlyFile | fs::perms::owner_write : kReadOnlyFile);
    fs::permissions(folder.path(), writable ? kReadOnlyFolder | fs::perms::owner_write : kReadOnlyFolder);
}

TEST_F(SettingsTest, RefusedWritesLeaveTheOldSaveWhole) {
    for (const RefusingDisk& disk : kRefusingDisks) {
        SCOPED_TRACE(disk.name);
        ScratchFolder saveFolder;
        ASSERT_TRUE(Settings::Open(saveFolder.path()));
        WritePurchase(1);
        Settings::Close();
        if (disk.readOnlyModes) SetWritable(saveFolder, false);

        EXPECT_EQ(RunInChild([&] { return disk.childBody(saveFolder); }), "");

        if (disk.readOnlyModes) SetWritable(saveFolder, true);
        int expected = disk.roomAgainAfterwards ? 2 : 1;
        EXPECT_EQ(DiskInt(saveFolder / kSave, "Gold"), expected);
        EXPECT_EQ(DiskInt(saveFolder / kSave, "Gems"), expected) << "the purchase lands whole or not at all";
    }
}

}  // namespace
}  // namespace settings_test
