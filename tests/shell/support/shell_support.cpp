/*
 * Stands in for the emulator runtime and the file system so that shell commands can be tested
 * without the real machine and with failures on demand. The fake runtime logs each call by name
 * and keeps a small machine state that it can write to and read back from savestate files. The
 * file layer forwards to the POSIX operations, but logs and counts changes, fails the chosen ones,
 * and remembers which files were not synced. The rig joins both with a fresh temporary directory
 * and sends commands through the dispatcher; its own file helpers go straight to disk, so they
 * neither appear in the log nor trigger faults.
 */
#include "shell_support.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "lib/rom_check.h"
#include "saves/container.h"

namespace dorvex::testing {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- runtime

FakeRuntime::Entry::Entry(FakeRuntime& rt) : r(rt) {
    // An Entry lives for the length of one runtime call, so inside_ is the number of calls in
    // progress and max_inside_ the highest number seen. A maximum above 1 shows that calls
    // overlapped.
    int now = ++r.inside_ ;
    int seen = r.max_inside_.load();
    // A failed exchange reloads seen, so the loop ends once this thread has stored its value or
    // another has stored one at least as high.
    while (now > seen && !r.max_inside_.compare_exchange_weak(seen, now)) {}
    // Yielding while counted gives another thread the chance to enter, which makes missing
    // serialisation more likely to show.
    std::this_thread::yield();
}
FakeRuntime::Entry::~Entry() { --r.inside_; }

static constexpr std::size_t FILLER = 200;

// Builds the fake format: "GBSV", the frame in four little-endian bytes, the digest, 200 filler
// bytes and a checksum. Frame 258 is stored as 02 01 00 00. The filler depends on the frame,
// starting at 31 for frame 1, so states of different frames differ in more than the header.
std::vector<std::uint8_t> FakeRuntime::savestate(const std::string& digest, std::uint32_t frame) {
    std::vector<std::uint8_t> b = {'G', 'B', 'S', 'V'};
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(frame >> (8 * i)));
    b.insert(b.end(), digest.begin(), digest.end());
    for (std::size_t i = 0; i < FILLER; ++i) b.push_back(static_cast<std::uint8_t>(frame * 31 + i));
    // The checksum is the sum of all preceding bytes modulo 256, so it has to be added last.
    std::uint8_t sum = 0;
    for (auto x : b) sum = static_cast<std::uint8_t>(sum + x);
    b.push_back(sum);
    return b;
}

// Accepts a file only if a machine is loaded and the digest in the file matches its image. The
// returned machine has just digest and frame filled in; the format holds neither scene nor lives,
// so those take their defaults.
std::optional<FakeRuntime::Machine> FakeRuntime::read_state(const char* path) const {
    if (!machine) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The size must be 4 + 4 + 64 + 200 + 1 = 273 bytes. Testing it first keeps the comparison and
    // the fixed offsets below within the data.
    if (b.size() != 4 + 4 + 64 + FILLER + 1 || std::memcmp(b.data(), "GBSV", 4) != 0) return std::nullopt;
    std::uint32_t frame = 0;
    for (int i = 0; i < 4; ++i) frame |= static_cast<std::uint32_t>(b[4 + i]) << (8 * i);
    std::string digest(b.begin() + 8, b.begin() + 72);
    if (digest != machine->image_digest) return std::nullopt;
    // Rebuilding the state from its two variable parts and comparing all bytes checks filler and
    // checksum in one step.
    if (b != savestate(digest, frame)) return std::nullopt;
    Machine m;
    m.image_digest = digest;
    m.frame = frame;
    return m;
}

int FakeRuntime::load(const std::uint8_t* image, std::size_t length) {
    Entry e(*this);
    calls.push_back("load");
    // A refused load returns before machine is assigned, so a game that was already loaded stays
    // as it was.
    if (refuse_load || image == nullptr || length != ROM_IMAGE_BYTES) return 0;
    Machine m;
    m.image_digest = sha256_hex({image, length});
    machine = m;
    return 1;
}

void FakeRuntime::close() {
    Entry e(*this);
    calls.push_back("close");
    machine.reset();
}

std::size_t FakeRuntime::tick(std::uint8_t buttons, std::uint8_t* out, std::size_t capacity) {
    Entry e(*this);
    calls.push_back("tick");
    // Thrown after the call is logged but before the frame advances, so the machine state is
    // unchanged.
    if (throw_in_tick) throw std::runtime_error("the machine stopped");
    if (!machine || out == nullptr || capacity < TICK_BUFFER_BYTES) return 0;
    machine->frame++;
    // The output is a count, the frame number, 92160 bytes filled with the button value, then 738
    // four-byte entries: 8 + 92160 + 2952 = 95120 bytes. Filling with the buttons lets a test see
    // which input reached the tick.
    const std::uint32_t n = 738;
    std::memcpy(out, &n, 4);
    std::memcpy(out + 4, &machine->frame, 4);
    std::memset(out + 8, static_cast<int>(buttons), 92160);
    std::memset(out + 92168, 0x11, 4 * n);
    // Only the reported size is replaced; the buffer has already been filled and the frame
    // advanced.
    if (tick_result_override != 0) return tick_result_override;
    return 92168 + 4 * n;
}

int FakeRuntime::start_level(std::uint8_t scene) {
    Entry e(*this);
    calls.push_back("start_level");
    if (!machine || scene > 30 || refuse_start_level) return 0;
    // Starting from a copy keeps the image digest and the lives, while the frame restarts at 0.
    // Scenes 0 to 30 are accepted.
    Machine m = *machine;
    m.frame = 0;
    m.scene = scene;
    machine = m;
    return 1;
}

int FakeRuntime::save(const char* path) {
    Entry e(*this);
    calls.push_back("save");
    if (!machine || refuse_save) return 0;
    // save_override lets a test put arbitrary bytes on disk while the save still reports success.
    auto bytes = save_override ? *save_override : savestate(machine->image_digest, machine->frame);
    // As the runtime does: the file is created new, never through a link, and
    // a failed write leaves nothing.
    int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return 0;
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    // close can report a late write error, so its result counts as well. Either failure removes
    // the partial file.
    if (::close(fd) != 0 || done != bytes.size()) {
        ::unlink(path);
        return 0;
    }
    return 1;
}

int FakeRuntime::validate(const char* path) {
    Entry e(*this);
    calls.push_back("validate");
    // Refusal is tested first, so it wins when both switches are set. Without either, this applies
    // the same check as restore but leaves the machine alone.
    if (refuse_validate) return 0;
    if (validate_always) return 1;
    return read_state(path) ? 1 : 0;
}

int FakeRuntime::restore(const char* path) {
    Entry e(*this);
    calls.push_back("restore");
    if (refuse_restore) return 0;
    auto m = read_state(path);
    if (!m) return 0;
    // Assigned only after the file has passed every check, so a failed restore keeps the running
    // machine.
    machine = *m;
    return 1;
}

void FakeRuntime::apply_lives(std::uint8_t lives) {
    Entry e(*this);
    calls.push_back("apply_lives");
    // Values outside 1 to 9 are silently ignored, whereas set_initial_lives also takes 0 and
    // reports a refusal. That setting is stored apart and does not alter a loaded machine.
    if (machine && lives >= 1 && lives <= 9) machine->lives = lives;
}

int FakeRuntime::set_initial_lives(std::uint8_t lives) {
    Entry e(*this);
    calls.push_back("set_initial_lives");
    if (lives > 9) return 0;
    lives_setting = lives;
    return 1;
}

// ------------------------------------------------------------ file system

std::string FaultyFileOps::name(const fs::path& p) const {
    // Paths directly in the watched directory are shortened to their file name and the directory
    // itself to ".", so expected logs do not depend on the random temporary path.
    if (!watched_.empty()) {
        if (p == watched_) return ".";
        if (p.parent_path() == watched_) return p.filename().string();
    }
    return p.string();
}

std::string FaultyFileOps::fd_name(int fd) const {
    auto it = fds_.find(fd);
    return it == fds_.end() ? "?" : name(it->second);
}

// Restarts the count, so nth is zero-based and relative to this call. The log and the set of
// unsynced files are kept.
void FaultyFileOps::arm(FaultMode mode, int nth, int fault_errno) {
    std::lock_guard<std::mutex> g(m_);
    mode_ = mode;
    nth_ = nth;
    changing_ = 0;
    errno_ = fault_errno;
    hit_ = false;
}

// Each changing operation calls this with m_ held, before touching the disk, and returns the error
// if one comes back. With nth 2, FailOnce fails only the third change; the other fault modes fail
// the third and all after it. A failed operation is logged with "FAULT " and never reaches the
// real file system.
std::optional<error_text> FaultyFileOps::changing(const std::string& what) {
    int index = changing_++;
    if (mode_ == FaultMode::None) return std::nullopt;
    bool fails = mode_ == FaultMode::FailOnce ? index == nth_ : index >= nth_;
    if (!fails) return std::nullopt;
    hit_ = true;
    log.push_back("FAULT " + what);
    return error_text{os_error_text(errno_)};
}

result<int> FaultyFileOps::open(const fs::path& path, int flags, mode_t mode) {
    std::lock_guard<std::mutex> g(m_);
    bool writes = (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
    std::string what = std::string(writes ? "open-w " : "open-r ") + name(path);
    if (writes) {
        if (auto e = changing(what)) return *e;
    } else if (mode_ == FaultMode::Crash && hit_) {
        return error_text{os_error_text(errno_)};
    }
    log.push_back(what);
    auto r = posix_file_ops().open(path, flags, mode);
    if (r) {
        fds_[*r] = path;
        // A file that was just created or truncated counts as unsynced even before its first
        // write.
        if (flags & (O_TRUNC | O_CREAT)) unsynced_.insert(path);
    }
    return r;
}

result<std::size_t> FaultyFileOps::read(int fd, void* buffer, std::size_t size) {
    std::lock_guard<std::mutex> g(m_);
    if (mode_ == FaultMode::Crash && hit_) return error_text{os_error_text(errno_)};
    return posix_file_ops().read(fd, buffer, size);
}

result<std::size_t> FaultyFileOps::write(int fd, const void* data, std::size_t size) {
    std::lock_guard<std::mutex> g(m_);
    std::string what = "write " + fd_name(fd);
    if (auto e = changing(what)) return *e;
    log.push_back(what);
    unsynced_.insert(fds_[fd]);
    return posix_file_ops().write(fd, data, size);
}

status FaultyFileOps::sync(int fd) {
    std::lock_guard<std::mutex> g(m_);
    std::string what = "sync " + fd_name(fd);
    if (auto e = changing(what)) return *e;
    log.push_back(what);
    unsynced_.erase(fds_[fd]);
    return posix_file_ops().sync(fd);
}

status FaultyFileOps::set_mtime(int fd, timespec mtime) {
    std::lock_guard<std::mutex> g(m_);
    std::string what = "set_mtime " + fd_name(fd);
    if (auto e = changing(what)) return *e;
    log.push_back(what);
    return posix_file_ops().set_mtime(fd, mtime);
}

// Closing is not counted and cannot be made to fail, so descriptors are released even after a
// simulated crash.
status FaultyFileOps::close(int fd) {
    std::lock_guard<std::mutex> g(m_);
    log.push_back("close " + fd_name(fd));
    fds_.erase(fd);
    return posix_file_ops().close(fd);
}

status FaultyFileOps::rename(const fs::path& from, const fs::path& to) {
    std::lock_guard<std::mutex> g(m_);
    std::string what = "rename " + name(from) + " " + name(to);
    if (auto e = changing(what)) return *e;
    log.push_back(what);
    auto r = posix_file_ops().rename(from, to);
    // The unsynced mark follows the file to its new name. Writing a temporary file and renaming it
    // without a sync therefore leaves the target open to being emptied by lose_unsynced_data.
    if (r && unsynced_.erase(from)) unsynced_.insert(to);
    return r;
}

status FaultyFileOps::rename_noreplace(const fs::path& from, const fs::path& to) {
    std::lock_guard<std::mutex> g(m_);
    std::string what = "rename_noreplace " + name(from) + " " + name(to);
    if (auto e = changing(what)) return *e;
    log.push_back(what);
    return posix_file_ops().rename_noreplace(from, to);
}

result<file_stat> FaultyFileOps::stat(const fs::path& path) {
    std::lock_guard<std::mutex> g(m_);
    if (mode_ == FaultMode::Crash && hit_) return error_text{os_error_text(errno_)};
    // Counted by bare file name, before stat_fails is consulted, so look-ups made to fail with
    // EACCES are included.
    ++stat_count[path.filename().string()];
    if (stat_fails.count(path.filename().string())) return error_text{os_error_text(EACCES)};
    return posix_file_ops().stat(path);
}

result<file_stat> FaultyFileOps::fstat(int fd) {
    std::lock_guard<std::mutex> g(m_);
    if (mode_ == FaultMode::Crash && hit_) return error_text{os_error_text(errno_)};
    return posix_file_ops().fstat(fd);
}

status FaultyFileOps::create_directories(const fs::path& path) {
    std::lock_guard<std::mutex> g(m_);
    std::string what = "mkdir " + name(path);
    if (auto e = changing(what)) return *e;
    log.push_back(what);
    return posix_file_ops().create_directories(path);
}

status FaultyFileOps::remove(const fs::path& path) {
    std::lock_guard<std::mutex> g(m_);
    std::string what = "remove " + name(path);
    if (auto e = changing(what)) return *e;
    log.push_back(what);
    return posix_file_ops().remove(path);
}

timespec FaultyFileOps::now() {
    std::lock_guard<std::mutex> g(m_);
    if (fixed_now) return *fixed_now;
    return posix_file_ops().now();
}

// Simulates a power cut: files whose contents were never synced keep their name but shrink to zero
// bytes. Paths that no longer exist are skipped.
void FaultyFileOps::lose_unsynced_data() {
    std::lock_guard<std::mutex> g(m_);
    for (const auto& p : unsynced_) {
        std::error_code ec;
        if (fs::is_regular_file(p, ec)) fs::resize_file(p, 0, ec);
    }
    unsynced_.clear();
}

// ---------------------------------------------------------------- fixture

fs::path make_temp_dir() {
    // mkdtemp replaces the X characters in place, so it needs a writable string, which then holds
    // the real path.
    std::string templ = (fs::temp_directory_path() / "dorvex-shell-XXXXXX").string();
    if (::mkdtemp(templ.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    return templ;
}

const std::vector<std::uint8_t>& accepted_image() {
    // Read from disk once and shared by later calls. An unreadable file gives an empty vector,
    // which image_is_accepted rejects by its size.
    static const std::vector<std::uint8_t> image = [] {
        std::ifstream in(DORVEX_TESTCART_IMAGE, std::ios::binary);
        return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    return image;
}

bool image_is_accepted() {
    return accepted_image().size() == ROM_IMAGE_BYTES && sha256_hex(accepted_image()) == EXPECTED_ROM_DIGEST;
}

ShellRig::ShellRig()
    : base(make_temp_dir()),
      app(base),
      services{app, core, runtime, files},
      dir(base / APPLICATION_IDENTIFIER / EXPECTED_ROM_DIGEST),
      image_digest(EXPECTED_ROM_DIGEST) {
    // Only the path is set here; the game directory is not created, so a test begins without one.
    files.watch(dir);
}

ShellRig::~ShellRig() {
    std::error_code ec;
    // A test may have taken permissions away to provoke errors, and removal would then fail. base
    // comes first because dir is reached through it. The error codes keep the destructor from
    // throwing.
    fs::permissions(base, fs::perms::owner_all, fs::perm_options::add, ec);
    if (fs::exists(dir, ec)) fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(base, ec);
}

command_reply ShellRig::call(const std::string& name, nlohmann::json args) {
    return command_dispatcher(services, name, command_request::from_json(std::move(args)));
}

command_reply ShellRig::call_raw(const std::string& name, std::vector<std::uint8_t> body) {
    return command_dispatcher(services, name, command_request::from_bytes(std::move(body)));
}

void ShellRig::load_game() {
    // A failed assertion returns from this helper only; the calling test continues unless it
    // checks for a fatal failure itself.
    ASSERT_TRUE(image_is_accepted()) << "the build does not accept the test cartridge";
    auto r = call_raw("load_rom", accepted_image());
    ASSERT_EQ(r.kind, reply_kind::json) << r.error;
}

void ShellRig::poison() {
    try {
        (void)core.with([](core_state&) -> status { throw std::runtime_error("holder failed"); });
    } catch (const std::runtime_error&) {
    }
    ASSERT_TRUE(core.poisoned());
}

std::vector<std::uint8_t> ShellRig::container(std::uint32_t frame) const {
    return build_container(FakeRuntime::savestate(image_digest, frame));
}

std::vector<std::uint8_t> ShellRig::read(const std::string& file) const {
    // A missing file gives an empty vector, just like an empty one; exists() tells them apart.
    std::ifstream in(dir / file, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void ShellRig::write(const std::string& file, const std::vector<std::uint8_t>& bytes) const {
    fs::create_directories(dir);
    std::ofstream out(dir / file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool ShellRig::exists(const std::string& file) const {
    std::error_code ec;
    return fs::exists(dir / file, ec);
}

std::vector<std::string> ShellRig::listing() const {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) out.push_back(e.path().filename().string());
    // Directory iteration has no fixed order, so sorting lets tests compare against a literal
    // list. A missing directory gives an empty list.
    std::sort(out.begin(), out.end());
    return out;
}

void ShellRig::set_mtime(const std::string& file, std::int64_t seconds, long nanos) const {
    // The first entry is the access time, which UTIME_OMIT leaves untouched; only the modification
    // time is set.
    timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(seconds), nanos}};
    ::utimensat(AT_FDCWD, (dir / file).c_str(), times, 0);
}

timespec ShellRig::mtime(const std::string& file) const {
    struct stat st {};
    ::stat((dir / file).c_str(), &st);
    return st.st_mtim;
}

} // namespace dorvex::testing
