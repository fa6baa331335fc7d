/*
 * Gathers the physics settings' file name and keys together with the messages for bad data, as
 * plain constants that other physics code shares.
 */
#pragma once

namespace engine::PhysicsTexts {

inline constexpr const char* kSettingsFile = "physics.json";
inline constexpr const char* kIgnoreKey = "ignoreLayerCollisions";
inline constexpr const char* kCommentKey = "comment";

inline constexpr const char* kUnknownKey = "unknown key";
inline constexpr const char* kNotObject = "expected an object";
inline constexpr const char* kNotPairList = "expected a list of layer pairs";
inline constexpr const char* kNotPair = "expected a pair of layers [a, b]";
inline constexpr const char* kBadLayer = "expected a layer from 0 to 31";
// The names here and in kBadConstraint repeat the tables that Rigidbody2D.cpp reads by, so a name
// added there has to be added here too.
inline constexpr const char* kBadBodyType = "expected Dynamic, Kinematic or Static";
inline constexpr const char* kBadConstraint =
    "expected None, FreezePositionX, FreezePositionY, FreezePosition, FreezeRotation or FreezeAll";

// Followed by the object's name.
inline constexpr const char* kLayerOutOfRange = "Physics: layer outside 0..31 takes no part in contacts: ";

}  // namespace engine::PhysicsTexts
