/*
 * Checks costume parts, the sets they form and the shop's weekly rotation of sets. CheckCostumes
 * first gathers the part list, the set names and the cats' body meshes, then passes them to
 * CheckPart for each part and CheckSet for each set. Parts and sets are tied together by name, so
 * the checks run both ways: a part must name a known set, and a set must have parts.
 * CheckRotationOrder then compares the published order with what the shop already sells.
 */
#include <filesystem>
#include <map>

#include "contentcheck/Checks.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "platform/base/Assets.h"
#include "platform/base/Json.h"
#include "platform/base/Strings.h"

namespace pt::contentcheck {

namespace {

constexpr char Table[] = "costumePartList";

void CheckPart(const Row& row, CostumePartData& part, const std::set<std::string>& bodies) {
  row.NeedsText("costume." + part.name);
  row.NeedsIcon("Costume." + part.name);
  // All, and whatever comes before it in the enum, does not count as a category, so this depends
  // on the order of the members.
  row.Require(part.category > CostumeCategory::All, "has no category");
  row.Require(part.getCategory != CostumeBookCategory::None, "can't be obtained");
  // Without this, a part with no placements would pass, since the loop below would have nothing to
  // test.
  row.NeedsAsset("placement", part.name, !part.targetNameCatListPairs.empty());
  for (TargetNameCatListPair& placement : part.targetNameCatListPairs) {
    row.NeedsTemplate(placement.costumeTemplate);
    // Every placement must cover every body: 2 placements and 5 bodies make 10 lookups.
    for (const std::string& body : bodies) {
      row.Require(placement.GetCatCostumeTransform(body), "is not placed on the body " + body);
    }
  }
}

// The shop finds a set's parts by looking for the set's name inside theirs.
void CheckSet(Report& report, const CostumeSetIndexData& set, const std::vector<CostumePartData*>& parts,
              const GameData& game) {
  const Row row = report.At("costumeSetIndexDatas", std::to_string(set.index));
  row.NeedsText("costume.set." + set.setName);
  // Goes through all parts, not just the set's own, because a stranger's name could match too.
  // With sets "catSet" and "blackcatSet", a part "[blackcatSet]hat" contains "catSet" and is
  // reported, so no set name may lie inside another's.
  for (const CostumePartData* part : parts) {
    const bool isMember = part->setName == set.setName;
    report.At(Table, part->name)
        .Require(
            isMember ? part->name.starts_with("[" + set.setName + "]") && part->isOpen
                     : part->name.find(set.setName) == std::string::npos,
            fmt::format("only open parts of {0}, named \"[{0}]...\", may contain that name", set.setName));
  }
  row.Require(std::ranges::count(parts, set.setName, &CostumePartData::setName) > 0, "has no parts");
  // The grade, texts and icon below matter only for sets that take part in the rotation.
  if (!set.isRotation) return;
  row.Require(std::ranges::count(game.shopRotationGrade,
                                 CostumeData::Instance().GetRotationCostumeGrade(set.setName)) > 0,
              "a set of this grade can't be in the rotation");
  row.NeedsText("shopItem." + set.setName);
  row.NeedsText("shopItem.rotation_" + set.setName + ".description");
  row.NeedsIcon("Shop.rotation_" + set.setName);
}

// The week's sets follow the published order. A set that the shop already sells, always or as a sale for a
// period, would stand on its page twice; leave it out of the order while the other sells it.
void CheckRotationOrder(Report& report, const GameData& game) {
  constexpr std::string_view CostumeSales = "config/costume1-23-11/";
  constexpr std::string_view Order = "config/costumerotation";
  const CostumeData& costumes = CostumeData::Instance();
  // Maps a set's name to the product that sells it. One part in a product is enough to mark the
  // whole set as sold, and emplace keeps the first product found.
  std::map<std::string, std::string> soldBy;
  const auto sells = [&](const std::string& product) {
    const auto reward = RewardBoxData::Find(product);
    if (!reward) return;
    for (const auto& [key, count] : reward->costumeDic) {
      if (const CostumePartData* part = costumes.Find(key)) soldBy.emplace(part->setName, product);
    }
  };
  for (const std::string& product : game.alwaysOpenCostumePackage) sells(product);
  std::string order;
  // The order is only stored during this loop and compared afterwards, because directory entries
  // come in no fixed sequence and a sale may be in a file read later.
  for (const auto& file : std::filesystem::directory_iterator(Assets::Path("backend/trees/main"))) {
    const Json tree = Json::Load(file.path());
    for (const auto& [path, value] : tree.members()) {
      // The rest of the path after the prefix is the product's name.
      if (path.starts_with(CostumeSales)) sells(path.substr(CostumeSales.size()));
      if (const Json* data = value.Find("data"); path == Order && data) order = data->AsString();
    }
  }
  for (const std::string& number : Strings::Split(order, ',')) {
    // Text that is no number gives an empty optional, which equals no index, so it is skipped
    // below like a number without a set.
    const std::optional<int> index = Strings::TryParseInt(number);
    const auto set = std::ranges::find_if(costumes.costumeSetIndexDatas,
                                          [&](const CostumeSetIndexData& row) { return row.index == index; });
    if (set == costumes.costumeSetIndexDatas.end()) continue;
    const auto sold = soldBy.find(set->setName);
    // The message is built even when the check passes, so it must not read sold->second unless a
    // sale was found.
    report.At(std::string(Order), number)
        .Require(sold == soldBy.end(), set->setName + " is already sold as " +
                                           (sold == soldBy.end() ? "" : sold->second) +
                                           ", and would show twice");
  }
}

}  // namespace

void CheckCostumes(Report& report, GameData& game) {
  CostumeData& costumes = CostumeData::Instance();
  const std::vector<CostumePartData*> parts = costumes.DevCostumes();
  report.RequireIds(Table, report.UniqueIds(Table, parts, &CostumePartData::name),
                    {"rabbit", "rabbit_mouth", "strawberry", "salmonSushi", "[deliverySet]cap"});
  const auto sets =
      report.UniqueIds("costumeSetIndexDatas", costumes.costumeSetIndexDatas, &CostumeSetIndexData::setName);
  report.RequireIds("costumeSetIndexDatas", sets, {"balletSet", "tennisSet"});

  std::set<std::string> bodies;
  // Cats that share a mesh collapse into one entry, so each body is tested once per placement.
  for (const auto& [cat, mesh] : costumes.catNameMeshMap) bodies.insert(mesh);
  for (CostumePartData* part : parts) {
    const Row row = report.At(Table, part->name);
    CheckPart(row, *part, bodies);
    // Parts without a real set carry DummySet and need no index.
    row.Require(part->setName == CostumeData::DummySet || sets.contains(part->setName),
                "its set has no index");
  }
  for (const CostumeSetIndexData& set : costumes.costumeSetIndexDatas) CheckSet(report, set, parts, game);
  CheckRotationOrder(report, game);
  for (const SSCatCostumeSetPair& pair : game.ssCatCostumeSetPairList) {
    report.At("ssCatCostumeSetPairList", pair.cat)
        .Require(sets.contains(pair.costumeSet), "names an unknown set");
  }

  const Row table = report.At(Table);
  // The rotation must have at least as many sets as shopRotationColumn; an equal number passes.
  table.Require(std::ranges::count(costumes.costumeSetIndexDatas, true, &CostumeSetIndexData::isRotation) >=
                    game.shopRotationColumn,
                "too few sets for the shop's rotation");
  // Each of these sources must have at least one part to give.
  for (const auto source :
       {CostumeBookCategory::RandomBox, CostumeBookCategory::Mileage, CostumeBookCategory::Exchange}) {
    table.Require(std::ranges::count(parts, source, &CostumePartData::getCategory) > 0,
                  "no part comes from " + EnumName(source));
  }
  for (const std::string& category : MemberNames<CostumeCategory>()) {
    table.NeedsText("costume.category." + category);
    table.NeedsIcon("CostumeCategory." + category);
  }
}

}  // namespace pt::contentcheck
