// yokus_assetgen: draws every picture and synthesises every sound of the game
// into an output folder, so the repository carries no binary art.
//
//   yokus_assetgen [--font FILE] [--only FAMILY] [--list] OUTPUT_DIR
#include <SDL.h>

#include <cstring>
#include <exception>
#include <filesystem>
#include <future>
#include <iostream>
#include <string>
#include <vector>

#include "families.h"
#include "output.h"
#include "text.h"

namespace {

using yokus::assetgen::AssetWriter;

// The name is matched by --only and printed with errors. Each make function runs on its own
// thread, so whatever it shares with another family must be guarded, as the writer is.
struct Family {
    const char* name;
    void (*make)(AssetWriter&);
};

// The order here decides the start order and the order in which errors are reported, not the order
// in which files get written.
const Family kFamilies[] = {
    {"road", yokus::assetgen::makeRoadTextures},
    {"props", yokus::assetgen::makeProps},
    {"cargo", yokus::assetgen::makeCargo},
    {"car", yokus::assetgen::makeCar},
    {"parked", yokus::assetgen::makeParkedCars},
    {"backgrounds", yokus::assetgen::makeBackgrounds},
    {"backdrop", yokus::assetgen::makeBackdropSprites},
    {"finish", yokus::assetgen::makeFinish},
    {"effects", yokus::assetgen::makeEffects},
    {"ui", yokus::assetgen::makeUi},
    {"worlds", yokus::assetgen::makeWorldCards},
    {"loading", yokus::assetgen::makeLoading},
    {"sounds", yokus::assetgen::makeSounds},
    {"music", yokus::assetgen::makeMusic},
    {"arena", yokus::assetgen::makeArenaSprites},
};

// Returns 2 for a bad command line, so callers can tell it from 1, a family that failed.
int usage(const char* message) {
    std::cerr << "yokus_assetgen: " << message << "\n"
              << "usage: yokus_assetgen [--font FILE] [--only FAMILY] [--list] OUTPUT_DIR\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string font, only, outDir;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--list") {
            list = true;
        } else if (arg == "--font" || arg == "--only") {
            // The next argument is taken as the value even if it starts with a dash: "--only
            // --list" asks for a family called "--list" and is rejected further down. A repeated
            // option keeps the last value.
            if (i + 1 >= argc) return usage((arg + " needs a value").c_str());
            (arg == "--font" ? font : only) = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            return usage(("unknown option " + arg).c_str());
        } else if (outDir.empty()) {
            outDir = arg;
        } else {
            return usage(("more than one output folder given: " + outDir + " and " + arg).c_str());
        }
    }
    // Needed with --list too, since that option prints what was written rather than replacing the
    // run.
    if (outDir.empty()) return usage("no output folder given");
    if (!font.empty() && !std::filesystem::is_regular_file(font))
        return usage(("font file not found: " + font).c_str());
    if (!only.empty()) {
        bool known = false;
        for (const Family& f : kFamilies) known = known || only == f.name;
        if (!known) return usage(("unknown family " + only).c_str());
    }

    // Must come before the jobs start, because families such as the parking finish draw letters
    // from their own threads.
    yokus::assetgen::setLetterFont(font);
    // Declared before the jobs so that it outlives them: the futures returned by std::async wait
    // for their threads when destroyed.
    AssetWriter writer(outDir);
    // Families are independent, so they are drawn side by side.
    std::vector<std::pair<const char*, std::future<void>>> jobs;
    for (const Family& f : kFamilies) {
        if (!only.empty() && only != f.name) continue;
        // launch::async forces a real thread; the default policy could put the work off until
        // get(). std::ref is needed because std::async copies its arguments, and a writer holding
        // a mutex cannot be copied.
        jobs.emplace_back(f.name, std::async(std::launch::async, f.make, std::ref(writer)));
    }
    int failures = 0;
    for (auto& [name, job] : jobs) {
        try {
            // get() waits and rethrows what the job threw. Catching inside the loop lets the
            // remaining families finish and report their own errors.
            job.get();
        } catch (const std::exception& e) {
            std::cerr << "yokus_assetgen: " << name << ": " << e.what() << "\n";
            ++failures;
        }
    }
    // Every job has been waited for by now, so no thread can still be drawing letters.
    yokus::assetgen::closeLetters();
    // Files written before a failure stay in the folder, but no list or summary is printed.
    if (failures > 0) return 1;
    // Lines appear in the order the threads finished their files, which can change between runs.
    if (list)
        for (const std::string& line : writer.written()) std::cout << line << "\n";
    std::cout << writer.written().size() << " files, " << writer.totalBytes() / 1024 << " KiB in " << outDir << "\n";
    return 0;
}
