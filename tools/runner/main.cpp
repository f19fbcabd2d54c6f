// Headless runner: runs a cartridge image on a chosen console model for a
// number of frames or until it reports a result, prints what it sends over
// the serial port and the result it reports, and can save the last frame.
// With --coverage it also prints, per ROM bank, the instructions the
// translated code ran and those the interpreter ran, and where the
// interpreter was entered most. A plain run of --frames can hold buttons over
// ranges of frames (--press) and check what the run must show
// (--expect-routine, --expect-advance), failing when it does not.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "coverage.h"
#include "host_api.h"
#include "joypad_script.h"
#include "romtools.h"
#include "run_checks.h"

static void usage() {
    std::fprintf(stderr,
                 "usage: dorvex-run [--model cgb|dmg] [--frames N] [--until-result] [--breakpoint]\n"
                 "                  [--coverage] [--png FILE] [--press BUTTONS@FIRST[-LAST]]...\n"
                 "                  [--expect-routine NAME]... [--expect-advance ADDR@FRAME]... IMAGE\n"
                 "  --press           hold BUTTONS (A, B, SELECT, START, RIGHT, LEFT, UP, DOWN, joined\n"
                 "                    by +) from frame FIRST to LAST (counted from 0), e.g. START@20-39\n"
                 "  --expect-routine  fail unless the translated routine NAME ran natively\n"
                 "  --expect-advance  fail unless the guest byte at hex ADDR counted up (by 1-127)\n"
                 "                    between the end of frame FRAME and the end of the run\n"
                 "  --press and the checks apply to a plain run, not with --until-result or --breakpoint\n");
}

int main(int argc, char** argv) {
    romtools::model model = romtools::model::cgb;
    int frames = 600;
    bool until_result = false;
    bool breakpoint = false;
    bool coverage = false;
    std::string png;
    std::string path;
    std::vector<runner::press> presses;
    runner::run_checks checks;
    for (int i = 1; i < argc; i++) {
        std::string arg = argv[i];
        if (arg == "--model" && i + 1 < argc) {
            std::string m = argv[++i];
            if (m == "dmg")
                model = romtools::model::dmg;
            else if (m == "cgb")
                model = romtools::model::cgb;
            else {
                usage();
                return 2;
            }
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
        } else if (arg == "--press" && i + 1 < argc) {
            const auto p = runner::parse_press(argv[++i]);
            if (!p) {
                std::fprintf(stderr, "dorvex-run: --press %s: not BUTTON[+BUTTON...]@FIRST[-LAST]\n", argv[i]);
                return 2;
            }
            presses.push_back(*p);
        } else if (arg == "--expect-routine" && i + 1 < argc) {
            if (!checks.expect_routine(argv[++i])) {
                std::fprintf(stderr, "dorvex-run: --expect-routine %s: the translation has no such routine\n", argv[i]);
                return 2;
            }
        } else if (arg == "--expect-advance" && i + 1 < argc) {
            if (!checks.expect_advance(argv[++i])) {
                std::fprintf(stderr, "dorvex-run: --expect-advance %s: not ADDR@FRAME\n", argv[i]);
                return 2;
            }
        } else if (!arg.empty() && arg[0] != '-' && path.empty()) {
            path = arg;
        } else {
            usage();
            return 2;
        }
    }
    if (path.empty() || ((until_result || breakpoint) && (!presses.empty() || !checks.empty()))) {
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
    image.reset(); // the context holds its own copy: the file's bytes need not stay resident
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
        for (int i = 0; i < frames; i++) {
            dv_apply_buttons(runner.context(), runner::buttons_in(presses, i));
            runner.run_frame();
            checks.after_frame(runner.context(), i);
        }
    }

    if (!runner.serial_text().empty()) std::printf("serial: %s\n", runner.serial_text().c_str());
    romtools::signature sig = runner.read_signature();
    if (sig.valid) std::printf("signature: status %02X text: %s\n", sig.status, sig.text.c_str());
    std::printf("frames: %d result: %s\n", runner.frames_run(), romtools::outcome_name(result));
    if (coverage) std::fputs(romtools::format_coverage(romtools::read_coverage(runner.context())).c_str(), stdout);
    bool held = true;
    for (const runner::run_checks::outcome& o : checks.results(runner.context())) {
        std::printf("check: %s\n", o.text.c_str());
        if (!o.held) std::fprintf(stderr, "dorvex-run: check failed: %s\n", o.text.c_str());
        held = held && o.held;
    }
    if (!png.empty() && !romtools::write_png(png, runner.frame(), GB_SCREEN_WIDTH, GB_SCREEN_HEIGHT)) {
        std::fprintf(stderr, "could not write %s\n", png.c_str());
        return 1;
    }
    return result == romtools::outcome::failed || !held ? 1 : 0;
}
