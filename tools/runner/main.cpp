// Headless runner: runs a cartridge image on a chosen console model for a
// number of frames or until it reports a result, prints what it sends over
// the serial port and the result it reports, and can save the last frame.
// With --coverage it also prints, per ROM bank, the instructions the
// translated code ran and those the interpreter ran, and where the
// interpreter was entered most.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "coverage.h"
#include "romtools.h"

static void usage() {
    std::fprintf(stderr,
                 "usage: dorvex-run [--model cgb|dmg] [--frames N] [--until-result] [--breakpoint]\n"
                 "                  [--coverage] [--png FILE] IMAGE\n");
}

int main(int argc, char** argv) {
    romtools::model model = romtools::model::cgb;
    int frames = 600;
    bool until_result = false;
    bool breakpoint = false;
    bool coverage = false;
    std::string png;
    std::string path;
    for (int i = 1; i < argc; i++) {
        std::string arg = argv[i];
        if (arg == "--model" && i + 1 < argc) {
            std::string m = argv[++i];
            if (m == "dmg") model = romtools::model::dmg;
            else if (m == "cgb") model = romtools::model::cgb;
            else { usage(); return 2; }
        } else if (arg == "--frames" && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
        } else if (arg == "--until-result") {
            until_result = true;
        } else if (arg == "--breakpoint") {
            breakpoint = true;
        } else if (arg == "--coverage") {
            coverage = true;
        } else if (arg == "--png" && i + 1 < argc) {
            png = argv[++i];
        } else if (!arg.empty() && arg[0] != '-' && path.empty()) {
            path = arg;
        } else {
            usage();
            return 2;
        }
    }
    if (path.empty()) {
        usage();
        return 2;
    }
    std::string why;
    auto image = romtools::read_file(path, &why);
    if (!image) {
        std::fprintf(stderr, "cannot read %s: %s\n", path.c_str(), why.c_str());
        return 2;
    }
    if (coverage) romtools::start_coverage();
    romtools::runner runner(*image, model);
    if (!runner.ok()) {
        std::fprintf(stderr, "the image could not be installed\n");
        return 2;
    }

    romtools::outcome result = romtools::outcome::running;
    if (breakpoint) {
        result = runner.run_until_breakpoint(frames);
    } else if (until_result) {
        result = runner.run_until_result(frames);
    } else {
        for (int i = 0; i < frames; i++) runner.run_frame();
    }

    if (!runner.serial_text().empty()) std::printf("serial: %s\n", runner.serial_text().c_str());
    romtools::signature sig = runner.read_signature();
    if (sig.valid) std::printf("signature: status %02X text: %s\n", sig.status, sig.text.c_str());
    std::printf("frames: %d result: %s\n", runner.frames_run(), romtools::outcome_name(result));
    if (coverage) std::fputs(romtools::format_coverage(romtools::read_coverage(runner.context())).c_str(), stdout);
    if (!png.empty() && !romtools::write_png(png, runner.frame(), GB_SCREEN_WIDTH, GB_SCREEN_HEIGHT)) {
        std::fprintf(stderr, "could not write %s\n", png.c_str());
        return 1;
    }
    return result == romtools::outcome::failed ? 1 : 0;
}
