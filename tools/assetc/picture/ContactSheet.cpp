/*
 * Paints labelled pictures row by row into cells of one size, made to fit the widest and the
 * tallest picture plus a strip for the label. It throws when there are no cells or the sheet can't
 * be saved.
 */
#include "picture/ContactSheet.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace pt {

void WriteContactSheet(const std::vector<SheetCell>& cells, int columns, const std::filesystem::path& file) {
  constexpr int LabelHeight = 22;
  if (cells.empty()) throw std::runtime_error("there is nothing to draw");
  // Text needs fonts, and fonts need an application, though not a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_LOGGING_RULES", "default.warning=false");
  int argumentCount = 1;
  char name[] = "assetc";
  char* arguments[] = {name};
  // The application has to exist before the font is made, and Qt needs the count and the arguments
  // to outlive it.
  const QGuiApplication application(argumentCount, arguments);

  const int count = static_cast<int>(cells.size());
  // Ten cells give the root of 14, rounded up to 4 columns, and so 3 rows. There are never more
  // columns than cells.
  columns = std::min(count, columns > 0 ? columns : static_cast<int>(std::ceil(std::sqrt(count * 1.4))));
  QSize cell;
  for (const SheetCell& each : cells)
    cell = cell.expandedTo({each.image.width, each.image.height + LabelHeight});
  QImage sheet(cell.width() * columns, cell.height() * ((count + columns - 1) / columns),
               QImage::Format_RGB32);
  sheet.fill(QColor::fromRgbF(SheetBackground.r, SheetBackground.g, SheetBackground.b));
  QPainter painter(&sheet);
  QFont font("Quicksand");
  font.setPixelSize(14);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor(0x5B4636));
  for (int i = 0; i < count; ++i) {
    const auto& [image, label] = cells[i];
    const QRect place(QPoint(i % columns * cell.width(), i / columns * cell.height()), cell);
    // This QImage borrows the pixels without copying them. Rows of four-byte pixels need no
    // padding, so no stride is given.
    painter.drawImage(place.topLeft(),
                      QImage(&image.pixels[0].x, image.width, image.height, QImage::Format_RGBA8888));
    painter.drawText(place.adjusted(0, cell.height() - LabelHeight, 0, 0), Qt::AlignCenter,
                     QString::fromStdString(label));
  }
  painter.end();
  if (!sheet.save(QString::fromStdString(file.string())))
    throw std::runtime_error("can't write " + file.string());
}

}  // namespace pt
