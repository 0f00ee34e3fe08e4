/*
 * Exercises the preference store on real files in a temporary folder, including kills, damaged
 * files, a full disk and a read-only one. Most checks close one store and open another on the same
 * folder, because a second store is refused while the first is open. The program defines fsync,
 * rename and renameat2 itself; these note each call in a shared list while a recorder exists and
 * then pass it on to the system, which lets a test check the order of disk operations.
 */
#include <csignal>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <thread>

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/PreferenceStore.h"
#include "support/TemporaryFolder.h"

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {

std::string contentOf(const fs::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// While it exists, no file can grow beyond a few kilobytes.
class FullDisk {
public:
    static constexpr rlim_t kRoom = 4096;

    FullDisk() {
        // By default this signal ends a process that writes past the limit. Ignored, it leaves the
        // write to fail with an error that the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        // Just the soft limit is lowered. The hard one stays, since an ordinary process could not
        // raise it again in the destructor.
        const rlimit limit{kRoom, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_;
};

/// While it exists, the folder can only be read, even when the tests run as root.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) {
        // The files need their own mode because a read-only folder prevents creating and renaming
        // entries, not writing into existing files. The user is switched last, as changing modes
        // takes the owner or root.
        for (const auto& file : fs::directory_iterator(folder_)) fs::permissions(file, fs::perms(0444));
        fs::permissions(folder_, fs::perms(0555));
        // Root is not bound by mode bits, so the effective user changes as well. The real user
        // stays root, which is what lets the destructor switch back.
        if (getuid() == 0) {
            EXPECT_EQ(seteuid(kNobody), 0);
        }
    }
    ~ReadOnlyFolder() {
        EXPECT_EQ(seteuid(getuid()), 0);
        fs::permissions(folder_, fs::perms::owner_all);
    }

private:
    static constexpr uid_t kNobody = 65534;
    fs::path folder_;
};

/// While one exists, the syncs and renames that reach the system, each as "sync FILE" or "rename FROM TO"
/// with the files' own names. The program's own versions of these calls write them down.
class DiskCalls {
public:
    DiskCalls() { record(true); }
    DiskCalls(const DiskCalls&) = delete;
    ~DiskCalls() { record(false); }

    std::vector<std::string> taken() const {
        const std::scoped_lock lock(mutex_);
        return calls_;
    }

    template <class Describe>
    static void note(const Describe& call) {
        // The description is built under the lock and just while recording, so it must not itself
        // call fsync or rename: that would lock the same mutex twice.
        const std::scoped_lock lock(mutex_);
        if (recording_) calls_.push_back(call());
    }

private:
    static void record(bool on) {
        const std::scoped_lock lock(mutex_);
        recording_ = on;
        calls_.clear();
    }

    // Static, because the C functions that report here have no object to go through. A second
    // recorder would therefore clear the list of the first.
    static inline std::mutex mutex_;
    static inline bool recording_ = false;
    static inline std::vector<std::string> calls_;
};

std::string nameOf(const char* path) {
    return fs::path(path).filename();
}

std::string nameOf(int descriptor) {
    // With an error code the lookup gives an empty name on failure instead of throwing.
    std::error_code unknown;
    return fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), unknown).filename();
}

template <class Call>
Call* theSystems(const char* name) {
    // RTLD_NEXT finds the definition after this program's own. A plain call by name would come
    // back to the function here and recurse without end.
    return reinterpret_cast<Call*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int descriptor) {
    // Noted before the call is made, so one that fails is listed too.
    DiskCalls::note([&] { return "sync " + nameOf(descriptor); });
    static auto* const system = theSystems<int(int)>("fsync");
    return system(descriptor);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    DiskCalls::note([&] { return "rename " + nameOf(from) + " " + nameOf(to); });
    static auto* const system = theSystems<int(const char*, const char*)>("rename");
    return system(from, to);
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
                         unsigned flags) noexcept {
    // Written in the same form as a plain rename, so the tests need not know which of the two
    // calls the library chose.
    DiskCalls::note([&] { return "rename " + nameOf(from) + " " + nameOf(to); });
    static auto* const system = theSystems<int(int, const char*, int, const char*, unsigned)>("renameat2");
    return system(fromFolder, from, toFolder, to, flags);
}

namespace {

class PreferenceStoreTest : public testing::Test {
protected:
    // The store lives for this one statement. The folder is free again on return, and the value
    // has to reach the disk without an explicit save.
    void storeCoins(int coins) { PreferenceStore(folder).setInt("coins", coins); }
    int storedCoins() { return PreferenceStore(folder).getInt("coins"); }

    // The paths below are built from this member, so the order of declaration matters.
    TemporaryFolder temporary;
    fs::path folder = temporary.path();
    fs::path file = folder / "preferences.json";
    fs::path goodCopy = folder / "preferences.good.json";
};

TEST_F(PreferenceStoreTest, KeepsEachTypeAcrossRuns) {
    const std::string awkward = "\"Zoë\"\n\\ 弓";
    {
        PreferenceStore store(folder);
        store.setInt("lowest", INT_MIN);
        store.setFloat("whole", 2);
        store.setFloat("tenth", 0.1f);
        store.setString(awkward, awkward);
        store.setString("not UTF-8", "a\xFF");
        store.setInt("removed", 1);
        store.save();
        // Removed after the last explicit save, so the next run misses it only if the change is
        // also written without one.
        store.remove("removed");
    }
    {
        PreferenceStore store(folder);
        EXPECT_EQ(store.getInt("lowest"), INT_MIN);
        EXPECT_EQ(store.getFloat("whole"), 2);
        EXPECT_EQ(store.getFloat("tenth"), 0.1f);
        EXPECT_EQ(store.getString(awkward), awkward);
        EXPECT_EQ(store.getString("not UTF-8"), "a\uFFFD");
        EXPECT_FALSE(store.has("removed"));
        store.clear();
    }
    EXPECT_FALSE(PreferenceStore(folder).has("lowest"));
}

TEST_F(PreferenceStoreTest, AValueOfTheWrongTypeReadsAsAbsent) {
    std::ofstream(file)
        << R"({"int": 7, "text": "7", "float": 7.5, "huge": 4294967303, "list": [7], "flag": true})";
    const PreferenceStore store(folder);
    EXPECT_EQ(store.getInt("int", -1), 7);
    for (const char* key : {"text", "float", "huge", "list", "flag"})
        EXPECT_EQ(store.getInt(key, -1), -1) << key;
    EXPECT_EQ(store.getString("int", "none"), "none");
    EXPECT_EQ(store.getFloat("text", -1), -1);
    EXPECT_FALSE(store.has("list"));
}

TEST_F(PreferenceStoreTest, TakesAsJsonOnlyWhatItCanHold) {
    PreferenceStore store(folder);
    for (const char* json : {"-3", "1.5", "null", R"("a\nb")"}) {
        store.setJson("key", json);
        EXPECT_EQ(store.getJson("key"), json);
    }
    // 2147483648 is one more than the largest int, and 1e300 is beyond the range of a float.
    for (const char* json : {"", "word", "true", "[1]", "{}", "2147483648", "1e300"}) {
        EXPECT_THROW(store.setJson("key", json), std::invalid_argument) << json;
    }
    // The refused values left the last accepted one in place.
    EXPECT_EQ(store.getString("key"), "a\nb");
}

TEST_F(PreferenceStoreTest, OnlyItsOwnerCanReadTheProfile) {
    PreferenceStore(folder / "new").setInt("coins", 1);
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        EXPECT_EQ(entry.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << entry;
    }
    EXPECT_TRUE(fs::exists(folder / "new" / goodCopy.filename()));
}

/// Saves one more coin again and again, and tells the pipe of each save that has finished.
[[noreturn]] void saveUntilKilled(const fs::path& folder, int pipe) {
    PreferenceStore store(folder);
    // The ballast makes each save write about 100 kB, so that a kill has a better chance of
    // landing in the middle of one.
    store.setString("ballast", std::string(100'000, 'x'));
    for (int coins = store.getInt("coins") + 1;; ++coins) {
        store.setInt("coins", coins);
        // _exit leaves without running the destructors and exit handlers that the child inherited
        // from the test program.
        if (!store.save() || write(pipe, &coins, sizeof coins) < 0) _exit(1);
    }
}

TEST_F(PreferenceStoreTest, AKillAtAnyMomentLosesNoFinishedSave) {
    for (int round = 0; round < 40; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveUntilKilled(folder, ends[1]);
        // While the parent held a writing end, the draining loop below would wait for ever instead
        // of meeting the end of the pipe.
        close(ends[1]);

        int finished = 0;
        // Waits for the first finished save, so the child surely has the folder open when the
        // second store is tried.
        EXPECT_GT(read(ends[0], &finished, sizeof finished), 0);
        EXPECT_THROW(PreferenceStore second(folder), std::runtime_error);
        // The delay grows from 0 to 37 * 39 = 1443 microseconds over the rounds, which moves the
        // kill to different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(37 * round));
        kill(child, SIGKILL);
        // Once the child is gone, its end of the pipe is closed. The loop then reads every
        // remaining report and leaves the last one in finished.
        waitpid(child, nullptr, 0);
        while (read(ends[0], &finished, sizeof finished) > 0) continue;
        close(ends[0]);

        // The kill may fall between a save and its report. If 57 was the last number reported, 58
        // may already be stored, but 56 would be a lost save.
        ASSERT_THAT(storedCoins(), testing::AnyOf(finished, finished + 1));
        ASSERT_FALSE(fs::exists(folder / "preferences.json.damaged-1"));
    }
}

TEST_F(PreferenceStoreTest, TheLastGoodCopyIsOnTheDiskBeforeItTakesItsName) {
    for (int coins : {1, 2}) {  // The first copy is new, the second replaces one.
        const DiskCalls recorded;
        storeCoins(coins);
        const std::vector<std::string> calls = recorded.taken();
        const auto placeOf = [&](const std::string& call) {
            // A call that is not in the list gets the place one past the end, so a missing sync
            // fails the comparison with the rename below.
            return std::ranges::find(calls, call) - calls.begin();
        };
        const auto named = placeOf("rename preferences.good.json.new preferences.good.json");
        ASSERT_LT(named, std::ssize(calls)) << "the good copy never took its name";
        EXPECT_LT(placeOf("sync preferences.good.json.new"), named)
            << "the good copy was not synced before it took its name: a power cut could leave none";
        EXPECT_EQ(calls.back(), "sync " + folder.filename().string())
            << "the folder was not synced after the rename, which a power cut could then undo";
    }
}

TEST_F(PreferenceStoreTest, ASecondGameIsRefusedInOneClearLine) {
    PreferenceStore first(folder);
    EXPECT_THAT([&] { PreferenceStore second(folder); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(folder.string() + " is in use")));
}

TEST_F(PreferenceStoreTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    int number = 0;
    // In turn: an object cut short, an empty file, zero bytes, valid JSON that is no object, and
    // nesting 100'000 levels deep.
    for (const std::string& damage : {std::string(R"({"coins": 9)"), std::string(), std::string(64, '\0'),
                                      std::string("[1]"), std::string(100'000, '[')}) {
        storeCoins(++number);
        std::ofstream(file) << damage;
        CaptureStderr();
        EXPECT_EQ(storedCoins(), number);
        EXPECT_THAT(GetCapturedStderr(), testing::AllOf(HasSubstr("set aside"), HasSubstr("last good copy")));
        // Reading again shows that the recovery did not use up the value.
        EXPECT_EQ(storedCoins(), number);
        // The number in the name rises with each round, so files set aside earlier are kept.
        EXPECT_EQ(contentOf(file.string() + ".damaged-" + std::to_string(number)), damage);
    }
}

TEST_F(PreferenceStoreTest, WithTheCopyDamagedTooItStartsAfreshAndKeepsBoth) {
    std::ofstream(file) << "one";
    std::ofstream(goodCopy) << "two";
    storeCoins(5);
    EXPECT_EQ(storedCoins(), 5);
    EXPECT_EQ(contentOf(file.string() + ".damaged-1"), "one");
    EXPECT_EQ(contentOf(goodCopy.string() + ".damaged-1"), "two");
}

TEST_F(PreferenceStoreTest, ADamagedFileThatCannotBeSetAsideIsNeverOverwritten) {
    std::ofstream(file) << "damaged";
    std::optional<ReadOnlyFolder> readOnly(folder);
    PreferenceStore store(folder);
    // The folder can be written again from here, so the failing save below comes from the store
    // still holding back and not from the disk.
    readOnly.reset();
    store.setInt("coins", 1);
    EXPECT_FALSE(store.save());
    EXPECT_EQ(contentOf(file), "damaged");
}

TEST_F(PreferenceStoreTest, AFullDiskIsReportedOnceAndCaughtUpWithLater) {
    storeCoins(1);
    const std::string before = contentOf(file);
    PreferenceStore store(folder);
    {
        const FullDisk full;
        store.setString("ballast", std::string(2 * FullDisk::kRoom, 'x'));
        store.setInt("coins", 2);
        CaptureStderr();
        EXPECT_FALSE(store.save());
        EXPECT_FALSE(store.save());
        // The pattern must match the whole output, so two failed saves in a row may print just one
        // line.
        EXPECT_THAT(GetCapturedStderr(), testing::MatchesRegex("Cannot save [^\n]*\n"));
    }
    EXPECT_EQ(contentOf(file), before);
    // The same store catches up without the values being set again.
    EXPECT_TRUE(store.save());
    EXPECT_THAT(contentOf(file), HasSubstr(R"("coins": 2)"));
}

TEST_F(PreferenceStoreTest, OnAReadOnlyDiskTheGamePlaysOn) {
    storeCoins(1);
    const ReadOnlyFolder readOnly(folder);
    // The second profile does not exist and cannot be created inside a read-only folder.
    for (const fs::path& profile : {folder, folder / "cannot be made"}) {
        PreferenceStore store(profile);
        store.setInt("coins", 2);
        CaptureStderr();
        EXPECT_FALSE(store.save());
        EXPECT_THAT(GetCapturedStderr(), HasSubstr("Cannot save"));
        EXPECT_EQ(store.getInt("coins"), 2);
    }
    EXPECT_EQ(storedCoins(), 1);
}

}  // namespace
