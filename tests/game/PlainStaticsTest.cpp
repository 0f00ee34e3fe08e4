#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <cxxabi.h>
#include <link.h>

#include "core/catalogue/ShopArmorList.h"
#include "core/catalogue/ShopChestList.h"
#include "core/catalogue/WeaponPref.h"
#include "core/scene/GameLanguage.h"
#include "core/ui/wallet/CoinController.h"
#include "engine/base/PerRun.h"
#include "support/GameTest.h"

namespace {

/// The statics of our libraries that rightly last the whole process, each with its reason. A name may hold
/// one `*`, which stands for any text.
struct ProcessWide {
    std::string_view name;
    std::string_view reason;
};
constexpr std::string_view kConstant = "a constant, made once";
constexpr std::string_view kReadsEmpty =
    "a Ref, which reads as empty once what it names is gone, as all is when its engine ends";
constexpr std::string_view kObjectTable =
    "the engine's table of objects, whose ids name one object for ever, so that a Ref outlives its engine";
constexpr std::array kProcessWide{
    ProcessWide{"RunState::first_", "the list of every PerRun, which each new run puts back"},
    ProcessWide{"Service<*>::current_", "set by each of the engine's services while it lives"},
    ProcessWide{"CloneScope::current_", "set only while a tree is cloned"},
    ProcessWide{"Object::slots_", kObjectTable},
    ProcessWide{"Object::freeSlots_", kObjectTable},
    ProcessWide{"Object::watches()::watches", kObjectTable},
    ProcessWide{"(anonymous namespace)::newId()::latest", "numbers atlas pages apart within the process"},
    ProcessWide{"(anonymous namespace)::keptFaults", "the log's faults, kept until a test takes them"},
    ProcessWide{"(anonymous namespace)::faultsMutex", "a mutex"},
    ProcessWide{"(anonymous namespace)::threadsRefused", "a test's switch that no thread may be started"},
    ProcessWide{"(anonymous namespace)::holdBitmapFormat()::held",
                "keeps the graphics library's pixel formats made for as long as the process reads pictures"},
    ProcessWide{"(anonymous namespace)::escapers",
                "the detectors that are enabled, each taken out as it is disabled"},
    ProcessWide{"(anonymous namespace)::initialiseCurlOnce()::result",
                "the web library is set up once a process"},
    ProcessWide{"ClipPlayer::pose(Node&)::playing", "room for a pose's work, emptied at each pose"},
    ProcessWide{"ClipFile::find(*::found", "a cache of the sound files, which never change"},
    ProcessWide{"ArchievementList::instance()::list",
                "the achievements' table, read from files that never change"},
    ProcessWide{
        "socketplugin::(anonymous namespace)::shared()::state",
        "the network's client, which each game sets afresh as it starts (the network layer sees no engine)"},
    ProcessWide{
        "GlobalFunction::ExecuteOnMainThread",
        "filled from other threads, which a PerRun may not be; drained on the engine's thread each frame"},
    ProcessWide{"(anonymous namespace)::StartScreenNotificationKey", kConstant},
    ProcessWide{"ShopArmorList::TwoPlayerArmorLeft", kConstant},
    ProcessWide{"ShopArmorList::TwoPlayerArmorRight", kConstant},
    ProcessWide{"GuidePref::is*Guided", kConstant},
    ProcessWide{"skills::*()::skill", kConstant},
    ProcessWide{"figure::characters()::table", kConstant},
    ProcessWide{"figure::weapons()::table", kConstant},
    ProcessWide{"ChatEmoticonList::emos()::table", kConstant},
    ProcessWide{"(anonymous namespace)::makeKindOf(*::kinds", kConstant},
    ProcessWide{"(anonymous namespace)::sendKey(*::keys", kConstant},
    ProcessWide{"OnlineCommunicateLoginController::instance_", "set by that controller while it lives"},
    ProcessWide{"GetCountryID::host_", kReadsEmpty},
    ProcessWide{"ServiceControl::mInstance", kReadsEmpty},
    ProcessWide{"ShowAds::mInstance", kReadsEmpty},
    ProcessWide{"SoundController::instance_", kReadsEmpty},
    ProcessWide{"BackgroundAudioController::instance_", kReadsEmpty},
    ProcessWide{"ExecuteOnMainThreadController::i", kReadsEmpty},
    ProcessWide{"PlayingSceneController::instance", kReadsEmpty},
    ProcessWide{"BattleSceneController::current_", kReadsEmpty},
    ProcessWide{"VideoRewardController::instance", kReadsEmpty},
    ProcessWide{"OnlineGiftController::onlineGiftController", kReadsEmpty},
    ProcessWide{"SpinNotificationController::spinNotification", kReadsEmpty},
    ProcessWide{"OnlineButtonCameraController::camera", kReadsEmpty},
    ProcessWide{"MatchCommunicate::instance", kReadsEmpty},
    ProcessWide{"OnlineLoadingCommunicate::i", kReadsEmpty},
    ProcessWide{"OnlineAchievementListener::initialized", kReadsEmpty},
    ProcessWide{"OnlineCommunicateGameplayController::instance_", kReadsEmpty},
};

/// Prefixes of what is not ours although our libraries define it: the packaged libraries' templates and
/// the compiler's own.
constexpr std::array<std::string_view, 10> kTheirs{
    "std::",      "__gnu_cxx::", "CLI::",     "asio::", "fmt::",
    "nlohmann::", "testing::",   "httplib::", "utf8::", "re2::"};

/// Prefixes of the symbols that the compiler makes for its own ends: guard variables, tables of virtual
/// functions and of types, references to those for unwinding, and the address sanitizer's marks.
constexpr std::array<std::string_view, 7> kMachinery{"_ZGV", "_ZTV",    "_ZTI",      "_ZTS",
                                                     "_ZTT", "DW.ref.", "__odr_asan"};

/// nm's letters for objects in data that is written: initialised, zeroed, unique and weak.
constexpr std::string_view kWritable = "bBdDuV";

struct Symbol {
    std::uintptr_t address;
    std::size_t size;
};

/// What `command` writes.
std::string output(const std::string& command) {
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) throw std::runtime_error("Cannot run " + command);
    std::string text;
    std::array<char, 1 << 16> buffer;
    while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe.get()))
        text.append(buffer.data(), read);
    return text;
}

/// Calls `each(name, letter, value, size)` for each object in writable data that nm finds in `files`.
template <class Each>
void eachWritableObject(const std::string& files, Each each) {
    std::istringstream lines(output("nm -P -S --defined-only " + files + " 2>/dev/null"));
    int listed = 0;
    for (std::string line; std::getline(lines, line); ++listed) {
        std::istringstream words(line);
        std::string name, letter, value, size;
        if (!(words >> name >> letter >> value) || letter.size() != 1) continue;
        if (kWritable.find(letter[0]) == std::string_view::npos) continue;
        words >> size;
        each(name, std::stoull(value, nullptr, 16), size.empty() ? 1 : std::stoull(size, nullptr, 16));
    }
    // Else the check would pass on finding nothing.
    if (listed == 0) throw std::runtime_error("nm listed no symbols of" + files);
}

/// Where the test program is loaded, and the parts of it that are written once it runs: its writable
/// segments, less what is made read-only once the program is relocated. What a build keeps elsewhere, a
/// constant among them, is no run state whatever nm calls it.
struct Image {
    std::uintptr_t bias = 0;
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> written;
    std::pair<std::uintptr_t, std::uintptr_t> relocatedOnly;

    bool isWritten(std::uintptr_t address) const {
        if (address >= relocatedOnly.first && address < relocatedOnly.second) return false;
        return std::ranges::any_of(
            written, [&](auto range) { return address >= range.first && address < range.second; });
    }
};

Image ownImage() {
    Image image;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* found) {
            auto& image = *static_cast<Image*>(found);
            image.bias = info->dlpi_addr;
            for (const ElfW(Phdr) & header : std::span(info->dlpi_phdr, info->dlpi_phnum)) {
                const std::pair range{info->dlpi_addr + header.p_vaddr,
                                      info->dlpi_addr + header.p_vaddr + header.p_memsz};
                if (header.p_type == PT_LOAD && (header.p_flags & PF_W) != 0) image.written.push_back(range);
                if (header.p_type == PT_GNU_RELRO) image.relocatedOnly = range;
            }
            return 1;  // The first is the program itself.
        },
        &image);
    return image;
}

/// The symbol table gives places as numbers.
const void* at(std::uintptr_t address) {
    return reinterpret_cast<const void*>(address);  // NOLINT(performance-no-int-to-ptr)
}

std::string demangled(const std::string& name) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status), &std::free);
    return status == 0 ? readable.get() : name;
}

bool startsWithAny(std::string_view text, std::span<const std::string_view> prefixes) {
    return std::ranges::any_of(prefixes, [&](std::string_view prefix) { return text.starts_with(prefix); });
}

/// A constant by this project's rule: named kUpperCamel.
bool isConstant(std::string_view name) {
    const std::string_view last =
        name.substr(name.rfind("::") == std::string_view::npos ? 0 : name.rfind("::") + 2);
    return last.size() > 1 && last[0] == 'k' && std::isupper(static_cast<unsigned char>(last[1]));
}

bool matches(std::string_view name, std::string_view pattern) {
    const auto star = pattern.find('*');
    if (star == std::string_view::npos) return name == pattern;
    return name.size() >= pattern.size() - 1 && name.starts_with(pattern.substr(0, star)) &&
           name.ends_with(pattern.substr(star + 1));
}

bool lastsTheProcess(std::string_view name) {
    return std::ranges::any_of(kProcessWide,
                               [&](const ProcessWide& kept) { return matches(name, kept.name); });
}

/// Our libraries, as nm's arguments: the build names them with a colon between each two.
std::string ownArchives() {
    std::string arguments;
    std::istringstream paths(OWN_ARCHIVES);
    for (std::string path; std::getline(paths, path, ':');) arguments += " '" + path + "'";
    return arguments;
}

/// Each static of our libraries that is neither a made `PerRun` nor named in `kProcessWide`, with what it is.
std::vector<std::string> plainStatics() {
    std::set<std::string> ours;
    eachWritableObject(ownArchives(), [&](const std::string& name, auto, auto) {
        if (!startsWithAny(name, kMachinery)) ours.insert(name);
    });
    const Image image = ownImage();
    std::multimap<std::string, Symbol> placed;
    eachWritableObject("'" + std::filesystem::canonical("/proc/self/exe").string() + "'",
                       [&](const std::string& name, std::uintptr_t value, std::size_t size) {
                           const std::uintptr_t address = image.bias + value;
                           if (image.isWritten(address)) placed.emplace(name, Symbol{address, size});
                       });

    std::vector<std::string> found;
    for (const auto& [name, symbol] : placed) {
        if (!ours.contains(name)) continue;
        const std::string readable = demangled(name);
        if (startsWithAny(readable, kTheirs) || isConstant(readable) || lastsTheProcess(readable)) continue;
        const auto guard = placed.find("_ZGV" + name.substr(2));
        if (guard != placed.end() && *static_cast<const char*>(at(guard->second.address)) == 0)
            found.push_back(readable + ": made when first used, and not made yet");
        else if (!RunState::liesWithin(at(symbol.address), symbol.size))
            found.push_back(readable +
                            ": a plain static, which a game started after another would find as "
                            "the other left it");
    }
    return found;
}

/// The game on its start screen, with the statics that are made when first used made.
class PlainStaticsTest : public GameTest {
protected:
    PlainStaticsTest() {
        settle();
        CoinController::NotEnoughCoinAll();  // Shaking a counter makes the shake's.
        for (int frame = 0; frame < 3; ++frame) game->frame();
        WeaponPref::weapons();
        ShopArmorList::armors();
        ShopChestList::chests();
        GameLanguage::gameTexts();
    }
};

TEST_F(PlainStaticsTest, EveryStaticOfOurLibrariesIsRunStateOrLastsTheProcessForAReason) {
    std::string named;
    for (const std::string& found : plainStatics()) named += "\n  " + found;
    EXPECT_TRUE(named.empty())
        << "Statics of our libraries that are neither run state nor named:" << named
        << "\nMake each a PerRun (engine/base/PerRun.h), so that every engine starts it afresh; make one "
           "that "
           "is made when first used in this test's fixture; or, if it rightly lasts the whole process, name "
           "it in kProcessWide above with its reason.";
}

}  // namespace
