#pragma once

// The catch game. One of the player's cats sits on a sandbank far out at sea with a paw glove; treats and
// junk fly at it along curves. Treats are let through for the cat to eat, junk is swatted away with a tap.
// Every right call scores a point, every five points the flights get faster and come more often, and junk
// that gets through costs a life.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "quests/mini_game/CatchStage.h"
#include "quests/mini_game/MiniGame.h"

namespace pt {

NAMED_ENUM(MiniGameDropObjectType, Pass = 0, Drop = 1);

// One drop pattern: a launch or a pause at each tick of the drop clock.
struct PatternTable {
  std::vector<MiniGameDropObjectType> drops;
};

// The rules of a play, with their starting values.
struct CatchSettings {
  float defaultInterval = 2;
  float minDropInterval = 0.5f;
  float deltaDropInterval = 0.8f;
  float defaultSpeed = 0.3f;
  float maxGameSpeed = 3;
  float deltaGameSpeed = 1.2f;
  float hitCooldown = 0.2f;
  float hitPreDelay = 0.05f;
  // Stage units: a swing reaches what passes this close to the glove.
  float hitRadius = 1.05f;
  float maxInvincibleTime = 2;
  int continueLife = 2;
  int levelUpScore = 5;
  int startLife = 3;
  // For trying the game out: junk that gets through costs nothing, or everything behaves as a treat, or as
  // junk.
  bool isTestMode = false;
  bool forceGoodObject = false;
  bool forceBadObject = false;
};

// The speed-up at a multiple of the level-up score.
struct CatchPace {
  float gameSpeed;
  float dropInterval;

  CatchPace Faster(const CatchSettings& settings) const;
};

class MiniGameCatch : public MiniGame {
 public:
  static constexpr int CountDownSeconds = 3;

  int Life() const { return life; }
  bool IsInvincible() const { return invincibleTimer < settings.maxInvincibleTime; }
  CatchPace Pace() const { return pace; }
  // How soon the nearest junk in flight comes within reach of a swing, in seconds, looking at most a second
  // ahead: what a watchful player sees coming.
  std::optional<float> SecondsUntilJunkInReach() const;
  void ContinueGame() override;
  // Losing focus in a play pauses it.
  void OnFocus(bool focused) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

  void TitleScreenEnter() override;
  void TitleScreenExit() override;
  void HelpScreenEnter() override;
  void HelpScreenExit() override;
  void GameScreenEnter() override;
  void GameScreenUpdate() override;
  void GameScreenExit() override;
  void PauseScreenEnter() override;
  void PauseScreenExit() override;
  void GameOverScreenEnter() override;
  void GameOverScreenExit() override;
  void OnStartGame() override;
  void OnExitGame() override;
  void UpdateGame() override;

 private:
  enum class AfterCountDown { None, StartPlay, Resume, Continue, OfferGameOver };

  // One thing in flight, kept in the pool of its kind between launches.
  struct MiniGameDropObject {
    static constexpr float MinTossSpeed = 10;
    static constexpr float MaxTossSpeed = 15;
    // Stage units, round a flyer's middle.
    static constexpr float Radius = 0.4f;

    CatchStage::Flyer flyer;
    bool out = false;
    // Its pool: a treat's looks or junk's.
    bool good = false;
    // What it does when it arrives or is swatted; the test switches may make it differ from its looks.
    bool behavesGood = false;
    bool tossed = false;
    int curve = 0;
    float t = 0;
    Vec3 start;
    Vec3 position;
    Vec3 velocity;
    Vec3 spinAxis{0, 0, 1};
    float spin = 0;
    float angle = 0;

    // Off the glove: up and to one side, at random.
    void TossUpward();
  };

  void SetCatAndCostume();
  std::shared_ptr<CatData> InitPreviewCatData();
  void InitCatLife();
  void UpdateCatLife();
  void SetScoreText();
  void SetHighScoreText(int n);
  void SetComboText();
  void ShowPauseButton(bool shown);
  void ShowCountDownText(bool shown);
  void UpdateTimeCount(int n);
  void CountDown(int seconds, AfterCountDown then, bool showText);
  void UpdateCountDown();
  void ShowCountDownNumber();

  void MakeDrops();
  int GetRandomCurve() const;
  void SpawnAndMove();
  void MoveDrops();
  void ControlCat();
  void Swat(MiniGameDropObject& drop);
  void Reach(MiniGameDropObject& drop);
  void ReturnAll();
  void AddScore(int n);
  void MakeGameFaster();
  void ComboContinue();
  void ComboStop();
  void SetInvincible() { invincibleTimer = 0; }
  void ChangeAnim(const std::string& state, float fade = 0.05f);
  void PlayDizzyFx();
  void HitFeedback(float stopDuration);
  void GameOver();
  void UpdateEffects();
  void Swing();
  void FollowFinger(Vec2 at, bool pressed);
  Vec3 CurvePoint(const MiniGameDropObject& drop, float t) const;
  void PlaceDrop(MiniGameDropObject& drop);

  Bound<SceneObject> field{this, "field"};
  Bound<Widget> hitFx{this, "hitFx"};
  Bound<Widget> touchMark{this, "touchMark"};
  Bound<SceneObject> lifeTemplate{this, "life"};
  Bound<Text> scoreText{this, "scoreText"};
  Bound<Text> comboText{this, "comboText"};
  Bound<Text> highScoreText{this, "highScoreText"};
  Bound<Text> countDownText{this, "countDownText"};
  Bound<Button> pauseButton{this, "pauseButton"};
  Bound<Button> helpButton{this, "helpButton"};
  Bound<Button> closeHelpButton{this, "closeHelpButton"};
  Bound<Button> resumeButton{this, "resumeButton"};
  Bound<SceneObject> titleScreen{this, "titleScreen"};
  Bound<SceneObject> helpScreen{this, "helpScreen"};
  Bound<SceneObject> gameScreen{this, "gameScreen"};
  Bound<SceneObject> pauseScreen{this, "pauseScreen"};
  Bound<SceneObject> gameOverScreen{this, "gameOverScreen"};
  // The hint of where to tap, shown during the countdowns.
  Bound<SceneObject> hitGuideUI{this, "hitGuide"};

  CatchSettings settings;
  CatchStage stage;
  CatchPace pace{settings.defaultSpeed, settings.defaultInterval};
  std::vector<MiniGameDropObject> pool;
  std::vector<Ref<SceneObject>> lives;
  std::shared_ptr<CatData> playerCatData;
  std::vector<MiniGameDropObjectType> currentPattern;
  int currentPatternIndex = -1;
  int nextDrop = -1;
  float poolTimer = 0;
  float hitTimer = 0;
  bool colliderEnableReady = false;
  bool hitOn = false;
  float fxTimer = 0;
  float scorePop = 0;
  int life = 3;
  bool continuedGame = false;
  float invincibleTimer = 2;
  double playStartTimeStamp = 0;
  bool startedPlay = false;

  AfterCountDown afterCountDown = AfterCountDown::None;
  int countLeft = 0;
  float countTimer = 0;
  bool countShowsText = false;
};

}  // namespace pt
