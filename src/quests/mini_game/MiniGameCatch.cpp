/*
 * Runs a tap-timing game as a set of states, many of whose changes pass through one shared
 * countdown that ends in a stored action. During play MakeDrops launches pooled objects to a
 * pattern and MoveDrops carries them along curves until Swat or Reach settles score, combo and
 * life. A tap only arms a swing; ControlCat opens and closes the window in which the glove hits.
 * isPlaying tells a play in progress from a new one, while isPaused freezes launches, flights and
 * the cat's timers.
 */
#include "quests/mini_game/MiniGameCatch.h"

#include <algorithm>
#include <cmath>

#include "core/analytics/AnalyticsManager.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/CatData.h"
#include "foundation/save/SaveData.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Time.h"
#include "platform/ui/PointerHandler.h"
#include "quests/mini_game/MiniGameManager.h"
#include "ui/localization/ImageData.h"
#include "ui/popups/PopupManager.h"
#include "ui/sound/SoundManager.h"

namespace pt {
namespace {

constexpr auto P = MiniGameDropObjectType::Pass;
constexpr auto D = MiniGameDropObjectType::Drop;

// Each row is played to its end before another is picked at random. A P step uses up a tick
// without a launch, so at the starting interval of 2 seconds the first row launches at about 2, 4
// and 8 seconds.
const std::array<PatternTable, 5> patterns{{
    {{D, D, P, D}},
    {{D, P, D, P, D}},
    {{D, D, D, P}},
    {{P, D, P, D, D}},
    {{D, P, P, D, D, D}},
}};

// The flight paths on the stage, from outside the picture to the cat's mouth (the last point, filled in at
// the launch): from the sides, from high on either side and from straight above.
using Curve = std::array<Vec3, 4>;
const std::array<Curve, 6> curves{{
    {Vec3{-5.2f, 3.8f, -0.7f}, Vec3{-3.2f, 5.4f, -0.8f}, Vec3{-1.1f, 3.5f, -0.9f}, Vec3{}},
    {Vec3{5.2f, 3.8f, -0.7f}, Vec3{3.2f, 5.4f, -0.8f}, Vec3{1.1f, 3.5f, -0.9f}, Vec3{}},
    {Vec3{-5.2f, 1.6f, -0.7f}, Vec3{-3.4f, 3.8f, -0.8f}, Vec3{-1.5f, 2.7f, -0.9f}, Vec3{}},
    {Vec3{5.2f, 1.6f, -0.7f}, Vec3{3.4f, 3.8f, -0.8f}, Vec3{1.5f, 2.7f, -0.9f}, Vec3{}},
    {Vec3{-1.6f, 9.2f, -0.7f}, Vec3{-2.6f, 6.2f, -0.8f}, Vec3{0.8f, 3.6f, -0.9f}, Vec3{}},
    {Vec3{1.6f, 9.2f, -0.7f}, Vec3{2.6f, 6.2f, -0.8f}, Vec3{-0.8f, 3.6f, -0.9f}, Vec3{}},
}};

constexpr int PoolSize = 10;
constexpr float TossGravity = -32;
constexpr float FxSeconds = 0.3f;
constexpr float HitStopSeconds = 0.07f;
// How fast a flying thing turns, in degrees a second, and how much faster once swatted.
constexpr float MostSpin = 300;
constexpr float TossedSpin = 3;
constexpr float GrowSeconds = 0.12f;
constexpr float LostHeartAlpha = 0.4f;
constexpr float ShakeSeconds = 0.3f;

Vec3 Bezier(const Curve& c, float t) {
  const Vec3 a = Lerp(c[0], c[1], t), b = Lerp(c[1], c[2], t), d = Lerp(c[2], c[3], t);
  const Vec3 ab = Lerp(a, b, t), bd = Lerp(b, d, t);
  return Lerp(ab, bd, t);
}

void PlayCountDownSound(int n) {
  if (n == 1) SoundManager::PlaySfx(SfxClip::fx_aniaml_count1);
  if (n == 2) SoundManager::PlaySfx(SfxClip::fx_aniaml_count2);
  if (n == 3) SoundManager::PlaySfx(SfxClip::fx_aniaml_count3);
}

void PlayAttackSound() {
  SoundManager::PlaySfx(Random::Range(0, 2) == 0 ? SfxClip::minigame_cat_attack01
                                                 : SfxClip::minigame_cat_attack02);
}

}  // namespace

REGISTER_COMPONENT(MiniGameCatch);

Ref<MiniGame> PopupManager::OpenMiniGameCatch() {
  const Ref<MiniGameCatch> game = Create<MiniGameCatch>("minigame/MiniGameCatchUI");
  game->Show();
  return game;
}

// From here t means seconds since the swat, no longer progress along the curve, hence the reset.
// The sideways speed is at most the upward one, so the toss leaves within 45 degrees of straight
// up.
void MiniGameCatch::MiniGameDropObject::TossUpward() {
  tossed = true;
  t = 0;
  const float s = Random::Visual().Range(MinTossSpeed, MaxTossSpeed);
  velocity = {Random::Visual().Range(-1.0f, 1.0f) * s, s, 0};
}

// From the starting 0.3 and 2 the first step gives 0.36 and 1.6. The interval meets its floor of
// 0.5 at the seventh step, the speed its cap of 3 at the thirteenth.
CatchPace CatchPace::Faster(const CatchSettings& s) const {
  return {std::min(gameSpeed * s.deltaGameSpeed, s.maxGameSpeed),
          std::max(dropInterval * s.deltaDropInterval, s.minDropInterval)};
}

void MiniGameCatch::OnCreate() {
  MiniGame::OnCreate();
  playStartTimeStamp = Time::SinceStart();
  SoundManager::EnableMainGameSound(false);
  CatchStage::UseFlatLens(true);
  for (SceneObject* screen : {helpScreen.get(), gameScreen.get(), pauseScreen.get(), gameOverScreen.get()})
    screen->SetActive(false);
  SetCatAndCostume();
  for (int i = 0; i < PoolSize; ++i) {
    // Half of each, as a launch is good or bad with even odds.
    MiniGameDropObject drop;
    drop.good = i % 2 == 0;
    drop.flyer = stage.MakeFlyer(drop.good);
    pool.push_back(std::move(drop));
  }
  InitCatLife();
  hitGuideUI->SetActive(false);
  ShowCountDownText(false);
  hitFx.SetActive(false);
  touchMark.SetActive(false);

  PointerHandler& finger = PointerHandler::On(*field);
  finger.onDown.Add(this, [this](const PointerEvent& event) {
    FollowFinger(event.position, true);
    Swing();
  });
  finger.onDrag.Add(this, [this](const PointerEvent& event) { FollowFinger(event.position, true); });
  finger.onUp.Add(this, [this](const PointerEvent& event) { FollowFinger(event.position, false); });
  pauseButton->onClick.Add(this, &MiniGameCatch::OnPauseButtonClick);
  helpButton->onClick.Add(this, &MiniGameCatch::OnOpenHelpButtonClick);
  closeHelpButton->onClick.Add(this, &MiniGameCatch::OnCloseHelpButtonClick);
  resumeButton->onClick.Add(this, &MiniGameCatch::OnResumeButtonClick);
}

void MiniGameCatch::OnDestroy() {
  SoundManager::EnableMainGameSound(true);
  CatchStage::UseFlatLens(false);
  stage.Tear();
  MiniGame::OnDestroy();
}

// One of the player's own cats, at random; none when no cat lives on the island.
std::shared_ptr<CatData> MiniGameCatch::InitPreviewCatData() {
  const auto& cats = PlayData::MyData().ResidentCatDatas();
  if (cats.empty()) return nullptr;
  const int pick = Random::Range(0, static_cast<int>(cats.size()));
  int i = 0;
  for (const auto& cat : cats)
    if (i++ == pick) return cat;
  return nullptr;
}

// The picked cat as a fresh cat of its kind, wearing every part that it owns.
void MiniGameCatch::SetCatAndCostume() {
  playerCatData = InitPreviewCatData();
  if (!playerCatData) return stage.Build("", {});
  stage.Build(playerCatData->key, playerCatData->costumes);
}

// Taps within the cooldown are dropped, not queued. An accepted tap does not hit yet: it restarts
// hitTimer and arms the glove, which ControlCat makes live once hitPreDelay has passed.
void MiniGameCatch::Swing() {
  if (currGameState != MiniGameState::Game || isPaused || hitTimer < settings.hitCooldown) return;
  hitTimer = 0;
  colliderEnableReady = true;
  ChangeAnim(Random::Range(0, 2) == 0 ? "sit_minigame_no_1" : "sit_minigame_no_2");
}

void MiniGameCatch::ChangeAnim(const std::string& state, float fade) { stage.Play(state, fade); }

// A paw print stays under the finger while it is down, and goes when it lifts.
void MiniGameCatch::FollowFinger(Vec2 at, bool pressed) {
  touchMark.SetActive(pressed);
  touchMark->SetScreenPosition(at);
}

void MiniGameCatch::InitCatLife() {
  lifeTemplate->SetActive(false);
  for (int i = 0; i < settings.startLife; ++i) {
    const Ref<SceneObject> icon = lifeTemplate->Clone(lifeTemplate->parent());
    icon->SetActive(true);
    lives.push_back(icon);
  }
}

// A lost heart stays in its place, empty and faded, so that the count reads at a glance.
void MiniGameCatch::UpdateCatLife() {
  Log::Info("UpdateCatLife");
  for (int i = 0; i < std::ssize(lives); ++i) {
    const Ref<Image> heart = lives[i]->GetComponent<Image>();
    heart->SetSprite(ImageData::Get(i < life ? "Ui.heart" : "Ui.heartEmpty"));
    heart->SetAlpha(i < life ? 1 : LostHeartAlpha);
  }
}

void MiniGameCatch::SetScoreText() { scoreText->SetText(Format("{0}", score)); }
void MiniGameCatch::SetComboText() { comboText->SetText(Format("{0}", comboCount)); }
void MiniGameCatch::SetHighScoreText(int n) { highScoreText->SetText(Format("{0}", n)); }
void MiniGameCatch::UpdateTimeCount(int n) { countDownText->SetText(Format("{0}", n)); }
void MiniGameCatch::ShowPauseButton(bool shown) { pauseButton.SetActive(shown); }
void MiniGameCatch::ShowCountDownText(bool shown) { countDownText->SetActive(shown); }

// The states.

void MiniGameCatch::TitleScreenEnter() {
  titleScreen->SetActive(true);
  score = 0;
  SetScoreText();
  SetComboText();
  SetHighScoreText(PlayData::GetMiniGameHighScore(gameId));
  OnStartGame();
}

void MiniGameCatch::TitleScreenExit() { titleScreen->SetActive(false); }
void MiniGameCatch::HelpScreenEnter() { helpScreen->SetActive(true); }
void MiniGameCatch::HelpScreenExit() { helpScreen->SetActive(false); }

void MiniGameCatch::OnStartGame() {
  MiniGameManager::SetPendingScore(gameId, 0);
  hitGuideUI->SetActive(true);
  CountDown(CountDownSeconds, AfterCountDown::StartPlay, true);
}

void MiniGameCatch::GameScreenEnter() {
  gameScreen->SetActive(true);
  // The state is also entered after a pause or a continue. isPlaying is true then, and everything
  // below has to be skipped, or score, life and pace would be lost.
  if (isPlaying) return;
  score = 0;
  comboCount = 0;
  pace = {settings.defaultSpeed, settings.defaultInterval};
  poolTimer = 0;
  continuedGame = false;
  // Filled to the limit, which means not invincible; a zero here would shield the cat for the
  // first 2 seconds.
  invincibleTimer = settings.maxInvincibleTime;
  life = settings.startLife;
  UpdateCatLife();
  SetScoreText();
  SetComboText();
  isPlaying = true;
  isPaused = false;
  startedPlay = true;
  SoundManager::PlayBGM(BGMClip::BGM_catchcatch, SoundStartMode::Immediately);
}

void MiniGameCatch::GameScreenUpdate() {
  MakeDrops();
  ControlCat();
}

void MiniGameCatch::GameScreenExit() { gameScreen->SetActive(false); }

// isPaused stops launches, curve flights and the cat's timers. Things already swatted keep
// falling, as MoveDrops handles them before it looks at the flag.
void MiniGameCatch::PauseScreenEnter() {
  pauseScreen->SetActive(true);
  ShowPauseButton(false);
  isPaused = true;
  // A resume countdown still running would otherwise end the pause behind the popup.
  afterCountDown = AfterCountDown::None;
  ShowCountDownText(false);
}

// isPaused stays true while the numbers run, so the flights hang still until the Resume case lets
// them go.
void MiniGameCatch::PauseScreenExit() {
  pauseScreen->SetActive(false);
  hitGuideUI->SetActive(true);
  CountDown(CountDownSeconds, AfterCountDown::Resume, true);
}

void MiniGameCatch::GameOverScreenEnter() {
  gameOverScreen->SetActive(true);
  CountDown(1, AfterCountDown::OfferGameOver, false);
}

void MiniGameCatch::GameOverScreenExit() { gameOverScreen->SetActive(false); }

// Focus can also be lost during a resume countdown; PauseScreenEnter then cancels it, and leaving
// the pause starts a new one.
void MiniGameCatch::OnFocus(bool focused) {
  if (focused || currGameState != MiniGameState::Game) return;
  ChangeMiniGameState(MiniGameState::Pause);
  PopupManager::Instance()->OpenMiniGamePausePopup();
}

// isPlaying has to be true before the Continue case enters the game state, or GameScreenEnter
// would start a new play; isPaused holds everything still until then. Life is 0 after a lost play,
// so the cat comes back with 2 hearts. continuedGame keeps the next game over from offering
// another continue.
void MiniGameCatch::ContinueGame() {
  life += settings.continueLife;
  UpdateCatLife();
  stage.ShowDizzy(false);
  ChangeAnim("sit_minigame_idle", 0.2f);
  continuedGame = true;
  isPlaying = true;
  isPaused = true;
  hitGuideUI->SetActive(true);
  CountDown(CountDownSeconds, AfterCountDown::Continue, true);
}

void MiniGameCatch::OnExitGame() {
  const int pending = MiniGameManager::PendingScore(gameId);
  AnalyticsManager::LogEvent("minigame_playTime", {{"time", Time::SinceStart() - playStartTimeStamp}}, true);
  AnalyticsManager::LogEvent("minigame_score", {{"score", pending}}, true);
  MiniGameManager::CommitPendingScore(gameId);
  CatchStage::UseFlatLens(false);
  SoundManager::EnableMainGameSound(true);
  PopupManager::Instance()->OpenMiniGameSelectPopup(true);
}

// The clock of every frame, whatever the state.

void MiniGameCatch::UpdateGame() {
  stage.Follow();
  stage.Tick(Time::Delta());
  UpdateCountDown();
  MoveDrops();
  UpdateEffects();
  MiniGame::UpdateGame();
}

// There is one countdown at a time: a new call overwrites the pending action and starts the count
// afresh.
void MiniGameCatch::CountDown(int seconds, AfterCountDown then, bool showText) {
  afterCountDown = then;
  countLeft = seconds;
  countTimer = 0;
  countShowsText = showText;
  ShowCountDownText(showText);
  ShowCountDownNumber();
}

void MiniGameCatch::ShowCountDownNumber() {
  if (!countShowsText) return;
  PlayCountDownSound(countLeft);
  UpdateTimeCount(countLeft);
}

void MiniGameCatch::UpdateCountDown() {
  if (afterCountDown == AfterCountDown::None) return;
  countTimer += Time::Delta();
  if (countTimer < 1) return;
  // Keeps the part of the frame beyond the second, so the count does not drift. From 3, the number
  // changes after 1 and 2 seconds and the action runs after 3.
  countTimer -= 1;
  if (--countLeft > 0) return ShowCountDownNumber();
  ShowCountDownText(false);
  // Cleared before the action runs: if a state change started a countdown of its own, clearing
  // afterwards would wipe it.
  const AfterCountDown then = std::exchange(afterCountDown, AfterCountDown::None);
  switch (then) {
    case AfterCountDown::StartPlay:
      hitGuideUI->SetActive(false);
      ChangeMiniGameState(MiniGameState::Game);
      break;
    case AfterCountDown::Resume:
      isPaused = false;
      hitGuideUI->SetActive(false);
      ShowPauseButton(true);
      break;
    case AfterCountDown::Continue:
      hitGuideUI->SetActive(false);
      ChangeMiniGameState(MiniGameState::Game);
      isPaused = false;
      break;
    case AfterCountDown::OfferGameOver:
      PopupManager::Instance()->OpenMiniGameGameOverPopup(!continuedGame);
      break;
    case AfterCountDown::None: break;
  }
}

// The play.

void MiniGameCatch::MakeDrops() {
  if (isPlaying && !isPaused) poolTimer += Time::Delta();
  if (currentPatternIndex < 0) {
    currentPatternIndex = Random::Range(0, static_cast<int>(patterns.size()));
    currentPattern = patterns[currentPatternIndex].drops;
    nextDrop = 0;
    Log::Info(Format("currentPattern: {0}", currentPatternIndex));
    std::string steps;
    for (const MiniGameDropObjectType step : currentPattern)
      steps += (steps.empty() ? "" : ", ") + std::string(EnumName(step));
    Log::Info("currentPatternTable: " + steps);
  }
  if (nextDrop >= std::ssize(currentPattern)) {
    currentPattern.clear();
    currentPatternIndex = -1;
    nextDrop = -1;
    // The timer normally runs on across the change of pattern, so the next one's first step comes
    // one interval after this one's last. It is cleared only when a very long frame has already
    // used up the interval.
    if (poolTimer > pace.dropInterval) poolTimer = 0;
    return;
  }
  if (poolTimer <= pace.dropInterval) return;
  poolTimer = 0;
  // A launch skipped for want of an idle flyer still uses up its step, so the rhythm of the
  // pattern holds.
  if (currentPattern[nextDrop] == MiniGameDropObjectType::Drop) SpawnAndMove();
  ++nextDrop;
}

int MiniGameCatch::GetRandomCurve() const { return Random::Range(0, static_cast<int>(curves.size())); }

void MiniGameCatch::SpawnAndMove() {
  const bool good = Random::Range(0, 2) == 1;
  const int curve = GetRandomCurve();
  // Each pool holds its own kind; when one runs dry the launch is skipped, as an empty pool gives nothing.
  const auto idle = std::ranges::find_if(
      pool, [good](const MiniGameDropObject& d) { return !d.out && d.flyer.object && d.good == good; });
  if (idle == pool.end()) return;
  MiniGameDropObject& drop = *idle;
  // forceGoodObject wins if both switches are on. Only the outcome is forced: the pool and the
  // look follow the random draw.
  drop.behavesGood = settings.forceGoodObject || (!settings.forceBadObject && good);
  drop.curve = curve;
  drop.t = 0;
  drop.tossed = false;
  drop.out = true;
  // Despite its name this is where the curve ends; CurvePoint puts it in as the last point. It is
  // read once, so the path stays fixed for the whole flight even if the mouth moves.
  drop.start = stage.Mouth();
  drop.spin = Random::Visual().Range(-MostSpin, MostSpin);
  drop.spinAxis =
      glm::normalize(Vec3{Random::Visual().Range(-0.4f, 0.4f), Random::Visual().Range(-0.4f, 0.4f), 1});
  drop.angle = Random::Visual().Range(0.0f, 360.0f);
  drop.position = CurvePoint(drop, 0);
  stage.ShowLook(drop.flyer, Random::Visual().Range(0, CatchStage::LookCount(good)));
  drop.flyer.object->SetActive(true);
  PlaceDrop(drop);
}

Vec3 MiniGameCatch::CurvePoint(const MiniGameDropObject& drop, float t) const {
  Curve curve = curves[drop.curve];
  curve[3] = drop.start;
  return Bezier(curve, t);
}

// Samples the paths ahead in steps of 1/60 second at the current pace, and gives no value when no
// junk comes within hitRadius. At speed 0.3 each step adds 0.005 to t, so junk first in range at
// step 30 answers 0.5. Junk is judged by behavesGood, not by its look.
std::optional<float> MiniGameCatch::SecondsUntilJunkInReach() const {
  constexpr float Step = 1.0f / 60;
  constexpr int Steps = 60;
  // Where a swing's glove goes: above and before the mouth.
  const Vec3 reach = stage.Mouth() + Vec3{0, 0.6f, -0.3f};
  std::optional<float> soonest;
  for (const MiniGameDropObject& drop : pool) {
    if (!drop.out || drop.tossed || drop.behavesGood) continue;
    for (int k = 0; k <= Steps; ++k) {
      const float t = drop.t + static_cast<float>(k) * Step * pace.gameSpeed;
      if (t > 1) break;
      if (glm::distance(CurvePoint(drop, t), reach) < settings.hitRadius) {
        const float seconds = static_cast<float>(k) * Step;
        if (!soonest || seconds < *soonest) soonest = seconds;
        break;
      }
    }
  }
  return soonest;
}

// Over the last 0.12 of the curve the size falls from full to 0.55, passing 0.775 at t = 0.94. A
// swatted thing skips both scalings, since its t counts seconds.
void MiniGameCatch::PlaceDrop(MiniGameDropObject& drop) {
  // Progress divided by speed gives the seconds since launch: at speed 0.3, t = 0.018 is 0.06
  // seconds, so half size. The 0.01 keeps a zero speed from dividing.
  const float grow = drop.tossed ? 1 : std::min(1.0f, drop.t / std::max(pace.gameSpeed, 0.01f) / GrowSeconds);
  // Swallowed: it shrinks into the mouth over the last stretch.
  const float swallow = drop.tossed ? 1 : 1 - 0.45f * std::clamp((drop.t - 0.88f) / 0.12f, 0.0f, 1.0f);
  drop.flyer.object->SetLocalPose(drop.position, glm::angleAxis(glm::radians(drop.angle), drop.spinAxis),
                                  Vec3(std::max(grow, 0.05f) * swallow));
}

void MiniGameCatch::MoveDrops() {
  const float dt = Time::Delta();
  const Vec3 paw = stage.Paw();
  for (MiniGameDropObject& drop : pool) {
    if (!drop.out) continue;
    if (drop.tossed) {
      drop.velocity.y += TossGravity * dt;
      drop.position += drop.velocity * dt;
      drop.angle += drop.spin * TossedSpin * dt;
      drop.t += dt;
      PlaceDrop(drop);
      if (drop.position.y < -4 || std::abs(drop.position.x) > 9 || drop.t > 2.5f) {
        drop.out = false;
        drop.flyer.object->SetActive(false);
      }
      continue;
    }
    if (isPaused) continue;
    // t is the share of the curve covered, so a flight lasts about 3.3 seconds at speed 0.3 and a
    // third of a second at the cap of 3.
    drop.t += dt * pace.gameSpeed;
    drop.angle += drop.spin * dt;
    drop.position = CurvePoint(drop, std::clamp(drop.t, 0.0f, 1.0f));
    PlaceDrop(drop);
    // The glove meets the thing, not its middle: a swing lands as soon as it touches the flyer's edge.
    if (hitOn && glm::distance(drop.position, paw) < settings.hitRadius + MiniGameDropObject::Radius) {
      // Tried before the arrival below, so a live glove can still catch a thing whose t has just
      // passed 1. It reaches 1.05 + 0.4 = 1.45 units from the paw.
      Swat(drop);
    } else if (drop.t > 1) {
      // This may end the play from inside the loop. ReturnAll clears flags but leaves the vector's
      // size alone, so the loop stays valid and skips the rest as no longer out.
      Reach(drop);
    }
  }
}

// Swatting a treat costs the combo but neither points nor life. There is one burst on the screen
// layer, so a second swat moves and restarts it.
void MiniGameCatch::Swat(MiniGameDropObject& drop) {
  drop.TossUpward();
  stage.PlayHitFx(drop.position);
  HitFeedback(HitStopSeconds);
  hitFx.SetActive(true);
  hitFx->SetScreenPosition(stage.ToScreen(drop.position));
  hitFx->transform().SetLocalScale(Vec3{0.6f});
  fxTimer = FxSeconds;
  PlayAttackSound();
  if (drop.behavesGood) {
    ComboStop();
  } else {
    ComboContinue();
    AddScore(1);
  }
}

void MiniGameCatch::Reach(MiniGameDropObject& drop) {
  drop.out = false;
  drop.flyer.object->SetActive(false);
  if (drop.behavesGood) {
    ComboContinue();
    AddScore(1);
    ChangeAnim("sit_minigame_yes");
    stage.PlayEatFx(drop.position);
    SoundManager::PlaySfx(SfxClip::minigame_eat);
    stage.PlayCatSound();
    return;
  }
  // Junk that arrives under the shield just vanishes: life, score and combo stay as they are.
  if (settings.isTestMode || IsInvincible()) return;
  PlayDizzyFx();
  stage.PlayCatHitFx(drop.position);
  stage.Shake(ShakeSeconds);
  SoundManager::PlaySfx(SfxClip::minigame_hit);
  if (life > 0) {
    --life;
    ChangeAnim("sit_minigame_fail");
  }
  // The shield starts only after a hit that leaves a life. It lasts 2 seconds of unpaused play,
  // and ControlCat ends the dizzy look with it.
  UpdateCatLife();
  if (life <= 0)
    GameOver();
  else
    SetInvincible();
}

void MiniGameCatch::ControlCat() {
  if (isPaused) return;
  const float dt = Time::Delta();
  invincibleTimer += dt;
  if (!IsInvincible()) stage.ShowDizzy(false);
  hitTimer = std::min(hitTimer + dt, settings.hitCooldown);
  // Closing comes before opening. With the starting settings the glove is live from about 0.05 to
  // 0.2 seconds after the tap; if one slow frame jumps past both marks, the opening wins and the
  // glove stays live until the next call.
  if (hitTimer > settings.hitCooldown - dt) hitOn = false;
  if (colliderEnableReady && hitTimer > settings.hitPreDelay) {
    hitOn = true;
    colliderEnableReady = false;
  }
}

void MiniGameCatch::AddScore(int n) {
  score += n;
  SetScoreText();
  scorePop = 1;
  MakeGameFaster();
}

void MiniGameCatch::MakeGameFaster() {
  // Meant to run just after a point is added, since 0 is a multiple too. Points have to come
  // singly, as they do now: a step from 4 to 6 would miss the 5. levelUpScore must not be 0.
  if (score % settings.levelUpScore == 0) pace = pace.Faster(settings);
}

void MiniGameCatch::ComboContinue() {
  ++comboCount;
  SetComboText();
}

void MiniGameCatch::ComboStop() {
  comboCount = 0;
  SetComboText();
}

void MiniGameCatch::PlayDizzyFx() { stage.ShowDizzy(true); }

// The cat holds still for a moment, so that a swat is felt.
void MiniGameCatch::HitFeedback(float stopDuration) { stage.HitStop(stopDuration); }

void MiniGameCatch::ReturnAll() {
  for (MiniGameDropObject& drop : pool) {
    drop.out = false;
    drop.flyer.object->SetActive(false);
  }
}

void MiniGameCatch::GameOver() {
  isPlaying = false;
  isPaused = true;
  // Only the flight speed falls back. A continued play that had reached 0.432 and 1.28 at 10
  // points goes on with 0.3 and 1.28, so launches stay as frequent while flights are slow again.
  pace.gameSpeed = settings.defaultSpeed;
  hitOn = false;
  SoundManager::PlaySfx(SfxClip::TimeOut);
  ReturnAll();
  ChangeAnim("sit_minigame_pose_failure", 0.15f);
  MiniGameManager::RecordGameOver(gameId, score);
  ChangeMiniGameState(MiniGameState::GameOver);
}

// The marks of the screen layer that follow the play: the burst of a swat and the score's little jump.
void MiniGameCatch::UpdateEffects() {
  const float dt = Time::Delta();
  if (fxTimer > 0) {
    fxTimer -= dt;
    // Runs from 0 to 1 as the timer empties, growing the burst from 0.6 to 1.3. The 1.6 below
    // keeps it opaque for about the first 0.11 seconds.
    const float grown = 1 - fxTimer / FxSeconds;
    hitFx->transform().SetLocalScale(Vec3{0.6f + 0.7f * grown});
    hitFx->SetAlpha(std::clamp(fxTimer / FxSeconds * 1.6f, 0.0f, 1.0f));
    if (fxTimer <= 0) hitFx.SetActive(false);
  }
  if (scorePop > 0) {
    scorePop = std::max(0.0f, scorePop - dt * 6);
    scoreText->transform().SetLocalScale(Vec3{1 + 0.25f * scorePop});
  }
}

}  // namespace pt
