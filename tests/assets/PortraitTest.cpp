#include <gmock/gmock.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <numeric>

#include "platform/base/Assets.h"

namespace pt {
namespace {

// The list shows the portraits at about this size, on the cells' paper.
constexpr int ListSize = 96;
// What the eye takes in of a portrait at a glance: its colours where they lie, not the whisker lines.
constexpr int GlanceSize = 16;
const QColor CellPaper("#FFF8EC");
// The mean colour difference (CIE76) between two portraits at a glance, below which two kinds look alike in
// the list.
constexpr double Alike = 19.5;

struct Lab {
  double l, a, b;
};

Lab ToLab(QRgb rgb) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const double r = linear(qRed(rgb)), g = linear(qGreen(rgb)), b = linear(qBlue(rgb));
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

struct Glance {
  std::string kind;
  QImage atListSize;
  std::vector<Lab> colours;
  // Where the cat is, rather than the paper.
  std::vector<bool> covered;
};

Glance Look(const std::filesystem::path& file) {
  const QImage portrait(QString::fromStdString(file.string()));
  QImage cell(ListSize, ListSize, QImage::Format_RGB32);
  cell.fill(CellPaper);
  QPainter(&cell).drawImage(
      QRect(0, 0, ListSize, ListSize),
      portrait.scaled(ListSize, ListSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  Glance glance{file.stem().string(), cell, {}};
  const QImage small = cell.scaled(GlanceSize, GlanceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QImage shape =
      portrait.scaled(GlanceSize, GlanceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  for (int y = 0; y < GlanceSize; ++y) {
    for (int x = 0; x < GlanceSize; ++x) {
      glance.colours.push_back(ToLab(small.pixel(x, y)));
      glance.covered.push_back(qAlpha(shape.pixel(x, y)) > 127);
    }
  }
  return glance;
}

// Over the places that either cat covers, so that two small cats are not alike for the paper round them, and
// over the quarter of those where they differ most: a patch of another colour, a ruff or large ears tell two
// kinds apart even where the rest of the coat is the same.
double Difference(const Glance& one, const Glance& other) {
  std::vector<double> differences;
  for (size_t i = 0; i < one.colours.size(); ++i) {
    if (!one.covered[i] && !other.covered[i]) continue;
    const Lab &p = one.colours[i], &q = other.colours[i];
    differences.push_back(std::hypot(p.l - q.l, p.a - q.a, p.b - q.b));
  }
  const auto quarter = differences.begin() + static_cast<std::ptrdiff_t>(differences.size() * 3 / 4);
  std::ranges::nth_element(differences, quarter);
  return std::accumulate(quarter, differences.end(), 0.0) /
         std::max<std::ptrdiff_t>(differences.end() - quarter, 1);
}

void DrawSheet(const std::vector<Glance>& glances, const std::vector<size_t>& order,
               const std::string& file) {
  constexpr int Columns = 10;
  const int rows = static_cast<int>((order.size() + Columns - 1) / Columns);
  QImage sheet(Columns * ListSize, rows * ListSize, QImage::Format_RGB32);
  sheet.fill(CellPaper);
  QPainter painter(&sheet);
  for (size_t cell = 0; cell < order.size(); ++cell) {
    const int column = static_cast<int>(cell % Columns), row = static_cast<int>(cell / Columns);
    painter.drawImage(column * ListSize, row * ListSize, glances[order[cell]].atListSize);
  }
  EXPECT_TRUE(sheet.save(QString::fromStdString(file))) << file;
}

// Any two kinds can be told apart in the cat list, side by side. With PORTRAIT_SHEETS set to a folder, it
// also lays out every portrait there at the list's size, and the forty closest pairs side by side.
TEST(Portraits, AnyTwoKindsCanBeToldApartAtTheListsSize) {
  std::vector<Glance> glances;
  for (const std::filesystem::path& file : Assets::List("portraits/Cat")) {
    if (file.extension() == ".png") glances.push_back(Look(file));
  }
  ASSERT_GE(glances.size(), 90u);

  struct Pair {
    double difference;
    size_t one, other;
  };
  std::vector<Pair> pairs;
  for (size_t i = 0; i < glances.size(); ++i) {
    for (size_t j = i + 1; j < glances.size(); ++j)
      pairs.push_back({Difference(glances[i], glances[j]), i, j});
  }
  std::ranges::sort(pairs, {}, &Pair::difference);
  for (const Pair& pair : pairs) {
    if (pair.difference >= Alike) break;
    ADD_FAILURE() << glances[pair.one].kind << " and " << glances[pair.other].kind << " look alike ("
                  << pair.difference << ")";
  }
  fmt::print("The closest pair, {} and {}, differ by {:.1f}\n", glances[pairs[0].one].kind,
             glances[pairs[0].other].kind, pairs[0].difference);

  if (const char* folder = std::getenv("PORTRAIT_SHEETS")) {
    std::vector<size_t> everyKind(glances.size()), closest;
    std::iota(everyKind.begin(), everyKind.end(), 0);
    for (size_t i = 0; i < 40 && i < pairs.size(); ++i)
      closest.insert(closest.end(), {pairs[i].one, pairs[i].other});
    DrawSheet(glances, everyKind, std::string(folder) + "/portraits.png");
    DrawSheet(glances, closest, std::string(folder) + "/closest-pairs.png");
  }
}

}  // namespace
}  // namespace pt
