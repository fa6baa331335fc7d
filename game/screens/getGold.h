#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/backend/BackendReply.h"
#include "game/backend/BackendRequest.h"
#include "game/backend/SettlementAmount.h"

namespace game::menus {

// The settlement reward: turns the stored battle score into currency, shows both and reports
// them. The reward shows as credited only once the backend has confirmed the report; then the
// stored score is gone, so entering the screen again pays nothing twice. A report that fails
// keeps its score among the unsent ones (UnsentScoresKey), and the next settlement sends them
// after its own.
class getGold : public engine::Behaviour {
public:
    engine::ObjectRef<engine::Text> Points;
    engine::ObjectRef<engine::Text> DL_1, DL_2, DL_3, DL_4;
    std::int64_t pointsTotal = 0;
    std::int64_t num = 0;

    void Start() override;
    void ChangeHuobi();

    // Whether the backend confirmed this battle's report; the gold of earlier battles it
    // confirmed in this visit.
    bool credited() const { return credited_; }
    std::int64_t earlierCredited() const { return earlier_; }

    static void Reflect(engine::Reflection<getGold>& r) {
        r.field("Points", &getGold::Points)
            .field("DL_1", &getGold::DL_1)
            .field("DL_2", &getGold::DL_2)
            .field("DL_3", &getGold::DL_3)
            .field("DL_4", &getGold::DL_4)
            .method("ChangeHuobi", &getGold::ChangeHuobi);
    }

    // Reads a report's reply and stores the next key; true when the backend took the report.
    // Public so that a fuzz target can hand it any.
    bool Booked(const backend::BackendReply& reply) const;

private:
    engine::Routine ReportRoutine(std::int64_t score);
    // One report; nothing when it cannot be built (no usable session key).
    std::optional<backend::BackendRequest> Report(std::int64_t points, std::int64_t amount) const;
    void ShowResult(bool booked);

    bool credited_ = false;
    std::int64_t earlier_ = 0;
};

using backend::SettlementAmount;

// The stored scores of reports the backend never confirmed, oldest first; a text that is not a
// list of whole numbers reads as the numbers it holds.
std::vector<std::int64_t> ReadUnsentScores();
void WriteUnsentScores(const std::vector<std::int64_t>& scores);

}  // namespace game::menus
