/*
 * Tests the decoration tables against the texts, icons, templates and rules the game needs, and
 * puts each finding in the shared Report, so one bad row does not hide the next. CheckDecorations
 * collects the set names first, because CheckDecoration judges every item against them. It then
 * looks across the whole table for effects, and ends with the one recipe the lesson depends on.
 */
#include "contentcheck/Checks.h"

namespace pt::contentcheck {

namespace {

constexpr char Table[] = "decoItems";
// The messages below spell these limits out as 0 to 3 and 400, so a new value has to be written
// there too.
constexpr int LandSlots = 4;
constexpr int LessonCloth = 400;

void CheckDecoration(const Row& row, const DecoItem& deco, const std::set<std::string>& sets) {
  row.NeedsText("deco." + deco.name);
  row.NeedsText("deco." + deco.name + ".desc");
  row.NeedsIcon("Deco." + deco.name);
  row.NeedsTemplate(deco.TemplatePath());
  row.Require(sets.contains(deco.setName), "its set is not in decoSetDatas");
  row.Require(deco.name.starts_with("[" + deco.setName + "]") && deco.name.find(' ') == std::string::npos,
              "must be named \"[set]name\", without blanks");
  // The starts_with test spares an item its own set, and also a set whose name begins its own: an
  // item of defaultDeco2 necessarily contains "defaultDeco" and passes. An item of defaultDeco
  // with "defaultDeco2" in its name is reported.
  for (const std::string& set : sets) {
    // A recipe counts towards every set whose name it contains.
    row.Require(deco.setName.starts_with(set) || deco.name.find(set) == std::string::npos,
                "contains the name of the set " + set);
  }
  row.Require(deco.cost > 0 && deco.maxCount > 0, "cost and maxCount must be above 0");
  row.Require(deco.minY <= deco.maxY, "minY is above maxY");
  for (const ResourcePrices& price : {deco.GetUnlockPrice(), deco.GetCraftPrice()}) {
    row.Require(price.size() == 1 || price.size() == 2,
                "its recipe and its copies each need one or two prices");
  }
  // The comparison below works both ways: a material with index 4 fails, and so does any other
  // type with index 2.
  const bool takesLandSlot = deco.materialIndex >= 0 && deco.materialIndex < LandSlots;
  row.Require(takesLandSlot == (deco.type == DecoItemType::material),
              "materialIndex must be 0 to 3 for a land material and -1 for anything else");

  const bool isShowpiece = deco.setName == GameData::SuperSpecial;
  row.Require(isShowpiece || deco.type != DecoItemType::interaction,
              "only a super-special can be an interaction");
  if (!isShowpiece) return;
  row.Require(deco.maxCount == 1 && deco.type != DecoItemType::sky && deco.type != DecoItemType::material,
              "a super-special is a single placed object");
  row.NeedsIcon("SSDecoItem." + deco.name);
}

// The lesson tops the player's cloth up and locks the screen until this recipe is bought.
void CheckLessonRecipe(Report& report) {
  const DecoItem* deco = GameData::FindDecoItem(GameData::TutorialDeco);
  const Row row = report.At(Table, GameData::TutorialDeco);
  // The null test has to come first, and a failure has to return, since the lines below read
  // through deco.
  if (!row.Require(deco && deco->isRecipeSale && !deco->useDBOpen, "must always be on sale")) return;
  // With a single price on each side and both cloth amounts above 0, cloth is the only thing asked
  // for. A recipe at 300 and a copy at 100 just pass; 300 and 101 do not.
  row.Require(deco->GetUnlockPrice().size() == 1 && deco->recipe_cloth > 0 &&
                  deco->GetCraftPrice().size() == 1 && deco->cloth > 0 &&
                  deco->recipe_cloth + deco->cloth <= LessonCloth,
              "its recipe and first copy must cost at most 400 cloth, and nothing else");
  row.Require(deco->type == DecoItemType::noneCollision || deco->type == DecoItemType::collision,
              "must be an ordinary object");
}

}  // namespace

void CheckDecorations(Report& report, GameData& game) {
  const auto sets = report.UniqueIds("decoSetDatas", game.decoSetDatas, &DecoSetData::setName);
  report.RequireIds("decoSetDatas", sets, {"defaultDeco", "defaultDeco2", "cherryBlossom", "SuperSpecial"});
  for (const std::string& set : sets) {
    const Row row = report.At("decoSetDatas", set);
    row.Require(game.DecoSetItems().Contains(set), "is empty, and would count as complete");
    row.NeedsText("decoSet." + set);
    row.NeedsIcon("DecoSet." + set);
  }
  report.RequireIds(Table, report.UniqueIds(Table, game.decoItems, &DecoItem::name),
                    {"[SuperSpecial]MusicVideoGame", "[SuperSpecial]XmasTree", "[summer]surfingPhotoZone",
                     "[fleaMarket]dalgona"});
  for (const DecoItem& deco : game.decoItems) CheckDecoration(report.At(Table, deco.name), deco, sets);
  for (const DecoEffect effect : EnumValues<DecoEffect>()) {
    // Relies on the order of the enum: an effect declared after ReduceCatMealWaitTime is not
    // required to have a decoration.
    if (effect == DecoEffect::None || effect > DecoEffect::ReduceCatMealWaitTime) continue;
    report.At(Table).Require(std::ranges::count(game.decoItems, effect, &DecoItem::decoMainEffect) == 1,
                             "exactly one decoration must have the effect " + EnumName(effect));
  }
  CheckLessonRecipe(report);
}

}  // namespace pt::contentcheck
