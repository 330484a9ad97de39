/*
 * Paints panels, groups and tab strips, and turns Qt events on a gadget's widgets into TEvents. A
 * TEventTranslator, set as an event filter, moves the client when the outer widget resizes and
 * lays out the children again when the client resizes. It also translates window events and, for
 * active panels only, mouse, wheel and key input. Every emission goes through EmitFrom, which sets
 * the gadget as the source and passes the event to the gui straight away.
 */
#include "gui/widgets.h"

#include <QCloseEvent>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QWheelEvent>

#include "gui/gui.h"
#include "gui/native.h"

namespace strohvik {
namespace {

// A null picture or an empty area draws nothing. Stretch fills the area, and tile repeats the
// picture. Scale-to-width keeps the aspect ratio at the area's width and centres the picture
// vertically. Any other mode draws the picture at its own size, centred.
void DrawPicture(QPainter& painter, const QRect& area, const QPixmap& picture, int mode) {
  if (picture.isNull() || area.isEmpty()) return;
  switch (mode) {
    case kPixmapStretch: painter.drawPixmap(area, picture); break;
    case kPixmapTile: painter.drawTiledPixmap(area, picture); break;
    case kPixmapScaleToWidth: {
      // A 200x100 picture in an area 400 wide gets a height of 100*400/200 = 200. When that is
      // taller than the area, the offset below turns negative and the picture overhangs equally
      // above and below.
      const int height = picture.height() * area.width() / picture.width();
      painter.drawPixmap(QRect(area.x(), area.y() + (area.height() - height) / 2, area.width(), height), picture);
      break;
    }
    default:
      painter.drawPixmap(area.x() + (area.width() - picture.width()) / 2,
                         area.y() + (area.height() - picture.height()) / 2, picture);
  }
}

// Shift, control and alt become bits 1, 2 and 4, so shift with alt gives 5. Any other modifier is
// dropped.
int ModifiersOf(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
         (modifiers & Qt::AltModifier ? 4 : 0);
}

// Every button other than left, right and middle maps to 0, and TranslateInput emits nothing for
// it.
int ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return kMouseLeft;
    case Qt::RightButton: return kMouseRight;
    case Qt::MiddleButton: return kMouseMiddle;
    default: return 0;
  }
}

}  // namespace

void EmitFrom(TGadget& gadget, int id, int data, int x, int y, int mods) {
  TEvent event;
  event.id = id;
  event.source = &gadget;
  event.data = data;
  event.x = x;
  event.y = y;
  event.mods = mods;
  gadget.Gui().Emit(event);
}

TPanelWidget::TPanelWidget(TGadget& gadget, QWidget* parent) : QFrame(parent), gadget_(gadget) {}

void TPanelWidget::paintEvent(QPaintEvent*) {
  const TGadget::Native& native = gadget_.GetNative();
  QPainter painter(this);
  // A group fills its whole rect because PaintGroupFrame draws its border. Other panels stay
  // inside contentsRect, which keeps clear of the QFrame border that drawFrame adds afterwards.
  const QRect area = gadget_.Kind() == GadgetKind::Group ? rect() : contentsRect();
  if (native.background) painter.fillRect(area, *native.background);
  DrawPicture(painter, area, native.picture, native.pixmapFlags);
  if (gadget_.Kind() == GadgetKind::Group)
    PaintGroupFrame(painter);
  else
    drawFrame(&painter);
}

void TPanelWidget::PaintGroupFrame(QPainter& painter) {
  const QFontMetrics metrics(font());
  // The frame's top line runs through the middle of the font height, so the title text sits across
  // the line.
  const int lineY = metrics.height() / 2;
  QStyleOptionFrame frame;
  frame.initFrom(this);
  frame.rect = rect().adjusted(0, lineY, 0, 0);
  frame.lineWidth = 1;
  style()->drawPrimitive(QStyle::PE_FrameGroupBox, &frame, &painter, this);
  const QString title = windowTitle();
  if (title.isEmpty()) return;
  const QRect titleArea(8, 0, metrics.horizontalAdvance(title) + 6, metrics.height());
  // The title box is filled with the gadget's background, or else the palette's window colour, to
  // cut the frame line away behind the text.
  painter.fillRect(titleArea, gadget_.GetNative().background.value_or(palette().window().color()));
  painter.setPen(palette().windowText().color());
  painter.drawText(titleArea, Qt::AlignCenter, title);
}

TTabStripWidget::TTabStripWidget(QWidget* parent, int barHeight)
    : QWidget(parent), bar_(new QTabBar(this)), barHeight_(barHeight) {
  bar_->setDrawBase(false);
  bar_->setExpanding(false);
  bar_->setIconSize(QSize(16, 16));
  // Tabs as low as the strip's fixed bar, so that the pages get the full client area.
  bar_->setStyleSheet(QString("QTabBar::tab { height: %1px; padding: 0px 8px; }").arg(barHeight - 4));
}

void TTabStripWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionTabWidgetFrame frame;
  frame.initFrom(this);
  // The frame starts one pixel above the bottom of the bar, so the tabs overlap its top edge.
  frame.rect = rect().adjusted(0, barHeight_ - 1, 0, 0);
  frame.shape = QTabBar::RoundedNorth;
  style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

// The bar keeps 2 pixels clear on each side and always has the fixed bar height, whatever the
// widget's height.
void TTabStripWidget::resizeEvent(QResizeEvent*) { bar_->setGeometry(2, 0, width() - 4, barHeight_); }

// PlaceClient runs before a window's Resize is translated, so the ClientWidth and ClientHeight
// emitted below already reflect the new size. The client's own resize then lays out the children.
bool TEventTranslator::eventFilter(QObject* watched, QEvent* event) {
  const TGadget::Native& native = gadget_.GetNative();
  if (watched == native.widget && event->type() == QEvent::Resize) PlaceClient(gadget_);
  if (watched == native.client && event->type() == QEvent::Resize) gadget_.LayoutChildren();
  // Window events never fall through to input translation. Only the close is consumed. Every other
  // event returns false, so Qt still handles it.
  if (gadget_.Kind() == GadgetKind::Window && watched == native.widget) return TranslateWindowEvent(event);
  // Input is taken only from the client of a panel that has kPanelActive, so the coordinates are
  // relative to the client.
  if (gadget_.Kind() == GadgetKind::Panel && (gadget_.Style() & kPanelActive) && watched == native.client)
    TranslateInput(event);
  return false;
}

bool TEventTranslator::TranslateWindowEvent(QEvent* event) {
  QWidget* window = gadget_.GetNative().widget;
  switch (event->type()) {
    case QEvent::Close:
      // The program decides what a close request means; the toolkit never closes by itself.
      event->ignore();
      EmitFrom(gadget_, kEventWindowClose, 0);
      // Returning true stops the close here, after the program has been told about it.
      return true;
    case QEvent::WindowActivate: EmitFrom(gadget_, kEventWindowActivate, 0); break;
    case QEvent::Move: EmitFrom(gadget_, kEventWindowMove, 0, window->x(), window->y()); break;
    case QEvent::Resize:
      // This reports the client area's size, not the size of the window frame.
      EmitFrom(gadget_, kEventWindowSize, 0, gadget_.ClientWidth(), gadget_.ClientHeight());
      break;
    default: break;
  }
  return false;
}

void TEventTranslator::TranslateInput(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const int button = ButtonOf(mouse->button());
      // Back, forward and other extra buttons emit nothing.
      if (button == 0) return;
      const QPoint at = mouse->position().toPoint();
      // A double click counts as a second press, so the program sees down, up, down, up.
      const int id = event->type() == QEvent::MouseButtonRelease ? kEventMouseUp : kEventMouseDown;
      EmitFrom(gadget_, id, button, at.x(), at.y(), ModifiersOf(mouse->modifiers()));
      break;
    }
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint at = mouse->position().toPoint();
      EmitFrom(gadget_, kEventMouseMove, 0, at.x(), at.y(), ModifiersOf(mouse->modifiers()));
      break;
    }
    case QEvent::Enter: {
      // A move at the entry point follows, so that whatever tracks the pointer knows
      // where it is before the first click (a click right after a dialog closes).
      const QPoint at = static_cast<QEnterEvent*>(event)->position().toPoint();
      EmitFrom(gadget_, kEventMouseEnter, 0, at.x(), at.y());
      EmitFrom(gadget_, kEventMouseMove, 0, at.x(), at.y());
      break;
    }
    case QEvent::Leave: EmitFrom(gadget_, kEventMouseLeave, 0); break;
    case QEvent::Wheel: {
      auto* wheel = static_cast<QWheelEvent*>(event);
      // One step is 120 units of angle delta: 240 gives 2 and -120 gives -1. A touchpad's 60 gives
      // 0 and emits nothing, and remainders are not carried over.
      const int steps = wheel->angleDelta().y() / 120;
      const QPoint at = wheel->position().toPoint();
      if (steps != 0) EmitFrom(gadget_, kEventMouseWheel, steps, at.x(), at.y(), ModifiersOf(wheel->modifiers()));
      break;
    }
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      // The data is Qt's key code. A key event carries no position.
      EmitFrom(gadget_, kEventKeyDown, key->key(), 0, 0, ModifiersOf(key->modifiers()));
      break;
    }
    default: break;
  }
}

}  // namespace strohvik
