// The trial of a disk that is read-only, full, or has room for the smaller save only.
#include "engine/platform/Files.h"
#include "tools/stress/Ledger.h"
#include "tools/stress/RandomPlayer.h"
#include "tools/stress/Stages.h"

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

namespace fs = std::filesystem;

namespace {

enum class Refusal { ReadOnly, Full, NearlyFull };

// Root may write anywhere until it gives this up. For anyone else the call changes nothing.
void setMayOverridePermissions(bool may) {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> sets{};
    ::syscall(SYS_capget, &header, sets.data());
    sets[0].effective = sets[0].permitted & ~(may ? 0u : CAP_TO_MASK(CAP_DAC_OVERRIDE));
    ::syscall(SYS_capset, &header, sets.data());
}

class RefusingDisk {
public:
    RefusingDisk(Refusal refusal, fs::path directory) : directory_(std::move(directory)) {
        ::getrlimit(RLIMIT_FSIZE, &usualLimit_);
        if (refusal == Refusal::ReadOnly) {
            fs::permissions(directory_, fs::perms::owner_write, fs::perm_options::remove);
            setMayOverridePermissions(false);
            return;
        }
        // The first bytes still fit, so that a write fails halfway.
        constexpr rlim_t kFewBytes = 100;
        std::error_code missing;
        const rlim_t progressBytes = fs::file_size(directory_ / kProgressFileName, missing);
        const rlimit limit{refusal == Refusal::Full || missing ? kFewBytes : progressBytes, usualLimit_.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    RefusingDisk(const RefusingDisk&) = delete;
    RefusingDisk& operator=(const RefusingDisk&) = delete;
    ~RefusingDisk() {
        ::setrlimit(RLIMIT_FSIZE, &usualLimit_);
        setMayOverridePermissions(true);
        std::error_code ignored;
        fs::permissions(directory_, fs::perms::owner_write, fs::perm_options::add, ignored);
    }

private:
    fs::path directory_;
    rlimit usualLimit_{};
};

auto readFiles(const fs::path& directory) {
    std::map<fs::path, std::optional<std::string>> contents;
    for (const fs::path& file : fs::directory_iterator(directory))
        contents[file] = engine::files().read(file.string());
    return contents;
}

} // namespace

void refuseWrites(const Round& round) {
    Dice dice(round.seed);
    const Refusal refusal = dice.pick({Refusal::ReadOnly, Refusal::Full, Refusal::NearlyFull});
    prepareSaves(round);
    GameDriver driver(optionsFor(round));
    const fs::path data = driver.options().dataDirectory;
    RandomPlayer player(driver, round.seed);
    Ledger ledger;
    driver.afterEachStep = [&ledger] {
        ledger.note();
        ledger.forgetEarlierMoments();
    };
    // Half the time the disk refuses from the launch on.
    player.act(dice.pick({0, round.actions / 2}));

    const auto oldFiles = readFiles(data);
    {
        const RefusingDisk disk(refusal, data);
        player.act(round.actions);
        player.returnToMine();
    }
    checkSavesParse(data);
    if (refusal != Refusal::NearlyFull && readFiles(data) != oldFiles)
        throw Failure("the old saves have changed");

    // With room again, the next save must bring along all that was refused.
    hGameControl::getInstance()->gameData_Save(_saveGameDataKind::Full);
    const fs::path copy = round.directory / "copy";
    fs::copy(data, copy);
    driver.close();
    ledger.audit(copy);
}
