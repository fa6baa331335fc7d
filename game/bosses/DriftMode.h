#pragma once

namespace game {

// The zigzag a boss frame drifts in: which way it goes on each axis. The boss's `DriftState`
// holds the number; any other number stands still.
enum class ZigzagDrift : int { Still = 0, LeftDown = 1, RightDown = 2, LeftUp = 3, RightUp = 4 };

constexpr ZigzagDrift ZigzagDriftFrom(int number) {
    return number >= 1 && number <= 4 ? static_cast<ZigzagDrift>(number) : ZigzagDrift::Still;
}

// damowang's drift toward its centre point: the direction it steps in, by where it stands.
// Centre is the exact centre, which steps as LeftUp does; Stopped ends the drift.
enum class CentreDrift : int {
    Stopped = 0,
    LeftDown = 1,
    Left = 2,
    LeftUp = 3,
    Down = 4,
    Centre = 5,
    Up = 6,
    RightDown = 7,
    Right = 8,
    RightUp = 9,
};

// Any number outside 0 to 9 does not move, as Stopped.
constexpr CentreDrift CentreDriftFrom(int number) {
    return number >= 0 && number <= 9 ? static_cast<CentreDrift>(number) : CentreDrift::Stopped;
}

constexpr int NumberOf(ZigzagDrift mode) { return static_cast<int>(mode); }
constexpr int NumberOf(CentreDrift mode) { return static_cast<int>(mode); }

}  // namespace game
