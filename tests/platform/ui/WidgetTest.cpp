#include <gmock/gmock.h>

#include <filesystem>

#include "platform/camera/Camera.h"
#include "platform/camera/PostEffects.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Later.h"
#include "platform/ui/LayoutBuilder.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Translator.h"
#include "platform/ui/WorldLabel.h"
#include "platform/ui/items/BoxItem.h"

namespace pt {
namespace {

class Shelf : public Component {
 public:
  int capacity = 0;
  int bought = 0;
  Bound<Button> buy{this, "buy"};
  Bound<Text> note{this, "note"};
  Bound<ScrollView> list{this, "scrollRect"};

  RECORD_FIELDS(capacity)

 protected:
  void OnCreate() override {
    buy->onClick.Add(this, [this] { ++bought; });
  }
};
REGISTER_COMPONENT(Shelf);

// Wires a part inside a Later once it is made.
class SaleTags : public Component {
 public:
  Bound<Later> sale{this, "sale"};
  LaterPart<Text> saleText{sale, "saleText"};
  int wired = 0;

 protected:
  void OnCreate() override {
    saleText.SetActive(false);
    sale->WhenMade([this] {
      ++wired;
      saleText->SetText(saleText->text() + "!");
    });
  }
};
REGISTER_COMPONENT(SaleTags);

class Widgets : public testing::Test {
 protected:
  static Ref<Shelf> Open() {
    const auto file = std::filesystem::absolute("tests/fixtures/layouts/Shelf.qml");
    return SceneObject::Create("Shelf", nullptr, [&](SceneObject& root) { LayoutBuilder::Load(file, root); })
        ->GetComponent<Shelf>();
  }

  Widget& Named(const char* name) { return *shelf->Bind<Widget>(name); }

  void Drag(Vec2 from, Vec2 to) {
    InputFeed::Press(0, from);
    for (int step = 1; step <= 10; ++step) {
      InputFeed::Move(0, Lerp(from, to, static_cast<float>(step) / 10));
      runtime.Step();
    }
    InputFeed::Release(0, to);
    runtime.RunFor(0.05);
  }

  void Tap(const Widget& widget) {
    InputFeed::Press(0, widget.ScreenPosition());
    InputFeed::Release(0, widget.ScreenPosition());
    runtime.RunFor(0.05);
  }

  std::vector<Ref<Widget>> AddRows(int count) {
    std::vector<Ref<Widget>> rows;
    while (std::ssize(rows) < count) {
      rows.push_back(Named("row").object().Clone(&Named("content").object())->GetComponent<Widget>());
      rows.back()->SetActive(true);
    }
    return rows;
  }

  Runtime runtime;
  Ref<Shelf> shelf = Open();
};

TEST_F(Widgets, ALayoutBecomesObjectsWithTheWindowFirst) {
  EXPECT_EQ(shelf->capacity, 7);
  EXPECT_EQ(shelf->object().child(0)->name(), "window");
  EXPECT_FALSE(Named("row").object().activeSelf());
  EXPECT_THROW(Named("buy").object().Clone(&shelf->object()), std::logic_error);
}

TEST_F(Widgets, EachSwitchStopsAClick) {
  Widget& window = Named("window");
  const std::function<void(bool)> switches[] = {
      [&](bool on) { shelf->buy->SetEnabled(on); }, [&](bool on) { shelf->buy->SetInteractable(on); },
      [&](bool on) { shelf->buy.SetActive(on); }, [&](bool on) { window.SetInteractable(on); },
      [&](bool on) { window.SetBlocksInput(on); }};
  for (const auto& set : switches) {
    shelf->bought = 0;
    for (const bool on : {false, true}) {
      set(on);
      Tap(Named("buy"));
      EXPECT_EQ(shelf->bought, on ? 1 : 0);
    }
  }
}

TEST_F(Widgets, SlidingOffAButtonIsNoClick) {
  Drag(Named("buy").ScreenPosition(), Named("buy").ScreenPosition() + Vec2(0, 200));
  EXPECT_EQ(shelf->bought, 0);
}

TEST_F(Widgets, TheTopScreenTakesTheTouchUntilItIsDestroyed) {
  const Ref<Shelf> top = Open();
  top->buy->onClick.Add(top.get(), [top] { top->object().Destroy(); });
  Tap(Named("buy"));
  EXPECT_FALSE(top);
  EXPECT_EQ(shelf->bought, 0);
  Tap(Named("buy"));
  EXPECT_EQ(shelf->bought, 1);

  shelf->object().DestroyImmediately();
  EXPECT_FALSE(Input::IsOverUI({270, 480}));
}

TEST_F(Widgets, AnItemFollowsItsObject) {
  const Rect rest = Named("buy").ScreenRect();
  Named("buy").SetAnchoredPosition({40, 100});
  Named("buy").transform().SetLocalScale(2);
  EXPECT_NEAR(Named("buy").ScreenPosition().y, rest.center().y + 100 * Widget::PixelsPerUnit(), 0.1);
  EXPECT_NEAR(Named("buy").ScreenRect().width, 2 * rest.width, 0.1);
  Named("buy").SetScreenPosition({100, 200});
  EXPECT_LT(glm::distance(Named("buy").ScreenPosition(), Vec2(100, 200)), 0.1);

  const auto rows = AddRows(3);
  rows[2]->object().SetAsFirstSibling();
  EXPECT_GT(rows[2]->ScreenPosition().y, rows[0]->ScreenPosition().y);

  const Ref<SceneObject> holder = SceneObject::Create("holder");
  shelf->object().SetParent(holder);
  holder->SetActive(false);
  EXPECT_FALSE(Named("note").IsVisible());
}

// A part that the layout makes only once it is shown, or asked for, stands empty and hidden until then, and
// then takes its place between its siblings; the layout's bindings hear whether it is in sight.
TEST_F(Widgets, ALaterPartIsMadeInItsPlaceOnceShownOrAskedFor) {
  for (const bool askedFirst : {false, true}) {
    SCOPED_TRACE(askedFirst ? "asked for while hidden" : "shown");
    const auto file = std::filesystem::absolute("tests/fixtures/layouts/Tags.qml");
    const Ref<SceneObject> tags =
        SceneObject::Create("tags", nullptr, [&](SceneObject& root) { LayoutBuilder::Load(file, root); });
    const auto left = [&](const SceneObject& object) {
      return object.RequireComponent<Widget>()->ScreenPosition().x;
    };
    const auto last = [&] { return tags->FindNearest("last")->RequireComponent<Text>()->text(); };
    const Ref<Later> sale = tags->FindNearest("sale")->RequireComponent<Later>();
    const Ref<SaleTags> wiring = tags->RequireComponent<SaleTags>();
    EXPECT_FALSE(sale->object().activeSelf());
    // Hiding a part inside makes nothing.
    EXPECT_FALSE(sale->IsMade());
    EXPECT_EQ(sale->object().childCount(), 0);
    EXPECT_EQ(wiring->wired, 0);

    if (askedFirst) {
      EXPECT_EQ(&sale->Made(), &sale->Made());
      EXPECT_FALSE(sale->Made().RequireComponent<Widget>()->IsVisible());
      EXPECT_EQ(last(), "Last");
    }
    sale->object().SetActive(true);
    runtime.RunFor(0.05);
    ASSERT_TRUE(sale->IsMade());
    const Widget& made = *sale->Made().RequireComponent<Widget>();
    EXPECT_EQ(made.object().name(), "sale");
    EXPECT_EQ(made.object().parent(), &sale->object());
    EXPECT_TRUE(made.IsVisible());
    // Wired once, as it was made.
    EXPECT_EQ(wiring->wired, 1);
    EXPECT_EQ(wiring->saleText->text(), "Sale!");
    EXPECT_EQ(&wiring->saleText->object(), made.object().FindNearest("saleText").get());
    EXPECT_EQ(last(), "On sale");
    EXPECT_LT(left(*tags->FindNearest("first")), left(made.object()));
    EXPECT_LT(left(made.object()), left(*tags->FindNearest("last")));

    sale->object().SetActive(false);
    runtime.RunFor(0.05);
    EXPECT_FALSE(made.IsVisible());
    EXPECT_EQ(last(), "Last");
    EXPECT_EQ(sale->object().childCount(), 1);
    int late = 0;
    sale->WhenMade([&late] { ++late; });
    EXPECT_EQ(late, 1);
    EXPECT_EQ(wiring->wired, 1);
  }
}

// One that stands shown waits for what holds it, and is made the first time that is shown.
TEST_F(Widgets, AShownLaterPartIsMadeOnceWhatHoldsItIsShown) {
  const auto file = std::filesystem::absolute("tests/fixtures/layouts/Tags.qml");
  const Ref<SceneObject> tags =
      SceneObject::Create("tags", nullptr, [&](SceneObject& root) { LayoutBuilder::Load(file, root); });
  const Ref<SceneObject> box = tags->FindNearest("box");
  const Ref<Later> inBox = tags->FindNearest("inBox")->RequireComponent<Later>();
  runtime.RunFor(0.05);
  EXPECT_TRUE(inBox->object().activeSelf());
  EXPECT_FALSE(inBox->IsMade());

  box->SetActive(true);
  runtime.RunFor(0.05);
  ASSERT_TRUE(inBox->IsMade());
  SceneObject& made = inBox->Made();
  EXPECT_TRUE(made.RequireComponent<Widget>()->IsVisible());
  EXPECT_EQ(made.RequireComponent<Text>()->text(), "Inside");

  box->SetActive(false);
  runtime.RunFor(0.05);
  EXPECT_FALSE(made.RequireComponent<Widget>()->IsVisible());
  box->SetActive(true);
  EXPECT_EQ(&inBox->Made(), &made);
  EXPECT_EQ(inBox->object().childCount(), 1);
}

// A row of candies that holds none draws no slab, where an ordinary box still draws its padding; once the row
// holds something, it draws as the other does.
TEST_F(Widgets, ABoxThatHidesEmptyDrawsNothingUntilSomethingIsInIt) {
  const auto file = std::filesystem::absolute("tests/fixtures/layouts/Tags.qml");
  const Ref<SceneObject> tags =
      SceneObject::Create("tags", nullptr, [&](SceneObject& root) { LayoutBuilder::Load(file, root); });
  const auto box = [&](const char* name) {
    return qobject_cast<BoxItem*>(&tags->FindNearest(name)->RequireComponent<Widget>()->item());
  };
  runtime.RunFor(0.05);
  ASSERT_TRUE(box("candies") && box("poses"));
  EXPECT_FALSE(box("candies")->DrawsSlab());
  EXPECT_TRUE(box("poses")->DrawsSlab());

  tags->FindNearest("candy")->SetActive(true);
  runtime.RunFor(0.05);
  EXPECT_TRUE(box("candies")->DrawsSlab());
  tags->FindNearest("candy")->SetActive(false);
  runtime.RunFor(0.05);
  EXPECT_FALSE(box("candies")->DrawsSlab());
}

TEST_F(Widgets, TextWrapsOrShrinksAndFollowsTheLanguage) {
  const std::string words =
      "A rather long sentence about a cat who would like, if it is no trouble, some fish.";
  const float shortWindow = Named("window").size().y;
  shelf->note->SetText(words + words);
  EXPECT_GT(Named("window").size().y, shortWindow + 100);
  EXPECT_EQ(shelf->note->CountLines("one\ntwo"), 2);

  const float buttonHeight = Named("buy").size().y;
  shelf->Bind<Text>("buy/ButtonText")->SetText(words);
  EXPECT_EQ(Named("buy").size(), Vec2(420, buttonHeight));

  Translator::Install([](const std::string& key) { return "<" + key + ">"; });
  EXPECT_EQ(shelf->Bind<Text>("titleText")->text(), "<shelf.title>");
  shelf->Bind<Text>("titleText")->SetText("Set by the game");
  Translator::LanguageChanged();
  EXPECT_EQ(shelf->Bind<Text>("titleText")->text(), "Set by the game");
}

TEST_F(Widgets, LabelsOfOneSizeGroupShrinkTogether) {
  const auto shown = [&](const char* name) { return shelf->Bind<Text>(name)->shownFontSize(); };
  const std::string longName = "Summer beach by the lighthouse";
  for (const char* name : {"cardA", "cardB", "loner"}) shelf->Bind<Text>(name)->SetText("Sun");
  shelf->Bind<Text>("cardA")->SetText(longName);
  shelf->Bind<Text>("loner")->SetText("Sun");
  runtime.RunFor(0.05);
  EXPECT_LT(shown("cardA"), 40);
  EXPECT_EQ(shown("cardB"), shown("cardA"));
  EXPECT_EQ(shown("loner"), 40);

  // Once the long name goes, the group grows back.
  shelf->Bind<Text>("cardA")->SetText("Moon");
  runtime.RunFor(0.05);
  EXPECT_EQ(shown("cardA"), 40);
  EXPECT_EQ(shown("cardB"), 40);

  // With a floor, a name too long for it shrinks alone; the others stop at the floor.
  shelf->Bind<Text>("flooredA")->SetText(longName);
  shelf->Bind<Text>("flooredB")->SetText("Sun");
  runtime.RunFor(0.05);
  EXPECT_LT(shown("flooredA"), 32);
  EXPECT_EQ(shown("flooredB"), 32);
}

// Two lines of 40 hold six letters each. A name that keeps its words whole breaks round a katakana word, or
// shrinks to keep it on one line; a word too long for that breaks as any label's would.
TEST_F(Widgets, ANameKeepsItsKatakanaWordsWhole) {
  struct Case {
    const char* text;
    bool shrinks;
  };
  for (const Case& c : {Case{"ガラスキャンディ", true}, Case{"おばけキャンディ", false},
                        Case{"ラッキーボックスチケット", false}, Case{"Glass Candy", false}}) {
    for (const char* name : {"plainName", "wholeName"}) shelf->Bind<Text>(name)->SetText(c.text);
    runtime.RunFor(0.05);
    const float whole = shelf->Bind<Text>("wholeName")->shownFontSize();
    EXPECT_EQ(shelf->Bind<Text>("plainName")->shownFontSize(), 40) << c.text;
    if (c.shrinks) {
      EXPECT_LT(whole, 40) << c.text;
      EXPECT_GT(whole, 28) << c.text;
    } else {
      EXPECT_EQ(whole, 40) << c.text;
    }
  }
  // The kana after a katakana word go with it, as a line may not start with a particle.
  shelf->Bind<Text>("wholeName")->SetText("カブトムシのじゃらし");
  runtime.RunFor(0.05);
  EXPECT_EQ(shelf->Bind<Text>("wholeName")->Lines(), (std::vector<std::string>{"カブトムシの", "じゃらし"}));
}

// Six letters of 40 fit on a line. A balanced label breaks a sentence of seven into lines as even as their
// number allows, where a plain one fills the first line and leaves a letter or two and the closing mark alone
// on the next; a katakana word stays whole, and the first line ends after a comma when it can. A text that
// fits on one line is as it was.
TEST_F(Widgets, ABalancedLabelLeavesNoShortLastLine) {
  const auto lines = [this](const char* name) {
    const Ref<Text> label = shelf->Bind<Text>(name);
    return std::pair{label->InkRect().width, label->InkRect().height};
  };
  for (const char* text : {"ありがとうね！", "ねこにハート！"}) {
    for (const char* name : {"plainLine", "balancedLine"}) shelf->Bind<Text>(name)->SetText(text);
    runtime.RunFor(0.05);
    const auto [plainWidth, plainHeight] = lines("plainLine");
    const auto [balancedWidth, balancedHeight] = lines("balancedLine");
    EXPECT_EQ(balancedHeight, plainHeight) << text;
    EXPECT_LT(balancedWidth, plainWidth * 0.9f) << text;
  }
  // Two lines split after a pause rather than evenly through a word: "ねえ、/ ありがとう" is five letters
  // wide, where an even split would be four and a plain one six.
  for (const char* name : {"plainLine", "balancedLine"}) shelf->Bind<Text>(name)->SetText("ねえ、ありがとう");
  runtime.RunFor(0.05);
  EXPECT_EQ(lines("balancedLine").second, lines("plainLine").second);
  EXPECT_GT(lines("balancedLine").first, lines("plainLine").first * 0.75f);
  EXPECT_LT(lines("balancedLine").first, lines("plainLine").first * 0.9f);
  // So does the first of three, with the lines after it even: "ねえ、/ いつもありが / とうねこさん" is six
  // letters wide, where the same letters without the pause split evenly, five a line.
  const auto balanced = [&](const char* text) {
    shelf->Bind<Text>("balancedLine")->SetText(text);
    runtime.RunFor(0.05);
    return lines("balancedLine");
  };
  const auto paused = balanced("ねえ、いつもありがとうねこさん");
  const auto even = balanced("ねえよいつもありがとうねこさん");
  EXPECT_EQ(paused.second, even.second);
  EXPECT_GT(paused.first, even.first * 1.1f);
  shelf->Bind<Text>("balancedLine")->SetText("Thanks!");
  runtime.RunFor(0.05);
  shelf->Bind<Text>("plainLine")->SetText("Thanks!");
  runtime.RunFor(0.05);
  EXPECT_EQ(lines("balancedLine"), lines("plainLine"));
}

// A word wider than the line, as Russian names often are, is never cut in two: the letters get smaller
// instead, and a text whose words fit keeps its size.
TEST_F(Widgets, ALabelThatGrowsTakesSmallerLettersRatherThanCutAWord) {
  for (const char* name : {"plainLine", "balancedLine"}) {
    const Ref<Text> label = shelf->Bind<Text>(name);
    label->SetText("Пригласить: Трёхцветный бобтейл");
    runtime.RunFor(0.05);
    EXPECT_LT(label->shownFontSize(), 40) << name;
    const std::vector<std::string> lines = label->Lines();
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("Трёхцветный"))) << name;
    label->SetText("Ну конечно");
    runtime.RunFor(0.05);
    EXPECT_EQ(label->shownFontSize(), 40) << name;
  }
}

// A name that has to shrink to fit its two lines is still balanced between its words, never through one, as
// "Трёхцветн / ый бобтейл" was in the cat list.
TEST_F(Widgets, ABalancedLabelThatShrinksKeepsItsWordsWhole) {
  const Ref<Text> label = shelf->Bind<Text>("cellName");
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"Трёхцветный бобтейл", {"Трёхцветный", "бобтейл"}},
      {"Карамельный завиток", {"Карамельный", "завиток"}},
      // A single long word takes smaller letters rather than being cut, as "Künstlerba / skenmütze" was.
      {"Donaudampfschifffahrtskapitän", {"Donaudampfschifffahrtskapitän"}},
  };
  for (const auto& [text, lines] : cases) {
    label->SetText(text);
    runtime.RunFor(0.05);
    EXPECT_EQ(label->Lines(), lines) << text;
  }
}

// Japanese writes no spaces, so a balanced line breaks only between phrases: after the kana that end one,
// before the kana that belong to the next word ("お客さん", "この子"), never inside "元気" or "この", nor
// between a number and its counter or the word that it counts.
TEST_F(Widgets, ABalancedLabelBreaksJapaneseBetweenPhrases) {
  const Ref<Text> label = shelf->Bind<Text>("balancedLine");
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"ずっと元気でね", {"ずっと", "元気でね"}},
      {"お客さんがこの子を選ぶ", {"お客さんが", "この子を選ぶ"}},
      {"ねこは10秒で来る", {"ねこは", "10秒で来る"}},
      {"ねはレベル100に", {"ねは", "レベル100に"}},
  };
  for (const auto& [text, lines] : cases) {
    label->SetText(text);
    runtime.RunFor(0.05);
    EXPECT_EQ(label->Lines(), lines) << text;
  }
}

// Russian ends no line on a word of one or two letters, such as a preposition, and keeps a particle joined by
// a hyphen with its word, as it does a hyphened word with a short half.
TEST_F(Widgets, ABalancedLabelKeepsRussianShortWordsWithTheNext) {
  const Ref<Text> label = shelf->Bind<Text>("balancedLine");
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"Кошка с облачком над головой", {"Кошка", "с облачком", "над", "головой"}},
      {"Поднимите до самого верха", {"Поднимите", "до самого", "верха"}},
      {"Пока какая-нибудь кошка спит", {"Пока", "какая-нибудь", "кошка спит"}},
      {"Вот и кое-что новое", {"Вот", "и кое-что", "новое"}},
      {"Когда Сок-бар дойдёт", {"Когда", "Сок-бар", "дойдёт"}},
  };
  for (const auto& [text, lines] : cases) {
    label->SetText(text);
    runtime.RunFor(0.05);
    EXPECT_EQ(label->Lines(), lines) << text;
  }
}

// A number ends no line apart from the word it counts, after it or before it, in Russian as in Japanese, and
// keeps its letters' size. A short Russian word after a number is its unit at the end or before another
// number, and a preposition before more words; a number that ends a sentence counts nothing after it.
TEST_F(Widgets, ABalancedLabelKeepsANumberWithTheWordItCounts) {
  const struct {
    const char* label;
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"balancedLine", "Там 300 золота", {"Там", "300 золота"}},
      {"balancedLine", "Кошка ждёт 5 минут", {"Кошка", "ждёт", "5 минут"}},
      {"balancedLine", "Кошки ждут 3 ч 20 мин", {"Кошки", "ждут", "3 ч 20 мин"}},
      {"balancedLine", "Уровень кошки 10 из 40", {"Уровень", "кошки 10", "из 40"}},
      {"balancedLine", "Там 1\u00A0000 золота", {"Там 1 000", "золота"}},
      {"balancedLine", "雪の結晶 600個", {"雪の", "結晶 600個"}},
      {"balancedWide",
       "Улучшите заведение «Рыбное местечко» до уровня 30. С утра тут была очередь!",
       {"Улучшите заведение «Рыбное", "местечко» до уровня 30.", "С утра тут была очередь!"}},
      {"balancedWide",
       "Улучшите заведение «Шезлонги» до уровня 15. Немного лоска творит чудеса.",
       {"Улучшите заведение", "«Шезлонги» до уровня 15.", "Немного лоска творит чудеса."}},
  };
  for (const auto& [name, text, lines] : cases) {
    const Ref<Text> label = shelf->Bind<Text>(name);
    const float size = label->fontSize();
    label->SetText(text);
    runtime.RunFor(0.05);
    EXPECT_EQ(label->Lines(), lines) << text;
    EXPECT_EQ(label->shownFontSize(), size) << text;
  }
}

TEST_F(Widgets, AListScrollsInsteadOfClickingAndSpringsBack) {
  const auto rows = AddRows(12);
  int clicks = 0;
  float highest = 0;
  rows[1]->GetComponent<Button>()->onClick.Add(shelf.get(), [&] { ++clicks; });
  shelf->list->onScrolled.Add(shelf.get(), [&](float position) { highest = std::max(highest, position); });

  Drag(rows[1]->ScreenPosition(), rows[1]->ScreenPosition() - Vec2(0, 60));
  runtime.RunFor(1);
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(highest, 1);
  EXPECT_EQ(shelf->list->offset(), 0);
  Tap(*rows[1]);
  EXPECT_EQ(clicks, 1);

  shelf->list->ScrollTo(*rows[11], 0.5f, 0.2f);
  runtime.RunFor(0.5);
  EXPECT_EQ(shelf->list->NormalizedPosition(), 0);
  EXPECT_TRUE(shelf->list->IsInView(*rows[11]));
  EXPECT_FALSE(rows[1]->IsVisible());
}

// Buttons that grow up to a largest width stay centred in a wider line, also when one of them is hidden.
TEST_F(Widgets, GrowingButtonsKeepToTheMiddleOfTheirLine) {
  const Rect line = Named("answers").ScreenRect();
  for (const bool both : {true, false}) {
    Named("no").object().SetActive(both);
    runtime.Step();
    const Rect yes = Named("yes").ScreenRect();
    const float left = both ? Named("no").ScreenRect().x : yes.x;
    EXPECT_NEAR(left - line.x, line.x + line.width - (yes.x + yes.width), 1) << "both: " << both;
    EXPECT_NEAR(yes.width, 200 * Widget::PixelsPerUnit(), 1);
  }
}

TEST_F(Widgets, TogglesAndSliders) {
  Tap(Named("second"));
  Tap(Named("second"));
  EXPECT_FALSE(shelf->Bind<Toggle>("first")->isOn());
  EXPECT_TRUE(shelf->Bind<Toggle>("second")->isOn());

  const Ref<Slider> slider = shelf->Bind<Slider>("slider");
  slider->SetRange(0, 10, true);
  Tap(Named("slider"));
  EXPECT_EQ(slider->value(), 5);
  Drag(Named("slider").ScreenPosition(), {2000, 0});
  EXPECT_EQ(slider->value(), 10);
}

TEST_F(Widgets, AWorldLabelFollowsItsObjectAndHidesBehindTheCamera) {
  const Ref<SceneObject> eye = SceneObject::Create("eye");
  eye->SetTag("MainCamera");
  const Ref<Camera> camera = eye->AddComponent<Camera>();
  Named("sign").transform().SetPosition({1, 1, 20});
  runtime.Step();
  const Vec3 point = camera->WorldToScreenPoint({1, 1, 20});
  EXPECT_NEAR(Named("sign").ScreenPosition().x, point.x, 0.1);
  EXPECT_NEAR(Named("sign").ScreenRect().y, point.y, 0.1);

  Named("sign").transform().SetPosition({0, 0, -20});
  runtime.Step();
  EXPECT_FALSE(Named("signButton").IsVisible());
}

// A fade laid over the world, as before a cat moves in, darkens the labels on it with the rest of the world,
// where they stood bright on the black.
TEST_F(Widgets, TheWorldsLabelsFadeWithTheWorld) {
  const Ref<SceneObject> eye = SceneObject::Create("eye");
  eye->SetTag("MainCamera");
  eye->AddComponent<Camera>();
  const Ref<PostEffects> effects = eye->AddComponent<PostEffects>();
  Named("sign").transform().SetPosition({1, 1, 20});
  const auto layer = [] { return Stage::Get().worldLayer().opacity(); };
  runtime.Step();
  EXPECT_EQ(layer(), 1);

  effects->overlayOn = true;
  effects->overlayColor = Color(0, 0, 0, 0.75f);
  runtime.Step();
  EXPECT_NEAR(layer(), 0.25, 1e-6);
  effects->overlayOn = false;
  runtime.Step();
  EXPECT_EQ(layer(), 1);
}

// A label whose point is on the screen is shown whole, not cut at the edge, and it keeps off a disc of the
// world that is kept clear, such as the face of a cat seen close.
TEST_F(Widgets, AWorldLabelComesInPastTheEdgeAndOffADiscKeptClear) {
  const Ref<SceneObject> eye = SceneObject::Create("eye");
  eye->SetTag("MainCamera");
  const Ref<Camera> camera = eye->AddComponent<Camera>();
  Vec3 nearEdge{0, 1, 20};
  while (camera->WorldToScreenPoint(nearEdge).x > 3) nearEdge.x -= 0.02f;
  ASSERT_GT(camera->WorldToScreenPoint(nearEdge).x, 0);
  Named("sign").transform().SetPosition(nearEdge);
  runtime.Step();
  const Rect whole = Named("sign").ScreenRect();
  EXPECT_GE(whole.x, -0.5f);
  EXPECT_LE(whole.x + whole.width, static_cast<float>(Screen::Width()) + 0.5f);

  Named("sign").transform().SetPosition({0, 0, 20});
  runtime.Step();
  const Rect free = Named("sign").ScreenRect();
  const Ref<SceneObject> face = SceneObject::Create("face");
  face->transform().SetPosition({0, 0.3f, 20});
  const float radius = 0.6f;
  WorldLabel::KeepClearOfDiscs({{face, radius}});
  runtime.Step();
  const Vec3 middle = camera->WorldToScreenPoint(face->position());
  const float reach = camera->WorldToScreenPoint(face->position() + Vec3(0, radius, 0)).y - middle.y;
  const Rect seen = Named("sign").ScreenRect();
  const bool apart = seen.x >= middle.x + reach || seen.x + seen.width <= middle.x - reach ||
                     seen.y >= middle.y + reach || seen.y + seen.height <= middle.y - reach;
  EXPECT_TRUE(apart) << seen.x << "," << seen.y << " face " << middle.x << "," << middle.y << " r " << reach;
  // Only until it is let go.
  WorldLabel::KeepClearOfDiscs({});
  runtime.Step();
  EXPECT_NEAR(Named("sign").ScreenRect().x, free.x, 0.5f);
  EXPECT_NEAR(Named("sign").ScreenRect().y, free.y, 0.5f);
}

// A label whose point passes under an item kept clear, as a cat's balloon under the HUD's dock, is not
// pushed round the item's edge: it waits out of sight, and comes back at its point once that is clear. One
// whose point is beside the item still stands aside for it.
TEST_F(Widgets, AWorldLabelWhosePointIsUnderAnItemKeptClearWaitsOutOfSight) {
  const Ref<SceneObject> eye = SceneObject::Create("eye");
  eye->SetTag("MainCamera");
  const Ref<Camera> camera = eye->AddComponent<Camera>();
  Widget& area = Named("buy");
  WorldLabel::KeepClearOf(area);
  runtime.Step();
  const Rect kept = area.ScreenRect();
  // Where the world at this depth is seen, to put the sign's point on the screen where it is wanted.
  constexpr float Depth = 20;
  const Vec3 origin = camera->WorldToScreenPoint({0, 0, Depth});
  const Vec3 right = camera->WorldToScreenPoint({1, 0, Depth});
  const Vec3 up = camera->WorldToScreenPoint({0, 1, Depth});
  const auto seenAt = [&](Vec2 screen) {
    return Vec3((screen.x - origin.x) / (right.x - origin.x), (screen.y - origin.y) / (up.y - origin.y),
                Depth);
  };
  const auto overlaps = [&](const Rect& rect) {
    return rect.x < kept.x + kept.width && kept.x < rect.x + rect.width && rect.y < kept.y + kept.height &&
           kept.y < rect.y + rect.height;
  };

  Named("sign").transform().SetPosition(seenAt(kept.center()));
  runtime.Step();
  EXPECT_FALSE(Named("signButton").IsVisible());

  // Just below the item, with the sign reaching up over it.
  const Vec2 below{kept.center().x, kept.y - 4};
  Named("sign").transform().SetPosition(seenAt(below));
  runtime.Step();
  EXPECT_TRUE(Named("signButton").IsVisible());
  EXPECT_FALSE(overlaps(Named("sign").ScreenRect()));

  Named("sign").transform().SetPosition(seenAt({kept.center().x, kept.y - 400}));
  runtime.Step();
  EXPECT_TRUE(Named("signButton").IsVisible());
  EXPECT_NEAR(Named("sign").ScreenPosition().x, kept.center().x, 0.5f);
}

TEST_F(Widgets, TwoModelViewsHaveStagesApart) {
  const Vec3 spot = shelf->Bind("catPosition")->position();
  EXPECT_GT(shelf->Bind<ModelView>("view")->ToScreen(spot).x, Named("view").ScreenPosition().x);
  EXPECT_GT(glm::distance(spot, Open()->Bind("catPosition")->position()), 100);
}

TEST(Pictures, BlurRepeatsTheEdgesAndOnlyPngAndJpegAreDecoded) {
  const Picture stripe{3, 1, {90, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
  EXPECT_THAT(stripe.Blurred(1, 1).rgba, testing::ElementsAre(60, 0, 0, 255, 30, 0, 0, 255, 0, 0, 0, 255));

  EXPECT_EQ(Picture::Decode(stripe.EncodePng())->rgba, stripe.rgba);
  EXPECT_EQ(Picture::Decode(stripe.EncodeJpeg())->width, 3);
  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)";
  EXPECT_FALSE(Picture::Decode(std::vector<uint8_t>(svg.begin(), svg.end())));
}

}  // namespace
}  // namespace pt
