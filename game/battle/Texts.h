/*
 * Holds the battle's string constants, so that code which writes a text and code which compares it
 * share one definition. Texts that belong to the menus are brought in by using declarations, not
 * copied. A few constants are aliases of others, so changing the source text changes the alias
 * too. All defined here are constexpr views of literals, which makes them ready before any dynamic
 * initializer runs.
 */
#pragma once

#include <string_view>

#include "game/menus/Texts.h"

// Every text of the battle core that is compared, stored, shown or logged, one per role.
// The texts shared with the menus (navigator, popup and codex tags, the sound switch, the
// stored score) live in game/menus/Texts.h.
namespace game::battle {

// Shared with the menus, defined there.
using menus::CodexTag;
using menus::LastScoreKey;
using menus::MaxLevelEndTrigger;
using menus::NavigatorTag;
using menus::OffValue;
using menus::OnValue;
using menus::PopupTag;
using menus::SoundSettingKey;

// Client setting that starts the damage multiplier above 1, for scripted test runs only.
inline constexpr std::string_view TestDamageScaleSetting = "testDamageScale";

// Tags.
inline constexpr std::string_view PlayerTag = "Player";
// Begins with the text of PlayerTag, so only a comparison of the whole string tells the two apart.
inline constexpr std::string_view AnchorTag = "PlayerAnchor";
inline constexpr std::string_view EnemyTag = "Enemy";
// Begins with the text of EnemyTag, so a prefix test for enemies would match bullets as well.
inline constexpr std::string_view EnemyBulletTag = "EnemyBullet";
inline constexpr std::string_view BoundaryTag = "Boundary";
inline constexpr std::string_view IgnoreTag = "Ignore";
inline constexpr std::string_view ShieldTag = "Shield";
inline constexpr std::string_view PlaneShotTag = "PlaneShot";
// The capitals matter: HudunPickupTag is all lower case, and string comparison is case-sensitive.
inline constexpr std::string_view HuDunShotTag = "HuDunShot";
inline constexpr std::string_view FuwuqiShotTag = "FuwuqiShot";
inline constexpr std::string_view LiaojiShotTag = "LiaojiShot";
inline constexpr std::string_view FlatShotTag = "FlatShot";
// Also the value of MaxLevelAnimTrigger, so a new text here renames that animator trigger as well.
inline constexpr std::string_view MaxPickupTag = "MaxLevel";
inline constexpr std::string_view LevelUpTag = "LevelUp";
// Also the value of ShieldTypeCode, so the pickup tag and the loadout part name change together.
inline constexpr std::string_view HudunPickupTag = "hudun";
inline constexpr std::string_view HuifuPickupTag = "huifu";
// Also the value of TuchuEffectKey, so a change here has to reach the key in buffPool's list.
inline constexpr std::string_view TuchuPickupTag = "tuchu";
// One tag per side, so the tag alone tells which wall it is.
inline constexpr std::string_view RightWallTag = "RightWall";
inline constexpr std::string_view LeftWallTag = "LeftWall";
inline constexpr std::string_view TopWallTag = "TopWall";
inline constexpr std::string_view BottomWallTag = "BottomWall";
inline constexpr std::string_view LoadoutHolderTag = "LoadoutHolder";

// Animator triggers.
inline constexpr std::string_view MaxLevelAnimTrigger = MaxPickupTag;
inline constexpr std::string_view BossAppearTrigger = "BossAppear";
inline constexpr std::string_view BubbleShowTrigger = "BubbleShow";
inline constexpr std::string_view BubbleEndTrigger = "BubbleEnd";
inline constexpr std::string_view SpecialAttackTrigger = "SpecialAttack";
// The text says Panel where the constant says Popup; the animator's trigger must match the text.
inline constexpr std::string_view PopupShowTrigger = "PanelShow";
inline constexpr std::string_view TotemShowTrigger = "TotemShow";

// Keys of buffPool.
inline constexpr std::string_view SmallGemKey = "GemSmall";
inline constexpr std::string_view MediumGemKey = "GemMedium";
inline constexpr std::string_view LargeGemKey = "GemLarge";
// Pool keys are not the pickups' tags: here the key is "PickupMax" while the tag is "MaxLevel".
inline constexpr std::string_view MaxPickupKey = "PickupMax";
inline constexpr std::string_view LevelUpPickupKey = "PickupLevelUp";
inline constexpr std::string_view HudunPickupKey = "PickupHudun";
inline constexpr std::string_view HuifuPickupKey = "PickupHuifu";
inline constexpr std::string_view TuchuPickupKey = "PickupTuchu";
// A pool list that holds a key twice fails to load, so a gain effect needs a text other than its
// pickup's key.
inline constexpr std::string_view MaxGainEffectKey = "GainMax";
inline constexpr std::string_view LevelGainEffectKey = "GainLevel";
inline constexpr std::string_view HudunGainEffectKey = "GainHudun";
inline constexpr std::string_view HuifuGainEffectKey = "GainHuifu";
// Takes the pickup's tag, "tuchu", and not a Gain text like the effects above; it still differs
// from the pickup's key, "PickupTuchu".
inline constexpr std::string_view TuchuEffectKey = TuchuPickupTag;
inline constexpr std::string_view ShieldBubbleKey = "ShieldBubble";
inline constexpr std::string_view BossExplosionKey = "ExplosionBoss";
inline constexpr std::string_view FinalExplosionKey = "ExplosionFinal";
inline constexpr std::string_view DissolveEffectKey = "Dissolve";

// Object names.
inline constexpr std::string_view ClearExemptName = "ClearExempt";
inline constexpr std::string_view TotemBadgeName = "TotemBadge";
inline constexpr std::string_view TotemPanelName = "TotemPanel";

// Names of the four spawned loadout parts.
inline constexpr std::string_view PlaneTypeCode = "PlanePart";
// Resolves to "hudun", not to a text ending in Part like the other three.
inline constexpr std::string_view ShieldTypeCode = HudunPickupTag;
inline constexpr std::string_view WeaponTypeCode = "WeaponPart";
inline constexpr std::string_view WingmanTypeCode = "WingmanPart";

// Material property that scrolls a background.
inline constexpr std::string_view ScrollTextureName = "_MainTex";

// Shown texts.
inline constexpr std::string_view GameOverText = "GAME OVER";

// Log lines.
inline constexpr std::string_view UnknownKeyLogStart = "pool has no key '";
// Closes the quote that UnknownKeyLogStart opens; the key goes between them, as in pool has no key
// 'GemSmall'.
inline constexpr std::string_view UnknownKeyLogEnd = "'";
// The trailing space, as in the two texts below that end in a colon, separates the value appended
// after it.
inline constexpr std::string_view FlatHitLogPrefix = "flat hit by ";
// Spells out the class name buffPool, so a rename of that pool has to reach this text by hand.
inline constexpr std::string_view NoPickupLog = "no pickup spawned: buffPool holds no heal pickup";
inline constexpr std::string_view PoolNotStartedLog = "pool asked for a copy before it started: ";
inline constexpr std::string_view LoadoutNotSentLog = "loadout request not sent: ";
inline constexpr std::string_view UnknownPartLog =
    "loadout: a part the codex does not know, or one missing; nothing spawned";

}  // namespace game::battle
