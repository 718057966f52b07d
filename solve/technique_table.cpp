// SPDX-License-Identifier: MIT
// The catalogue: every technique in the order a player tries them, with the level and base
// score HoDoKu's rating gives it. The step finder tries them in this order, and the rating
// adds up these scores.
#include <algorithm>
#include <array>

#include "solve/finders.h"
#include "solve/techniques.h"

namespace solve {

namespace {

using enum Level;

constexpr bool kUniqueness = true;
constexpr bool kAny = false;
constexpr bool kStepsOnly = true;

constexpr Technique kTechniques[] = {
    {"full-house", Easy, 4, findFullHouse, kAny, "Full house", "フルハウス"},
    {"naked-single", Easy, 4, findNakedSingle, kAny, "Naked single", "ネイキッドシングル"},
    {"hidden-single", Easy, 14, findHiddenSingle, kAny, "Hidden single", "ヒドゥンシングル"},
    {"locked-pair", Medium, 40, findLockedPair, kAny, "Locked pair", "ロックドペア"},
    {"locked-triple", Medium, 60, findLockedTriple, kAny, "Locked triple", "ロックドトリプル"},
    {"locked-candidates-1", Medium, 50, findPointing, kAny, "Locked candidates (pointing)",
     "ロックドキャンディデート (ポインティング)"},
    {"locked-candidates-2", Medium, 50, findClaiming, kAny, "Locked candidates (claiming)",
     "ロックドキャンディデート (クレーミング)"},
    {"naked-pair", Medium, 60, findNakedPair, kAny, "Naked pair", "ネイキッドペア"},
    {"naked-triple", Medium, 80, findNakedTriple, kAny, "Naked triple", "ネイキッドトリプル"},
    {"hidden-pair", Medium, 70, findHiddenPair, kAny, "Hidden pair", "ヒドゥンペア"},
    {"hidden-triple", Medium, 100, findHiddenTriple, kAny, "Hidden triple", "ヒドゥントリプル"},
    {"naked-quadruple", Hard, 120, findNakedQuadruple, kAny, "Naked quadruple",
     "ネイキッドクアドラプル"},
    {"hidden-quadruple", Hard, 150, findHiddenQuadruple, kAny, "Hidden quadruple",
     "ヒドゥンクアドラプル"},
    {"x-wing", Hard, 140, findXWing, kAny, "X-wing", "X-ウィング"},
    {"swordfish", Hard, 150, findSwordfish, kAny, "Swordfish", "ソードフィッシュ"},
    {"jellyfish", Hard, 160, findJellyfish, kAny, "Jellyfish", "ジェリーフィッシュ"},
    {"remote-pair", Hard, 110, findRemotePair, kAny, "Remote pair", "リモートペア"},
    {"bug-plus-1", Hard, 100, findBugPlusOne, kUniqueness, "BUG+1", "BUG+1"},
    {"skyscraper", Hard, 130, findSkyscraper, kAny, "Skyscraper", "スカイスクレイパー"},
    {"two-string-kite", Hard, 150, findTwoStringKite, kAny, "Two-string kite", "2ストリングカイト"},
    {"turbot-fish", Hard, 120, findTurbotFish, kAny, "Turbot fish", "ターボットフィッシュ"},
    {"empty-rectangle", Hard, 120, findEmptyRectangle, kAny, "Empty rectangle",
     "エンプティレクタングル"},
    {"w-wing", Hard, 150, findWWing, kAny, "W-wing", "W-ウィング"},
    {"xy-wing", Hard, 160, findXYWing, kAny, "XY-wing", "XY-ウィング"},
    {"xyz-wing", Hard, 180, findXYZWing, kAny, "XYZ-wing", "XYZ-ウィング"},
    {"unique-rectangle-1", Hard, 100, findUniqueRectangle1, kUniqueness, "Unique rectangle type 1",
     "ユニークレクタングル タイプ1"},
    {"unique-rectangle-2", Hard, 100, findUniqueRectangle2, kUniqueness, "Unique rectangle type 2",
     "ユニークレクタングル タイプ2"},
    {"unique-rectangle-3", Hard, 100, findUniqueRectangle3, kUniqueness, "Unique rectangle type 3",
     "ユニークレクタングル タイプ3"},
    {"unique-rectangle-4", Hard, 100, findUniqueRectangle4, kUniqueness, "Unique rectangle type 4",
     "ユニークレクタングル タイプ4"},
    {"unique-rectangle-5", Hard, 100, findUniqueRectangle5, kUniqueness, "Unique rectangle type 5",
     "ユニークレクタングル タイプ5"},
    {"unique-rectangle-6", Hard, 100, findUniqueRectangle6, kUniqueness, "Unique rectangle type 6",
     "ユニークレクタングル タイプ6"},
    {"hidden-rectangle", Hard, 100, findHiddenRectangle, kUniqueness, "Hidden rectangle",
     "ヒドゥンレクタングル"},
    {"avoidable-rectangle-1", Hard, 100, findAvoidableRectangle1, kUniqueness,
     "Avoidable rectangle type 1", "アボイダブルレクタングル タイプ1"},
    {"avoidable-rectangle-2", Hard, 100, findAvoidableRectangle2, kUniqueness,
     "Avoidable rectangle type 2", "アボイダブルレクタングル タイプ2"},
    {"finned-x-wing", Hard, 130, findFinnedXWing, kAny, "Finned X-wing", "フィン付きX-ウィング"},
    {"sashimi-x-wing", Hard, 150, findSashimiXWing, kAny, "Sashimi X-wing", "サシミX-ウィング"},
    {"finned-swordfish", Unfair, 200, findFinnedSwordfish, kAny, "Finned swordfish",
     "フィン付きソードフィッシュ"},
    {"sashimi-swordfish", Unfair, 240, findSashimiSwordfish, kAny, "Sashimi swordfish",
     "サシミソードフィッシュ"},
    {"finned-jellyfish", Unfair, 250, findFinnedJellyfish, kAny, "Finned jellyfish",
     "フィン付きジェリーフィッシュ"},
    {"sashimi-jellyfish", Unfair, 260, findSashimiJellyfish, kAny, "Sashimi jellyfish",
     "サシミジェリーフィッシュ"},
    {"simple-colors-trap", Hard, 150, findSimpleColorsTrap, kAny, "Simple colors (trap)",
     "シンプルカラー (トラップ)"},
    {"simple-colors-wrap", Hard, 150, findSimpleColorsWrap, kAny, "Simple colors (wrap)",
     "シンプルカラー (ラップ)"},
    {"multi-colors-1", Hard, 200, findMultiColors1, kAny, "Multi-colors type 1",
     "マルチカラー タイプ1"},
    {"multi-colors-2", Hard, 200, findMultiColors2, kAny, "Multi-colors type 2",
     "マルチカラー タイプ2"},
    {"sue-de-coq", Unfair, 250, findSueDeCoq, kAny, "Sue de Coq", "スー・デ・コック"},
    {"x-chain", Unfair, 260, findXChain, kAny, "X-chain", "X-チェーン"},
    {"xy-chain", Unfair, 260, findXYChain, kAny, "XY-chain", "XY-チェーン"},
    {"continuous-nice-loop", Unfair, 280, findContinuousNiceLoop, kAny, "Continuous nice loop",
     "連続ナイスループ"},
    {"discontinuous-nice-loop", Unfair, 280, findDiscontinuousNiceLoop, kAny,
     "Discontinuous nice loop", "不連続ナイスループ"},
    {"aic", Unfair, 280, findAic, kAny, "AIC", "AIC"},
    {"grouped-continuous-nice-loop", Unfair, 300, findGroupedContinuousNiceLoop, kAny,
     "Grouped continuous nice loop", "グループ連続ナイスループ"},
    {"grouped-discontinuous-nice-loop", Unfair, 300, findGroupedDiscontinuousNiceLoop, kAny,
     "Grouped discontinuous nice loop", "グループ不連続ナイスループ"},
    {"grouped-aic", Unfair, 300, findGroupedAic, kAny, "Grouped AIC", "グループAIC"},
    {"als-xz", Unfair, 300, findAlsXz, kAny, "ALS-XZ", "ALS-XZ"},
    {"als-xy-wing", Unfair, 320, findAlsXyWing, kAny, "ALS-XY-wing", "ALS-XY-ウィング"},
    {"als-xy-chain", Unfair, 340, findAlsXyChain, kAny, "ALS-XY-chain", "ALS-XY-チェーン"},
    {"death-blossom", Unfair, 360, findDeathBlossom, kAny, "Death blossom", "デスブロッサム",
     kStepsOnly},
    {"forcing-chain-contradiction", Extreme, 500, findForcingChainContradiction, kAny,
     "Forcing chain contradiction", "フォーシングチェーン (矛盾)"},
    {"forcing-chain-verity", Extreme, 500, findForcingChainVerity, kAny, "Forcing chain verity",
     "フォーシングチェーン (共通)"},
    {"forcing-net-contradiction", Extreme, 700, findForcingNetContradiction, kAny,
     "Forcing net contradiction", "フォーシングネット (矛盾)"},
    {"forcing-net-verity", Extreme, 700, findForcingNetVerity, kAny, "Forcing net verity",
     "フォーシングネット (共通)"},
    {"look-ahead", Extreme, 10000, findLookAhead, kAny, "Look-ahead", "先読み"},
};

}  // namespace

std::string_view levelName(Level level) {
    static constexpr std::string_view names[] = {"easy", "medium", "hard", "unfair", "extreme"};
    return names[static_cast<int>(level)];
}

std::span<const Technique> techniques() {
    return kTechniques;
}

int techniqueIndex(std::string_view id) {
    for (size_t i = 0; i < std::size(kTechniques); ++i) {
        if (kTechniques[i].id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace solve
