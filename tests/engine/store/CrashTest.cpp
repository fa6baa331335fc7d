#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/store/Prefs.h"
#include "tests/TempDir.h"

namespace engine {
namespace {

std::string ValueFor(int i) { return std::to_string(i) + std::string(static_cast<std::size_t>(i % 7) * 300, 'x'); }

// The child writes a burst of values and reports each one after its write returns; the
// parent kills it with SIGKILL at a varying point. Every reported write must be readable.
TEST(PrefsCrash, SigkillDuringABurstLosesNoCommittedValue) {
    tests::TempDir dir{"store"};
    const auto file = dir / "burst.db";
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        int acks[2];
        ASSERT_EQ(pipe(acks), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(acks[0]);
            auto p = Prefs::Open(file, [](std::string_view) {});
            for (int i = 0;; ++i) {
                const std::string key = "r" + std::to_string(round) + "-" + std::to_string(i);
                p->SetString(key, ValueFor(i));
                p->SetInt("last", round * 100000 + i);
                if (write(acks[1], &i, sizeof i) != sizeof i) _exit(2);
            }
        }
        close(acks[1]);
        const int killAfter = 3 + round * 7;
        int acked = -1, received = 0;
        while (received <= killAfter && read(acks[0], &acked, sizeof acked) == sizeof acked) ++received;
        kill(child, SIGKILL);
        // Acks already in the pipe were sent after their writes returned.
        int more = 0;
        while (read(acks[0], &more, sizeof more) == sizeof more) acked = more;
        close(acks[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_GE(acked, killAfter);

        auto p = Prefs::Open(file, [](std::string_view line) { ADD_FAILURE() << line; });
        for (int i = 0; i <= acked; ++i) {
            ASSERT_EQ(p->GetString("r" + std::to_string(round) + "-" + std::to_string(i), "-"), ValueFor(i)) << i;
        }
        // The write in flight at the kill is either all there or not there.
        const auto next = p->Find("r" + std::to_string(round) + "-" + std::to_string(acked + 1));
        if (next) {
            EXPECT_EQ(*next, ValueFor(acked + 1));
        }
        EXPECT_GE(p->GetInt("last", -1), round * 100000 + acked);
    }
}

}  // namespace
}  // namespace engine
