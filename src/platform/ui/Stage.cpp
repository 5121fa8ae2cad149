#include "platform/ui/Stage.h"

#include <private/qquickwindow_p.h>
#include <private/qsgrenderer_p.h>
#include <QAnimationDriver>
#include <QDirIterator>
#include <QOpenGLContext>
#include <QQuickOpenGLUtils>
#include <QSGRendererInterface>

#include "platform/base/Assets.h"
#include "platform/base/Log.h"
#include "platform/host/QtApplication.h"
#include "platform/input/Screen.h"
#include "platform/render/Renderer.h"
#include "platform/ui/items/BoxItem.h"
#include "platform/ui/items/IconItem.h"
#include "platform/ui/items/LabelItem.h"
#include "platform/ui/items/PrototypeItem.h"
#include "platform/ui/items/SlabNode.h"
#include "platform/ui/items/TextureNode.h"

namespace pt {
namespace {

constexpr QSizeF ReferenceSize(1080, 1920);
constexpr qreal WidestShape = 3.0 / 4;
constexpr qreal TallestShape = 9.0 / 22;
constexpr qreal WorldLayerOrder = -1000;
constexpr QColor BorderColor(0x2F, 0x5F, 0x7A);

Stage* stage = nullptr;

QString LayoutFolder() { return QString::fromStdString(Assets::Path("layouts").string()); }

void RegisterItems() {
  constexpr const char* Module = "Plovertide";
  qmlRegisterType<NodeItem>(Module, 1, 0, "Node");
  qmlRegisterType<BoxItem>(Module, 1, 0, "Box");
  qmlRegisterType<IconItem>(Module, 1, 0, "Icon");
  qmlRegisterType<LabelItem>(Module, 1, 0, "Label");
  qmlRegisterType<PrototypeItem>(Module, 1, 0, "Prototype");
  qmlRegisterType<LaterItem>(Module, 1, 0, "Later");
}

}  // namespace

class Stage::AnimationClock : public QAnimationDriver {
 public:
  void Advance(double seconds) {
    if (!isRunning()) return;
    milliseconds += seconds * 1000;
    advance();
  }
  qint64 elapsed() const override { return static_cast<qint64>(milliseconds); }

 protected:
  void start() override {
    milliseconds = 0;
    QAnimationDriver::start();
  }

 private:
  double milliseconds = 0;
};

Stage& Stage::Get() {
  if (stage) return *stage;
  QtApplication::Ensure();
  // Never destroyed, like the application object.
  stage = std::make_unique<Stage>().release();
  return *stage;
}

Stage* Stage::Existing() { return stage; }

Stage::Stage() : animationClock(std::make_unique<AnimationClock>()) {
  RegisterItems();
  engine.addImportPath(LayoutFolder());
  engine.setOutputWarningsToStandardError(false);
  QObject::connect(&engine, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
    for (const QQmlError& warning : warnings) Log::Error(warning.toString().toStdString());
  });
  animationClock->install();

  window_.setColor(BorderColor);
  // Drawn at the start of the window's own pass rather than into a texture of its own, which would cost a
  // copy of every pixel each frame.
  worldView_.setParentItem(window_.contentItem());
  QObject::connect(
      &window_, &QQuickWindow::beforeRenderPassRecording, &window_, [this] { DrawWorld(); },
      Qt::DirectConnection);
  QObject::connect(
      &window_, &QQuickWindow::afterAnimating, &window_, [this] { NodeItem::WatchKept(window_); },
      Qt::DirectConnection);
  QObject::connect(
      &window_, &QQuickWindow::afterRenderPassRecording, &window_, [this] { KeepFrame(); },
      Qt::DirectConnection);
  canvas_.setParentItem(window_.contentItem());
  canvas_.setTransformOrigin(QQuickItem::TopLeft);
  worldLayer_.setParentItem(&canvas_);
  worldLayer_.setZ(WorldLayerOrder);
  Resize({Screen::Width(), Screen::Height()});
}

Stage::~Stage() = default;

void Stage::Resize(QSize windowSize) {
  if (windowSize.isEmpty()) return;
  const QSize size(std::min(windowSize.width(), qRound(windowSize.height() * WidestShape)),
                   std::min(windowSize.height(), qRound(windowSize.width() / TallestShape)));
  area = {QPoint((windowSize.width() - size.width()) / 2, (windowSize.height() - size.height()) / 2), size};
  Screen::SetSize(size.width(), size.height());

  const qreal scale = std::min(size.width() / ReferenceSize.width(), size.height() / ReferenceSize.height());
  worldView_.setPosition(area.topLeft());
  worldView_.setSize(size);
  canvas_.setPosition(area.topLeft());
  canvas_.setScale(scale);
  canvas_.setSize(QSizeF(size) / scale);
  canvas_.setClip(size != windowSize);
  worldLayer_.setSize(canvas_.size());
  TextureNode::SetPixelsPerUnit(scale * window_.effectiveDevicePixelRatio());
  SlabNode::SetPixelsPerUnit(scale * window_.effectiveDevicePixelRatio());
  RepaintTree(canvas_);
}

void Stage::DrawWorld() {
  QOpenGLContext* context = QOpenGLContext::currentContext();
  if (!worldView_.isVisible() || !context || worldLeftOut) return;
  const qreal ratio = window_.effectiveDevicePixelRatio();
  const QSize size = area.size() * ratio;
  const int windowHeight = qRound(window_.height() * ratio);
  window_.beginExternalCommands();
  context->functions()->glBindFramebuffer(GL_FRAMEBUFFER, context->defaultFramebufferObject());
  Guard("drawing the world", [&] {
    Renderer::Instance().DrawScreen(size.width(), size.height(), qRound(area.left() * ratio),
                                    windowHeight - qRound(area.top() * ratio) - size.height());
  });
  QQuickOpenGLUtils::resetOpenGLState();
  window_.endExternalCommands();
}

// What a backdrop blurs: the window's picture as the player last saw it, without the screen that opens.
void Stage::KeepFrame() {
  QOpenGLContext* context = QOpenGLContext::currentContext();
  if (!context || grabbing || !keepsFrames) return;
  const qreal ratio = window_.effectiveDevicePixelRatio();
  const QSize size = area.size() * ratio;
  window_.beginExternalCommands();
  context->functions()->glBindFramebuffer(GL_FRAMEBUFFER, context->defaultFramebufferObject());
  Guard("keeping the frame", [&] {
    Renderer::Instance().KeepFrame(
        size.width(), size.height(), qRound(area.left() * ratio),
        qRound(window_.height() * ratio) - qRound(area.top() * ratio) - size.height());
  });
  QQuickOpenGLUtils::resetOpenGLState();
  window_.endExternalCommands();
}

Vec2 Stage::WindowToScreen(QPointF point) const {
  return {point.x() - area.left(), area.top() + area.height() - point.y()};
}

QPointF Stage::ScreenToWindow(Vec2 point) const {
  return {area.left() + qreal{point.x}, area.top() + area.height() - qreal{point.y}};
}

QQmlComponent& Stage::Layout(const std::string& file) {
  std::unique_ptr<QQmlComponent>& layout = layouts[file];
  if (!layout) {
    const QString path = QString::fromStdString(file.starts_with('/') ? file : Assets::Path(file).string());
    layout = std::make_unique<QQmlComponent>(&engine, QUrl::fromLocalFile(path));
  }
  if (!layout->isReady()) throw DamagedAsset(layout->errorString().trimmed().toStdString());
  return *layout;
}

void Stage::PreloadLayouts() {
  QDirIterator files(LayoutFolder(), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    preloaded.push_back(std::make_unique<QQmlComponent>(&engine, QUrl::fromLocalFile(files.next()),
                                                        QQmlComponent::Asynchronous));
  }
}

bool Stage::isPreloading() const { return std::ranges::any_of(preloaded, &QQmlComponent::isLoading); }

void Stage::AdvanceAnimations(double seconds) { animationClock->Advance(seconds); }

void Stage::ReleaseDrawingResources() {
  // Their pictures go too, and are drawn afresh once their parts stand still again.
  NodeItem::DropKept();
  window_.releaseResources();
  // The scene graph's batches never give back room in their vertex buffers, and a batch that is no longer
  // needed goes to a pool with its buffers, for the next one to take up: after a spell of play they hold ten
  // times what the screens on show draw. A new renderer makes its batches afresh, as large as they need to
  // be, in the next frame. Drawing without a graphics card keeps no such buffers.
  if (window_.rendererInterface()->graphicsApi() == QSGRendererInterface::Software) return;
  QQuickWindowPrivate* window = QQuickWindowPrivate::get(&window_);
  std::unique_ptr<QSGRenderer> renderer(std::exchange(window->renderer, nullptr));
  if (!renderer || !renderer->rootNode()) return;
  // The items keep their nodes, for the next renderer to take up. The root goes first, as it tells the
  // renderer.
  std::unique_ptr<QSGRootNode> root(renderer->rootNode());
  root->removeAllChildNodes();
  root.reset();
}

void Stage::Discard(QQuickItem& item) {
  item.setVisible(false);
  discarded.emplace_back(&item);
}

void Stage::Sweep() {
  std::vector<std::pair<int, QPointer<QQuickItem>>> items;
  for (const auto& item : std::exchange(discarded, {})) {
    if (item) items.emplace_back(ItemDepth(*item), item);
  }
  // Outermost first: an item takes its children with it, before any binding can miss them.
  std::ranges::stable_sort(items, {}, [](const auto& entry) { return entry.first; });
  for (const auto& [depth, item] : items) delete item.data();
}

}  // namespace pt
