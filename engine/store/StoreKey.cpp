/*
 * Settles the 32-byte key of a store. A configured key wins and no file is touched; otherwise
 * LoadStoreKey reads the key file, or fills a key with random bytes and publishes it through
 * CreateKeyFile. ParseHexKey and HexText are the two halves of the file format, 64 hex digits and
 * a newline. Write failures become a StoreError whose problem comes from errno, so errno has to
 * survive until WriteError reads it.
 */
#include "engine/store/StoreKey.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/crypto/AesGcm.h"
#include "engine/settings/SettingKeys.h"
#include "engine/store/StoreError.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Only trailing line ends are forgiven: after them exactly 64 hex digits of either case must
// remain, and a space or prefix gives nullopt.
std::optional<StoreKeyBytes> ParseHexKey(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    StoreKeyBytes key{};
    if (text.size() != key.size() * 2) return std::nullopt;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < key.size(); ++i) {
        // The high digit comes first: "a7" gives 10 * 16 + 7 = 167.
        const int hi = nibble(text[2 * i]), lo = nibble(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        key[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return key;
}

std::string HexText(const StoreKeyBytes& key) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const auto b : key) {
        text += kDigits[b >> 4];
        text += kDigits[b & 15];
    }
    return text + "\n";
}

// Closes a descriptor on every path out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

StoreError WriteError(const fs::path& file, std::string_view what) {
    return StoreError(ProblemOfErrno(errno), "store: cannot write the key file " + file.string() + ": " +
                                                 std::string(what) + ": " + std::strerror(errno));
}

// nullopt means the file could not be opened. An empty file gives an empty string, which the
// caller then treats as a file without a key.
std::optional<std::string> ReadSmallFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes the key under a temporary name and links it into place, so a reader never sees
// half a key and two first starts agree on one key.
bool CreateKeyFile(const fs::path& file, const StoreKeyBytes& key) {
    const fs::path temp = file.string() + ".tmp-" + std::to_string(::getpid());
    {
        const Descriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        if (fd.get() < 0) throw WriteError(file, "create");
        // The mode given to open is narrowed by the umask and ignored for a file that already
        // exists, so it is set here before any key byte is written.
        if (::fchmod(fd.get(), 0600) != 0) throw WriteError(file, "chmod");
        const std::string text = HexText(key);
        // A short write counts as a failure, and the data is synced before the final name exists.
        if (::write(fd.get(), text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
            ::fsync(fd.get()) != 0) {
            // unlink may change errno, which WriteError reports.
            const int saved = errno;
            ::unlink(temp.c_str());
            errno = saved;
            throw WriteError(file, "write");
        }
    }
    // link fails with EEXIST when the name is taken, where a rename would replace a key that
    // another process may already be using.
    const int linked = ::link(temp.c_str(), file.c_str());
    const int saved = errno;
    ::unlink(temp.c_str());
    if (linked != 0 && saved != EEXIST) {
        errno = saved;
        throw WriteError(file, "link");
    }
    // False means another file already holds the name, so the caller must drop its key and read
    // that one.
    return linked == 0;
}

}  // namespace

fs::path StoreKeyFile(const fs::path& storeFile) { return fs::path(storeFile.string() + ".key"); }

StoreKeyBytes LoadStoreKey(const Settings& settings, const fs::path& storeFile, const LogSink& log) {
    if (const auto configured = settings.Text(setting_keys::kStoreKey)) {
        const auto key = ParseHexKey(*configured);
        if (!key) throw std::runtime_error("store: setting storeKey must be 64 hex digits");
        return *key;
    }
    const fs::path file = StoreKeyFile(storeFile);
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);

    // The second round reads a file that someone else linked after this round's read. A file that
    // exists but cannot be opened meets EEXIST twice and ends in the throw below.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (const auto text = ReadSmallFile(file)) {
            if (const auto key = ParseHexKey(*text)) return *key;
            const fs::path aside = file.string() + ".bad";
            // The move frees the name; otherwise link would fail on the bad file.
            fs::rename(file, aside, ec);
            if (ec) throw std::runtime_error("store: key file " + file.string() + " is unreadable and cannot be moved");
            if (log) log("store: key file " + file.string() + " held no key; moved to " + aside.string());
        }
        StoreKeyBytes key{};
        if (!crypto::FillRandom(key)) throw std::runtime_error("store: no random bytes for a new key");
        if (CreateKeyFile(file, key)) return key;
        // Someone else made the file first: use theirs.
    }
    throw std::runtime_error("store: cannot settle on a key in " + file.string());
}

}  // namespace engine
