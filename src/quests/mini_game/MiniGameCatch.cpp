#include "quests/mini_game/MiniGameCatch.h"

#include <algorithm>
#include <cmath>

#include "cats/CatData.h"
#include "core/analytics/AnalyticsManager.h"
#include "foundation/player/PlayData.h"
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

using Pattern = std::vector<MiniGameDropObjectType>;
constexpr auto P = MiniGameDropObjectType::Pass;
constexpr auto D = MiniGameDropObjectType::Drop;

const std::array<Pattern, 5> Patterns{{
    {D, D, P, D},
    {D, P, D, P, D},
    {D, D, D, P},
    {P, D, P, D, D},
    {D, P, P, D, D, D},
}};

// The flight paths in the field's own measure: x across its width, y up its height, all ending at the cat.
using Curve = std::array<Vec2, 4>;
constexpr Vec2 Mouth{0.5f, 0.27f};
const std::array<Curve, 5> Curves{{
    {Vec2{-0.1f, 0.95f}, Vec2{0.2f, 1.2f}, Vec2{0.45f, 0.7f}, Mouth},
    {Vec2{1.1f, 0.95f}, Vec2{0.8f, 1.2f}, Vec2{0.55f, 0.7f}, Mouth},
    {Vec2{-0.1f, 0.6f}, Vec2{0.2f, 0.9f}, Vec2{0.3f, 0.5f}, Mouth},
    {Vec2{1.1f, 0.6f}, Vec2{0.8f, 0.9f}, Vec2{0.7f, 0.5f}, Mouth},
    {Vec2{0.5f, 1.08f}, Vec2{0.1f, 0.9f}, Vec2{0.9f, 0.6f}, Mouth},
}};

const std::array<const char*, 4> GoodSprites{"minigame.fish", "minigame.churu", "minigame.milk",
                                             "minigame.shrimp"};
const std::array<const char*, 3> BadSprites{"minigame.cucumber", "minigame.lemon", "minigame.boot"};

constexpr Vec2 CatCentre{0.5f, 0.2f};
constexpr Vec2 PawRest{0.66f, 0.3f};
constexpr Vec2 PawStrike{0.5f, 0.37f};
// Of the field's width.
constexpr float HitRadius = 0.17f;
constexpr int PoolSize = 12;
constexpr float TossGravity = -5000;  // Pixels a second, each second.
constexpr float SwingSeconds = 0.18f;
constexpr float FxSeconds = 0.3f;

Vec2 Bezier(const Curve& c, float t) {
  const Vec2 a = Lerp(c[0], c[1], t), b = Lerp(c[1], c[2], t), d = Lerp(c[2], c[3], t);
  const Vec2 ab = Lerp(a, b, t), bd = Lerp(b, d, t);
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

CatchPace CatchPace::Faster(const CatchSettings& s) const {
  return {std::min(gameSpeed * s.deltaGameSpeed, s.maxGameSpeed),
          std::max(dropInterval * s.deltaDropInterval, s.minDropInterval)};
}

void MiniGameCatch::OnCreate() {
  MiniGame::OnCreate();
  playStartTimeStamp = Time::SinceStart();
  SoundManager::EnableMainGameSound(false);
  for (SceneObject* screen : {helpScreen.get(), gameScreen.get(), pauseScreen.get(), gameOverScreen.get()})
    screen->SetActive(false);
  dropTemplate->SetActive(false);
  for (int i = 0; i < PoolSize; ++i) {
    Drop drop;
    drop.widget = dropTemplate->Clone(drops.get())->GetComponent<Widget>();
    pool.push_back(drop);
  }
  SetCat();
  InitCatLife();
  hitGuide->SetActive(false);
  countDownText->SetActive(false);

  PointerHandler::On(*field).onDown.Add(this, [this](const PointerEvent&) {
    if (currGameState != MiniGameState::Game || isPaused || hitTimer < settings.hitCooldown) return;
    hitTimer = 0;
    pawSwing = SwingSeconds;
    colliderEnableReady = true;
  });
  pauseButton->onClick.Add(this, &MiniGameCatch::OnPauseButtonClick);
  helpButton->onClick.Add(this, &MiniGameCatch::OnOpenHelpButtonClick);
  closeHelpButton->onClick.Add(this, &MiniGameCatch::OnCloseHelpButtonClick);
  resumeButton->onClick.Add(this, &MiniGameCatch::OnResumeButtonClick);
}

void MiniGameCatch::OnDestroy() {
  SoundManager::EnableMainGameSound(true);
  MiniGame::OnDestroy();
}

void MiniGameCatch::SetCat() {
  const auto& cats = PlayData::MyData().ResidentCatDatas();
  if (cats.empty()) return;
  const int pick = Random::Range(0, static_cast<int>(cats.size()));
  int i = 0;
  for (const auto& cat : cats)
    if (i++ == pick) catIcon->SetSprite(cat->GetIcon());
}

void MiniGameCatch::InitCatLife() {
  lifeTemplate->SetActive(false);
  for (int i = 0; i < settings.startLife; ++i) {
    const Ref<SceneObject> icon = lifeTemplate->Clone(lifeTemplate->parent());
    icon->SetActive(true);
    lives.push_back(icon);
  }
}

void MiniGameCatch::UpdateCatLife() {
  for (int i = 0; i < std::ssize(lives); ++i)
    lives[i]->GetComponent<Image>()->SetSprite(ImageData::Get(i < life ? "Ui.heart" : "Ui.heartEmpty"));
}

void MiniGameCatch::SetScoreText() { scoreText->SetText(Format("{0}", score)); }
void MiniGameCatch::SetComboText() { comboText->SetText(Format("{0}", comboCount)); }

// The states.

void MiniGameCatch::TitleScreenEnter() {
  titleScreen->SetActive(true);
  score = 0;
  SetScoreText();
  SetComboText();
  highScoreText->SetText(Format("{0}", PlayData::GetMiniGameHighScore(gameId)));
  OnStartGame();
}

void MiniGameCatch::TitleScreenExit() { titleScreen->SetActive(false); }
void MiniGameCatch::HelpScreenEnter() { helpScreen->SetActive(true); }
void MiniGameCatch::HelpScreenExit() { helpScreen->SetActive(false); }

void MiniGameCatch::OnStartGame() {
  MiniGameManager::SetPendingScore(gameId, 0);
  hitGuide->SetActive(true);
  CountDown(CountDownSeconds, AfterCountDown::StartPlay, true);
}

void MiniGameCatch::GameScreenEnter() {
  gameScreen->SetActive(true);
  if (isPlaying) return;
  score = 0;
  comboCount = 0;
  pace = {settings.defaultSpeed, settings.defaultInterval};
  poolTimer = 0;
  continuedGame = false;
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

void MiniGameCatch::PauseScreenEnter() {
  pauseScreen->SetActive(true);
  pauseButton.SetActive(false);
  isPaused = true;
  // A resume countdown still running would otherwise end the pause behind the popup.
  afterCountDown = AfterCountDown::None;
  countDownText->SetActive(false);
}

void MiniGameCatch::PauseScreenExit() {
  pauseScreen->SetActive(false);
  hitGuide->SetActive(true);
  CountDown(CountDownSeconds, AfterCountDown::Resume, true);
}

void MiniGameCatch::GameOverScreenEnter() {
  gameOverScreen->SetActive(true);
  CountDown(1, AfterCountDown::OfferGameOver, false);
}

void MiniGameCatch::GameOverScreenExit() { gameOverScreen->SetActive(false); }

void MiniGameCatch::OnFocus(bool focused) {
  if (focused || currGameState != MiniGameState::Game) return;
  ChangeMiniGameState(MiniGameState::Pause);
  PopupManager::Instance()->OpenMiniGamePausePopup();
}

void MiniGameCatch::ContinueGame() {
  life += settings.continueLife;
  UpdateCatLife();
  dizzy->SetActive(false);
  continuedGame = true;
  isPlaying = true;
  isPaused = true;
  hitGuide->SetActive(true);
  CountDown(CountDownSeconds, AfterCountDown::Continue, true);
}

void MiniGameCatch::OnExitGame() {
  const int pending = MiniGameManager::PendingScore(gameId);
  AnalyticsManager::LogEvent("minigame_playTime", {{"time", Time::SinceStart() - playStartTimeStamp}}, true);
  AnalyticsManager::LogEvent("minigame_score", {{"score", pending}}, true);
  MiniGameManager::CommitPendingScore(gameId);
  SoundManager::EnableMainGameSound(true);
  PopupManager::Instance()->OpenMiniGameSelectPopup(true);
}

// The clock of every frame, whatever the state.

void MiniGameCatch::UpdateGame() {
  Layout();
  UpdateCountDown();
  MoveDrops();
  if (fxTimer > 0 && (fxTimer -= Time::Delta()) <= 0) hitFx.SetActive(false);
  if (reactTimer > 0 && (reactTimer -= Time::Delta()) <= 0) catParent->transform().SetLocalScale(Vec3{1});
  MiniGame::UpdateGame();
}

void MiniGameCatch::CountDown(int seconds, AfterCountDown then, bool showText) {
  afterCountDown = then;
  countLeft = seconds;
  countTimer = 0;
  countShowsText = showText;
  countDownText->SetActive(showText);
  ShowCountDownNumber();
}

void MiniGameCatch::ShowCountDownNumber() {
  if (!countShowsText) return;
  PlayCountDownSound(countLeft);
  countDownText->SetText(Format("{0}", countLeft));
}

void MiniGameCatch::UpdateCountDown() {
  if (afterCountDown == AfterCountDown::None) return;
  countTimer += Time::Delta();
  if (countTimer < 1) return;
  countTimer -= 1;
  if (--countLeft > 0) return ShowCountDownNumber();
  countDownText->SetActive(false);
  const AfterCountDown then = std::exchange(afterCountDown, AfterCountDown::None);
  switch (then) {
    case AfterCountDown::StartPlay:
      hitGuide->SetActive(false);
      ChangeMiniGameState(MiniGameState::Game);
      break;
    case AfterCountDown::Resume:
      isPaused = false;
      hitGuide->SetActive(false);
      pauseButton.SetActive(true);
      break;
    case AfterCountDown::Continue:
      hitGuide->SetActive(false);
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
  if (currentPattern.empty()) {
    const int index = Random::Range(0, static_cast<int>(Patterns.size()));
    currentPattern = Patterns[index];
    nextDrop = 0;
  }
  if (nextDrop >= std::ssize(currentPattern)) {
    currentPattern.clear();
    nextDrop = -1;
    if (poolTimer > pace.dropInterval) poolTimer = 0;
    return;
  }
  if (poolTimer <= pace.dropInterval) return;
  poolTimer = 0;
  if (currentPattern[nextDrop] == MiniGameDropObjectType::Drop) SpawnAndMove();
  ++nextDrop;
}

void MiniGameCatch::SpawnAndMove() {
  const auto idle = std::ranges::find_if(pool, [](const Drop& d) { return !d.out; });
  if (idle == pool.end()) return;
  Drop& drop = *idle;
  drop.good = Random::Range(0, 2) == 1;
  drop.curve = Random::Range(0, static_cast<int>(Curves.size()));
  drop.t = 0;
  drop.tossed = false;
  drop.out = true;
  drop.spin = Random::Visual().Range(-5.0f, 5.0f);
  drop.position = ToScreen(Curves[drop.curve][0]);
  const char* sprite = drop.good
                           ? GoodSprites[Random::Visual().Range(0, static_cast<int>(GoodSprites.size()))]
                           : BadSprites[Random::Visual().Range(0, static_cast<int>(BadSprites.size()))];
  drop.widget->GetComponent<Image>()->SetSprite(ImageData::Get(sprite));
  drop.widget->SetActive(true);
  drop.widget->SetScreenPosition(drop.position);
}

void MiniGameCatch::MoveDrops() {
  const float dt = Time::Delta();
  const Vec2 strike = ToScreen(PawStrike);
  const float radius = HitRadius * field->GetComponent<Widget>()->ScreenRect().width;
  for (Drop& drop : pool) {
    if (!drop.out) continue;
    Widget& widget = *drop.widget;
    widget.transform().SetLocalEulerAngles({0, 0, widget.transform().localEulerAngles().z + drop.spin});
    if (drop.tossed) {
      drop.velocity.y += TossGravity * dt;
      drop.position += drop.velocity * dt;
      widget.SetScreenPosition(drop.position);
      if (drop.position.y < -400 || drop.t > 3) {
        drop.out = false;
        widget.SetActive(false);
      }
      drop.t += dt;
      continue;
    }
    if (isPaused) continue;
    drop.t += dt * pace.gameSpeed;
    drop.position = ToScreen(CurvePoint(drop.curve, std::clamp(drop.t, 0.0f, 1.0f)));
    widget.SetScreenPosition(drop.position);
    if (hitOn && glm::length(drop.position - strike) < radius) {
      Swat(drop);
    } else if (drop.t > 1) {
      Reach(drop);
    }
  }
}

void MiniGameCatch::Swat(Drop& drop) {
  drop.tossed = true;
  drop.t = 0;
  const float s = Random::Visual().Range(1800.0f, 2700.0f);
  drop.velocity = {Random::Visual().Range(-1.0f, 1.0f) * s, s};
  hitFx.SetActive(true);
  hitFx->SetScreenPosition(drop.position);
  fxTimer = FxSeconds;
  PlayAttackSound();
  if (drop.good) {
    comboCount = 0;
    SetComboText();
  } else {
    ++comboCount;
    SetComboText();
    AddScore(1);
  }
}

void MiniGameCatch::Reach(Drop& drop) {
  drop.out = false;
  drop.widget->SetActive(false);
  if (drop.good) {
    ++comboCount;
    SetComboText();
    AddScore(1);
    SoundManager::PlaySfx(SfxClip::minigame_eat);
    catParent->transform().SetLocalScale(Vec3{1.08f});
    reactTimer = 0.15f;
    return;
  }
  if (IsInvincible()) return;
  dizzy->SetActive(true);
  SoundManager::PlaySfx(SfxClip::minigame_hit);
  catParent->transform().SetLocalScale(Vec3{0.92f});
  reactTimer = 0.25f;
  if (life > 0) --life;
  UpdateCatLife();
  if (life <= 0)
    GameOver();
  else
    invincibleTimer = 0;
}

void MiniGameCatch::ControlCat() {
  if (isPaused) return;
  const float dt = Time::Delta();
  invincibleTimer += dt;
  if (!IsInvincible()) dizzy->SetActive(false);
  hitTimer = std::min(hitTimer + dt, settings.hitCooldown);
  if (hitTimer > settings.hitCooldown - dt) hitOn = false;
  if (colliderEnableReady && hitTimer > settings.hitPreDelay) {
    hitOn = true;
    colliderEnableReady = false;
  }
}

void MiniGameCatch::AddScore(int n) {
  score += n;
  SetScoreText();
  if (score % settings.levelUpScore == 0) pace = pace.Faster(settings);
}

void MiniGameCatch::ReturnAll() {
  for (Drop& drop : pool) {
    drop.out = false;
    drop.widget->SetActive(false);
  }
}

void MiniGameCatch::GameOver() {
  isPlaying = false;
  isPaused = true;
  pace.gameSpeed = settings.defaultSpeed;
  hitOn = false;
  SoundManager::PlaySfx(SfxClip::TimeOut);
  ReturnAll();
  MiniGameManager::RecordGameOver(gameId, score);
  ChangeMiniGameState(MiniGameState::GameOver);
}

// Where things are drawn.

void MiniGameCatch::Layout() {
  catParent->SetScreenPosition(ToScreen(CatCentre));
  if (pawSwing > 0) pawSwing = std::max(0.0f, pawSwing - Time::Delta());
  const float swing = std::sin(pawSwing / SwingSeconds * 3.14159f);
  paw->SetScreenPosition(Lerp(ToScreen(PawRest), ToScreen(PawStrike), swing));
  paw->transform().SetLocalEulerAngles({0, 0, 20 + 50 * swing});
}

Vec2 MiniGameCatch::ToScreen(Vec2 p) const {
  const Rect rect = field->GetComponent<Widget>()->ScreenRect();
  return {rect.x + p.x * rect.width, rect.y + p.y * rect.height};
}

Vec2 MiniGameCatch::CurvePoint(int curve, float t) const { return Bezier(Curves[curve], t); }

}  // namespace pt
